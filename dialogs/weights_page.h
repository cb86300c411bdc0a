#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog_page.h"
#include "options_values.h"

class GradeEditorPanel;
class QAction;
class QComboBox;

// The options dialog's "Weights" page: one grade at a time, chosen by name,
// in the grade editor panel, and the "Points are Weights" switch. It edits
// copies of every grade; a grade's edits are kept when another grade is
// chosen, and those of the grade shown last when the values are stored.
//
// While the dialog is open the panel reads and writes weights as "Points are
// weights" stood when the dialog was filled; the switch only hides or shows
// the weight field until OK.
class WeightsPage : public DialogPage<OptionsValues> {
  Q_OBJECT

 public:
  // The category names to offer, as the "Categories" page holds them now.
  using CategoryChoicesFn = std::function<std::vector<std::string>()>;

  explicit WeightsPage(QWidget* parent = nullptr);

  void SetCategorySource(CategoryChoicesFn source) { categoryChoices_ = std::move(source); }

  void LoadFields(const OptionsValues& values) override;
  void StoreFields(OptionsValues& values) const override;
  // A number typed for the grade shown that it cannot take; another grade is
  // not chosen while there is one.
  std::optional<FieldProblem> FindProblem() const override;

  // Brings the panel in step with the categories and the switch: keeps the
  // shown grade's edits, offers the categories, shows or hides the weight and
  // category fields, and shows the grade again.
  void Refresh();
  // The grade choice takes the focus.
  void FocusGradeChoice();

  // The categories changed on the "Categories" page: every grade to 0; the
  // grades of deleted category `index` to 0 and those of later ones one up;
  // grades beyond a list of `count` categories to 0.
  void ClearCategories();
  void RemoveCategory(int index);
  void LimitCategories(int count);

 private:
  void OnGradeChosen(int index);
  void KeepCurrentGrade();
  void ShowCurrentGrade();
  void FillCategoryChoices();
  void Renumber(const std::function<int(int)>& newIndex);

  CategoryChoicesFn categoryChoices_;
  std::vector<Grade> grades_;
  int current_ = -1;
  QComboBox* gradeChoice_;
  QAction* pointsAreWeightsButton_;
  GradeEditorPanel* editor_;
};
