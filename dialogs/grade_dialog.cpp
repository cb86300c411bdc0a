#include "grade_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "entries.h"
#include "grade_editor_panel.h"
#include "gradebook.h"
#include "help.h"
#include "notes_text.h"

namespace {

enum { kAveragePage = 0, kInformationPage = 1, kAllGradesPage = 2 };

const QDate kDayZero(1970, 1, 1);

QDate DateOfDays(double days) {
  return kDayZero.addDays(static_cast<qint64>(days));
}
double DaysOfDate(QDate date) {
  return static_cast<double>(kDayZero.daysTo(date));
}

// The locale's short date format, with the year in four digits so that a
// typed year is never read as one of another century.
QString ShortDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy")))
    format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

QString NumberText(double x) {
  return QString::fromStdString(FormatNumber(x));
}

}  // namespace

GradeDialog::GradeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("GradeDialog");
  setWindowTitle(tr("Grade Properties"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  SetHelpContext(this, 669);

  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("NameEdit");
  SetHelpContext(NameEdit, 668);

  Pages = new QTabWidget(this);
  Pages->setObjectName("Pages");

  // "Average": the name on top, then the grade editor panel. The one NameEdit
  // moves between the name slots of "Average" and "Information".
  auto* average = new QWidget;
  auto* averageLayout = new QVBoxLayout(average);
  averageTop_ = new QGridLayout;
  averageTop_->addWidget(new QLabel(tr("Name")), 0, 0);
  averageTop_->setColumnStretch(0, 1);
  averageLayout->addLayout(averageTop_);
  GradeEditor = new GradeEditorPanel(average);
  GradeEditor->setObjectName("GradeEditor");
  averageLayout->addWidget(GradeEditor, 1);
  Pages->addTab(average, tr("Average"));

  auto* information = new QWidget;
  auto* informationLayout = new QVBoxLayout(information);
  informationTop_ = new QGridLayout;
  informationTop_->addWidget(new QLabel(tr("Name")), 0, 0);
  informationTop_->setColumnStretch(0, 1);
  informationLayout->addLayout(informationTop_);
  auto* dateLabel = new QLabel(tr("Date"), information);
  DateEdit = new QDateEdit(information);
  DateEdit->setObjectName("DateEdit");
  DateEdit->setCalendarPopup(true);
  DateEdit->setDisplayFormat(ShortDateFormat());
  dateLabel->setBuddy(DateEdit);
  SetHelpContext(DateEdit, 674);
  const NotesField notes = MakeNotesField(information);
  NotesEdit = notes.Edit;
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(dateLabel);
  dateRow->addWidget(DateEdit);
  dateRow->addStretch(1);
  informationLayout->addLayout(dateRow);
  informationLayout->addWidget(notes.Label);
  informationLayout->addWidget(NotesEdit, 1);
  Pages->addTab(information, tr("Information"));

  auto* allGrades = new QWidget;
  auto* allLayout = new QGridLayout(allGrades);
  auto* pointsLabel = new QLabel(tr("Default Points"), allGrades);
  DefaultPointsEdit = new QLineEdit(allGrades);
  DefaultPointsEdit->setObjectName("DefaultPointsEdit");
  pointsLabel->setBuddy(DefaultPointsEdit);
  SetHelpContext(DefaultPointsEdit, 676);
  auto* weightLabel = new QLabel(tr("Default Weight"), allGrades);
  DefaultWeightEdit = new QLineEdit(allGrades);
  DefaultWeightEdit->setObjectName("DefaultWeightEdit");
  weightLabel->setBuddy(DefaultWeightEdit);
  SetHelpContext(DefaultWeightEdit, 675);
  OmitZerosBox = new QCheckBox(tr("Omit zeros from class averages"), allGrades);
  OmitZerosBox->setObjectName("OmitZerosBox");
  SetHelpContext(OmitZerosBox, 677);
  PointsAreWeightsBox = new QCheckBox(tr("Points are weights"), allGrades);
  PointsAreWeightsBox->setObjectName("PointsAreWeightsBox");
  SetHelpContext(PointsAreWeightsBox, 678);
  allLayout->addWidget(pointsLabel, 0, 0);
  allLayout->addWidget(DefaultPointsEdit, 0, 1);
  allLayout->addWidget(weightLabel, 1, 0);
  allLayout->addWidget(DefaultWeightEdit, 1, 1);
  allLayout->addWidget(OmitZerosBox, 2, 0, 1, 2);
  allLayout->addWidget(PointsAreWeightsBox, 3, 0, 1, 2);
  allLayout->setRowStretch(4, 1);
  allLayout->setColumnStretch(2, 1);
  Pages->addTab(allGrades, tr("All Grades"));

  const DialogButtons buttons = MakeDialogButtons(this, 669);
  OkButton = buttons.Ok;
  CancelButton = buttons.Cancel;
  HelpButton = buttons.Help;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages, 1);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Pages, &QTabWidget::currentChanged, this, &GradeDialog::OnPageChanged);

  // Both name slots keep the room of the name field, wherever it stands, so
  // the dialog keeps one size on every page. (A spacer would not do: the
  // layouts leave no spacing around one.)
  for (QGridLayout* top : {averageTop_, informationTop_}) {
    auto* slot = new QWidget(top->parentWidget());
    slot->setFixedHeight(NameEdit->sizeHint().height());
    top->addWidget(slot, 1, 0);
  }

  setTabOrder(NameEdit, Pages);
  ResetGrade();
}

void GradeDialog::ResetGrade() {
  WorkingGrade = Grade();
  WorkingGrade.Points = AllGrades.DefaultPoints;
  WorkingGrade.Weight = AllGrades.DefaultWeight;
  WorkingGrade.Date = TodayAsDays();
}

void GradeDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) LoadFields();
  QDialog::showEvent(event);
}

void GradeDialog::LoadFields() {
  PointsAreWeightsBox->setChecked(AllGrades.PointsAreWeights);
  // Every showing starts on "Average"; the page rule runs even when it was
  // already the current page.
  {
    const QSignalBlocker block(Pages);
    Pages->setCurrentIndex(kAveragePage);
  }
  OnPageChanged();
  DefaultPointsEdit->setText(NumberText(AllGrades.DefaultPoints));
  DefaultWeightEdit->setText(NumberText(AllGrades.DefaultWeight));
  OmitZerosBox->setChecked(AllGrades.OmitZeros);

  GradeEditor->CategoryCombo->clear();
  for (const std::string& name : CategoryNames)
    GradeEditor->CategoryCombo->addItem(QString::fromStdString(name));
  GradeEditor->SetPointsAreWeights(AllGrades.PointsAreWeights);
  GradeEditor->LoadGrade(WorkingGrade);

  NameEdit->setText(QString::fromStdString(WorkingGrade.Name));
  DateEdit->setDate(DateOfDays(WorkingGrade.Date));
  NotesEdit->setPlainText(notes_text::ForDisplay(WorkingGrade.Notes));
  NameEdit->setFocus();
}

void GradeDialog::OnPageChanged() {
  const int page = Pages->currentIndex();
  if (page == kAllGradesPage) {
    NameEdit->hide();
  } else {
    (page == kAveragePage ? averageTop_ : informationTop_)->addWidget(NameEdit, 1, 0);
    NameEdit->show();
  }
  if (page == kAveragePage)
    GradeEditor->SetFieldsVisible(!PointsAreWeightsBox->isChecked(), !CategoryNames.empty());
}

void GradeDialog::accept() {
  StoreFields();
  QDialog::accept();
}

void GradeDialog::StoreFields() {
  AllGrades.PointsAreWeights = PointsAreWeightsBox->isChecked();
  // The boxes show three significant digits: a default the user left alone
  // keeps its exact value.
  const auto readDefault = [](const QLineEdit* edit, double& value) {
    if (edit->text() != NumberText(value)) value = ParseNumberOrZero(edit->text().toStdString());
  };
  readDefault(DefaultPointsEdit, AllGrades.DefaultPoints);
  readDefault(DefaultWeightEdit, AllGrades.DefaultWeight);
  AllGrades.OmitZeros = OmitZerosBox->isChecked();
  // The flag is taken first, so a weight typed before "Points are weights"
  // was ticked in this showing is not stored.
  GradeEditor->SetPointsAreWeights(AllGrades.PointsAreWeights);
  CopyGradeSettings(WorkingGrade, GradeEditor->StoreGrade());
  WorkingGrade.Name = NameEdit->text().toStdString();
  // A date left alone keeps its exact value, whatever the picker can show.
  if (DateEdit->date() != DateOfDays(WorkingGrade.Date))
    WorkingGrade.Date = DaysOfDate(DateEdit->date());
  WorkingGrade.Notes = notes_text::FromDisplay(NotesEdit->toPlainText(), WorkingGrade.Notes);
}
