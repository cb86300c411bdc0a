/*
 * Lets the options dialog edit every grade's settings one grade at a time. grades_ holds copies of
 * the grades, and the panel shows the one at current_. KeepCurrentGrade writes the panel back into
 * grades_ before current_ moves or the grades change. The grade choice drives OnGradeChosen, the
 * switch drives Refresh, and the Categories page calls the renumbering methods, which keep, change
 * and then show again, in that order. LoadFields must run first; StoreFields hands back the copies
 * with the shown grade's edits.
 */
#include "weights_page.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include "grade_editor_panel.h"
#include "gradebook.h"
#include "help.h"
#include "page_tool_bar.h"

WeightsPage::WeightsPage(QWidget* parent) : DialogPage<OptionsValues>(parent) {
  setObjectName(QStringLiteral("WeightsPage"));
  SetHelpContext(this, HelpContext::OptionsWeights);

  QToolBar* bar = MakePageToolBar(this, QStringLiteral("WeightsToolBar"));
  auto* nameLabel = new QLabel(tr("Grade Name") + QLatin1Char(' '), bar);
  nameLabel->setMargin(4);
  bar->addWidget(nameLabel);
  gradeChoice_ = new QComboBox(bar);
  gradeChoice_->setObjectName(QStringLiteral("GradeChoice"));
  gradeChoice_->setEditable(false);
  gradeChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  gradeChoice_->setMinimumContentsLength(16);
  SetHelpContext(gradeChoice_, HelpContext::GradeChoice);
  nameLabel->setBuddy(gradeChoice_);
  gradeChoice_->view()->setAccessibleName(tr("Grade Name"));
  bar->addWidget(gradeChoice_);
  bar->addSeparator();
  pointsAreWeightsButton_ = AddPageButton(bar, tr("&Points are Weights"), tr("Points are Weights"),
                                          QStringLiteral("PointsAreWeightsButton"));
  pointsAreWeightsButton_->setCheckable(true);

  editor_ = new GradeEditorPanel(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addWidget(editor_, 1);

  connect(gradeChoice_, &QComboBox::currentIndexChanged, this, &WeightsPage::OnGradeChosen);
  // triggered comes from the user's click and not from setChecked, so LoadFields does not set off
  // a Refresh.
  connect(pointsAreWeightsButton_, &QAction::triggered, this, &WeightsPage::Refresh);
}

void WeightsPage::LoadFields(const OptionsValues& values) {
  grades_ = values.Grades;
  // Set before the list is refilled, so OnGradeChosen below keeps nothing from the panel into the
  // new copies and checks no problem of a grade that is gone.
  current_ = -1;
  editor_->SetPointsAreWeights(values.PointsAreWeights);
  pointsAreWeightsButton_->setChecked(values.PointsAreWeights);
  const int count = static_cast<int>(grades_.size());
  // An index out of range falls back to the first grade: a CurrentGrade of 7 with 3 grades gives
  // 0. No grades at all gives -1, which leaves the panel disabled and empty.
  int chosen = values.CurrentGrade >= 0 && values.CurrentGrade < count ? values.CurrentGrade : 0;
  if (count == 0) chosen = -1;
  {
    // Blocked so that clearing and refilling do not call OnGradeChosen; it runs once, below, after
    // the categories are offered to the panel.
    const QSignalBlocker block(gradeChoice_);
    gradeChoice_->clear();
    for (const Grade& grade : grades_) gradeChoice_->addItem(QString::fromStdString(grade.Name));
    gradeChoice_->setCurrentIndex(chosen);
  }
  FillCategoryChoices();
  OnGradeChosen(chosen);
}

void WeightsPage::StoreFields(OptionsValues& values) const {
  values.Grades = grades_;
  // The method is const, so the panel's edits go into the handed-out copy rather than through
  // KeepCurrentGrade.
  if (current_ >= 0) CopyGradeSettings(values.Grades[current_], editor_->StoreGrade());
  values.PointsAreWeights = pointsAreWeightsButton_->isChecked();
}

std::optional<FieldProblem> WeightsPage::FindProblem() const {
  std::optional<FieldProblem> problem = editor_->FindProblem();
  // The message names the grade, for example Grade "Quiz 1", followed by the panel's own text.
  if (problem && current_ >= 0)
    problem->Message = tr("Grade \"%1\", %2")
                           .arg(QString::fromStdString(grades_[current_].Name), problem->Message);
  return problem;
}

void WeightsPage::Refresh() {
  // A number the user must mend stays in its box: the panel is not refilled.
  const bool mending = editor_->FindProblem().has_value();
  if (!mending) KeepCurrentGrade();
  FillCategoryChoices();
  const bool hasCategories = categoryChoices_ && !categoryChoices_().empty();
  editor_->SetFieldsVisible(!pointsAreWeightsButton_->isChecked(), hasCategories);
  if (!mending) ShowCurrentGrade();
}

void WeightsPage::FocusGradeChoice() {
  gradeChoice_->setFocus();
}

void WeightsPage::ClearCategories() {
  Renumber([](int) { return 0; });
}

void WeightsPage::RemoveCategory(int index) {
  Renumber([index](int category) {
    // RemoveCategory(2) maps 2 to 0 and 3 to 2, and leaves 1 as it is; LimitCategories(3) maps 3
    // and 4 to 0.
    if (category == index) return 0;
    return category > index ? category - 1 : category;
  });
}

void WeightsPage::LimitCategories(int count) {
  Renumber([count](int category) { return category >= count ? 0 : category; });
}

// The shown grade's edits are kept first and the panel shows the renumbered
// grade afterwards: the panel's own copy would otherwise carry the old
// category back at the next keep.
void WeightsPage::Renumber(const std::function<int(int)>& newIndex) {
  KeepCurrentGrade();
  for (Grade& grade : grades_) grade.CategoryIndex = newIndex(grade.CategoryIndex);
  FillCategoryChoices();
  ShowCurrentGrade();
}

void WeightsPage::OnGradeChosen(int index) {
  // Moving away from a grade that holds a number it cannot take is refused. The choice is put
  // back, blocked so this method does not run again, and current_ stays as it was.
  if (index != current_ && current_ >= 0) {
    if (const std::optional<FieldProblem> problem = FindProblem()) {
      {
        const QSignalBlocker block(gradeChoice_);
        gradeChoice_->setCurrentIndex(current_);
      }
      ShowFieldProblem(*problem, this);
      return;
    }
  }
  // Kept before current_ moves, or the panel's edits would be written into the newly chosen grade.
  KeepCurrentGrade();
  current_ = index;
  ShowCurrentGrade();
}

void WeightsPage::KeepCurrentGrade() {
  if (current_ >= 0) CopyGradeSettings(grades_[current_], editor_->StoreGrade());
}

void WeightsPage::ShowCurrentGrade() {
  const int index = gradeChoice_->currentIndex();
  // An index outside the list, including -1 for an empty one, leaves the panel disabled and its
  // fields cleared.
  if (index < 0 || index >= static_cast<int>(grades_.size())) {
    editor_->setEnabled(false);
    editor_->ClearFields();
  } else {
    editor_->setEnabled(true);
    editor_->LoadGrade(grades_[index]);
  }
}

void WeightsPage::FillCategoryChoices() {
  // Without a source the panel is offered no categories.
  editor_->SetCategoryNames(categoryChoices_ ? categoryChoices_() : std::vector<std::string>());
}
