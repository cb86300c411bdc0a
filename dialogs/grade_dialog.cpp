#include "grade_dialog.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "all_grades_page.h"
#include "dialog_parts.h"
#include "grade_average_page.h"
#include "grade_information_page.h"
#include "help.h"

GradeDialog::GradeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("GradeDialog");
  setWindowTitle(tr("Grade Properties"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  SetHelpContext(this, HelpContext::GradeDialog);

  // The one name field moves between the name slots of "Average" and
  // "Information".
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName("NameEdit");
  // It moves between the pages' "Name" captions, so it carries its name itself.
  nameEdit_->setAccessibleName(tr("Name"));
  SetHelpContext(nameEdit_, HelpContext::GradeName);
  const int nameHeight = nameEdit_->sizeHint().height();

  pages_ = new QTabWidget(this);
  pages_->setObjectName("Pages");
  averagePage_ = new GradeAveragePage(nameHeight);
  pages_->addTab(averagePage_, tr("Average"));
  informationPage_ = new GradeInformationPage(nameHeight);
  pages_->addTab(informationPage_, tr("Information"));
  allGradesPage_ = new AllGradesPage;
  pages_->addTab(allGradesPage_, tr("All Grades"));

  const DialogButtons buttons = MakeDialogButtons(this, HelpContext::GradeDialog);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(pages_, &QTabWidget::currentChanged, this, &GradeDialog::OnPageChanged);
  LetCtrlTabTurnPages(this, pages_);
  setTabOrder(nameEdit_, pages_);
  LoadFields(GradeValues{NewGradeFromDefaults(AllGradesValues()), AllGradesValues(), {}});
}

void GradeDialog::LoadFields(const GradeValues& values) {
  loaded_ = values;
  allGradesPage_->LoadFields(values);
  averagePage_->LoadFields(values);
  informationPage_->LoadFields(values);
  nameEdit_->setText(QString::fromStdString(values.Properties.Name));
  OnPageChanged();
}

GradeValues GradeDialog::StoreFields() const {
  GradeValues values = loaded_;
  // "All Grades" first: a weight typed before "Points are weights" was
  // ticked in this showing is not stored.
  allGradesPage_->StoreFields(values);
  averagePage_->StoreFields(values);
  informationPage_->StoreFields(values);
  values.Properties.Name = nameEdit_->text().toStdString();
  return values;
}

void GradeDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Every showing starts on "Average"; the page rule runs even when it was
    // already the current page.
    {
      const QSignalBlocker block(pages_);
      pages_->setCurrentIndex(pages_->indexOf(averagePage_));
    }
    OnPageChanged();
    nameEdit_->setFocus();
  }
  QDialog::showEvent(event);
}

void GradeDialog::done(int result) {
  if (result == Accepted) {
    // The weight counts only while "Points are weights" is not ticked.
    averagePage_->ShowFields(allGradesPage_->PointsAreWeightsTicked());
    for (DialogPage<GradeValues>* page :
         std::initializer_list<DialogPage<GradeValues>*>{averagePage_, allGradesPage_}) {
      if (const std::optional<FieldProblem> problem = page->FindProblem()) {
        pages_->setCurrentWidget(page);
        ShowFieldProblem(*problem, this);
        return;
      }
    }
  }
  QDialog::done(result);
}

void GradeDialog::OnPageChanged() {
  QWidget* page = pages_->currentWidget();
  if (page == averagePage_) {
    averagePage_->HoldNameEdit(nameEdit_);
    averagePage_->ShowFields(allGradesPage_->PointsAreWeightsTicked());
  } else if (page == informationPage_) {
    informationPage_->HoldNameEdit(nameEdit_);
  }
  nameEdit_->setVisible(page != allGradesPage_);
}
