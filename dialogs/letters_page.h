#pragma once

#include "dialog_page.h"
#include "options_values.h"

class QAction;
class StringGrid;

// The options dialog's "Letters" page: the letters-to-numbers table and the
// numbers-to-letters table side by side, each in a grid with an empty row
// below its entries; New, Sort and Delete act on the grid entered last, Load
// and Save on both (letter-table files), and "Show" puts letters beside the
// computed averages.
class LettersPage : public DialogPage<OptionsValues> {
  Q_OBJECT

 public:
  explicit LettersPage(QWidget* parent = nullptr);

  // Fills both grids; the left grid becomes the current one.
  void LoadFields(const OptionsValues& values) override;
  // Both tables as the grids hold them, each sorted as the program keeps it
  // (letters alphabetically ignoring case, numbers from the largest).
  void StoreFields(OptionsValues& values) const override;
  // The first row of either grid that cannot be kept as typed (see
  // FindLetterGridFault), the left-hand grid first.
  std::optional<FieldProblem> FindProblem() const override;

  void SetRowHeight(int height);
  // The letters-to-numbers grid takes the focus.
  void FocusFirstGrid();

  StringGrid* LettersToNumbersGrid() const { return lettersToNumbers_; }
  StringGrid* NumbersToLettersGrid() const { return numbersToLetters_; }
  // The grid that New, Sort and Delete act on.
  StringGrid* CurrentGrid() const { return current_; }

  void OnNew();
  void OnLoad();
  void OnSave();
  void OnSort();
  void OnDelete();

 private:
  StringGrid* MakeGrid(const QString& objectName, const QString& accessibleName);
  bool NumbersFirst(const StringGrid* grid) const { return grid == numbersToLetters_; }
  void Show(const LetterTable& table, StringGrid* grid);
  LetterTable Read(const StringGrid* grid) const;

  StringGrid* lettersToNumbers_;
  StringGrid* numbersToLetters_;
  StringGrid* current_;
  QAction* showButton_;
  FileCharset charset_;  // of the letter files
};
