#pragma once

#include <string>
#include <vector>

#include "dialog_page.h"
#include "options_values.h"

class QAction;
class QKeyEvent;
class QLabel;
class StringGrid;

// The options dialog's "Categories" page: the category grid (name, percent of
// the final mark, drop the lowest), one category a row with an empty row
// below them where a new one is typed, the "% Total" read-out, and New, Load,
// Save and Delete. Changes that move grades to other categories are announced
// so that the "Weights" page renumbers its grades.
class CategoriesPage : public DialogPage<OptionsValues> {
  Q_OBJECT

 public:
  explicit CategoriesPage(QWidget* parent = nullptr);

  // Fills the grid and the total and puts the current cell on values.Target.
  void LoadFields(const OptionsValues& values) override;
  // Every row but the header and the last one, as typed: a blank name is a
  // category, a percent that is not a number is 0, "Yes" drops the lowest.
  void StoreFields(OptionsValues& values) const override;
  // A row without a name, a percent that is not a number from 0 to 1000, or
  // a name already taken (see FindCategoryGridFault).
  std::optional<FieldProblem> FindProblem() const override;

  // The category names the "Weights" page offers: every row's name, the last
  // (empty) row's only when it holds more than blanks.
  std::vector<std::string> CategoryChoices() const;
  // At least one category row above the empty row.
  bool HasCategories() const;
  // " " and the sum of the percent column, at most four significant digits.
  QString PercentTotalText() const;
  void SetRowHeight(int height);
  StringGrid* Grid() const { return grid_; }

  // The tool bar's commands.
  void OnNew();
  void OnLoad();
  void OnSave();
  void OnDelete();

 signals:
  // Every category is gone: every grade belongs to category 0.
  void CategoriesCleared();
  // Category `index` was deleted: its grades go to 0, later ones move up one.
  void CategoryDeleted(int index);
  // A file replaced the list with `count` categories: grades of a category
  // beyond the list go to 0.
  void CategoriesLoaded(int count);

 private:
  void ShowCategories(const std::vector<Category>& categories);
  std::vector<Category> GridCategories() const;
  void UpdatePercentTotal();
  bool OnGridKey(QKeyEvent* event);
  void OnCellEdited(int col, int row, const QString& text);
  void OnCellDoubleClicked(int col, int row);
  void ToggleDropLowest(int row);

  StringGrid* grid_;
  QLabel* percentDisplay_;
  FileCharset charset_;  // of the category files
};
