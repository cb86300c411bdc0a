/*
 * Builds the options page that edits two letter-grade tables. Each table sits in a two-column
 * StringGrid with one fixed header row and an empty row kept at the bottom for typing new entries.
 * LoadFields writes the tables into the grids through Show, and StoreFields reads them back
 * through Read; both go through LetterTable, and NumbersFirst tells each call which column order
 * the grid uses. current_ follows the grid entered last and is the grid New, Sort and Delete act
 * on. Load and Save read or write both tables in one file, using the character set taken at
 * LoadFields.
 */
#include "letters_page.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

#include "data_file_io.h"
#include "data_folder.h"
#include "display_look.h"
#include "help.h"
#include "letter_table_file.h"
#include "message_box.h"
#include "page_tool_bar.h"
#include "string_grid.h"
#include "typed_values.h"

namespace {

// Default width in pixels of every column of both grids.
constexpr int kColumnWidth = 90;

}  // namespace

LettersPage::LettersPage(QWidget* parent) : DialogPage<OptionsValues>(parent) {
  setObjectName(QStringLiteral("LettersPage"));
  SetHelpContext(this, HelpContext::OptionsLetters);

  QToolBar* bar = MakePageToolBar(this, QStringLiteral("LettersToolBar"));
  QAction* newButton = AddPageButton(bar, tr("&New"), tr("Clear the currently selected table"),
                                     QStringLiteral("NewLettersButton"));
  QAction* loadButton = AddPageButton(bar, tr("&Load"), tr("Load both tables from a file"),
                                      QStringLiteral("LoadLettersButton"));
  QAction* saveButton = AddPageButton(bar, tr("&Save"), tr("Save both tables to a file"),
                                      QStringLiteral("SaveLettersButton"));
  QAction* sortButton = AddPageButton(bar, tr("So&rt"), tr("Sort the currently selected table"),
                                      QStringLiteral("SortLettersButton"));
  QAction* deleteButton = AddPageButton(
      bar, tr("&Delete"), tr("Delete the current row in the currently selected table"),
      QStringLiteral("DeleteLetterButton"));
  // Its checked state is what StoreFields saves as ShowLetters.
  showButton_ = AddPageButton(bar, tr("Sho&w"), tr("Show letter grades in computed averages"),
                              QStringLiteral("ShowLettersButton"));
  showButton_->setCheckable(true);

  lettersToNumbers_ = MakeGrid(QStringLiteral("LettersToNumbersGrid"), tr("Letters to Numbers"));
  SetHelpContext(lettersToNumbers_, HelpContext::LettersToNumbersGrid);
  numbersToLetters_ = MakeGrid(QStringLiteral("NumbersToLettersGrid"), tr("Numbers to Letters"));
  SetHelpContext(numbersToLetters_, HelpContext::NumbersToLettersGrid);
  // The left grid is current until the user enters the other one.
  current_ = lettersToNumbers_;

  auto* tables = new QGridLayout;
  const std::pair<StringGrid*, QString> captions[] = {
      {lettersToNumbers_, tr("Letters to Numbers")},
      {numbersToLetters_, tr("Numbers to Letters")},
  };
  int column = 0;
  // Column 0 holds the left table and column 1 the right one, each with its caption in row 0 above
  // the grid in row 1.
  for (const auto& [grid, text] : captions) {
    auto* caption = new QLabel(text, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setMargin(2);
    caption->setBuddy(grid);
    DisplayLook::MarkTableCaption(caption);
    tables->addWidget(caption, 0, column);
    tables->addWidget(grid, 1, column);
    ++column;
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  // The stretch factor 1 gives the tables all the extra height.
  layout->addLayout(tables, 1);

  connect(newButton, &QAction::triggered, this, &LettersPage::OnNew);
  connect(loadButton, &QAction::triggered, this, &LettersPage::OnLoad);
  connect(saveButton, &QAction::triggered, this, &LettersPage::OnSave);
  connect(sortButton, &QAction::triggered, this, &LettersPage::OnSort);
  connect(deleteButton, &QAction::triggered, this, &LettersPage::OnDelete);
}

StringGrid* LettersPage::MakeGrid(const QString& objectName, const QString& accessibleName) {
  auto* grid = new StringGrid(this);
  grid->setObjectName(objectName);
  grid->setAccessibleName(accessibleName);
  // One fixed header row and two columns; the two rows are the header plus the empty entry row.
  grid->SetFixedCols(0);
  grid->SetFixedRows(1);
  grid->SetColCount(2);
  grid->SetRowCount(2);
  grid->SetDefaultColWidth(kColumnWidth);
  grid->SetOptions(GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                   GridOption::HorzLine | GridOption::Editing | GridOption::Tabs |
                   GridOption::TabsLeaveAtEnds | GridOption::AlwaysShowEditor |
                   GridOption::RowMoving);
  // Starts on row 1, the first row below the header.
  grid->SetCurrentCellUnchecked(0, 1);
  // Typing into the empty last row makes it an entry and adds a new empty row.
  grid->SetOnSetEditText([grid](int col, int row, const QString&) {
    // Acts only while the cell being edited is the current cell in column 0 of the last row. A
    // nonzero result from AppendBlankRow is taken as a change, and the grid is then told its table
    // changed. For example, with RowCount 3, typing into cell (0,2) makes row 2 an entry.
    if (col == 0 && col == grid->Col() && row == grid->Row() && row == grid->RowCount() - 1 &&
        AppendBlankRow(*grid->Table(), 0) != 0)
      grid->TableChanged();
  });
  // Entering a grid makes it the target of New, Sort and Delete.
  connect(grid, &StringGrid::entered, this, [this, grid] { current_ = grid; });
  return grid;
}

void LettersPage::LoadFields(const OptionsValues& values) {
  // A character-set name that FileCharset does not recognize falls back to a default-constructed
  // FileCharset.
  charset_ = FileCharset::FromName(values.FileCharacterSet).value_or(FileCharset());
  Show(values.LetterToNumber, lettersToNumbers_);
  Show(values.NumberToLetter, numbersToLetters_);
  // Reset after both Show calls, so New, Sort and Delete start on the left grid.
  current_ = lettersToNumbers_;
  showButton_->setChecked(values.ShowLetters);
}

void LettersPage::StoreFields(OptionsValues& values) const {
  values.LetterToNumber = Read(lettersToNumbers_);
  values.NumberToLetter = Read(numbersToLetters_);
  values.ShowLetters = showButton_->isChecked();
}

std::optional<FieldProblem> LettersPage::FindProblem() const {
  const std::pair<StringGrid*, QString> grids[] = {
      {lettersToNumbers_, tr("Letters to Numbers")},
      {numbersToLetters_, tr("Numbers to Letters")},
  };
  // The left grid is checked first, and the first fault found is the one reported. kPercentRange
  // is passed along with the fault to describe it.
  for (const auto& [grid, caption] : grids)
    if (const std::optional<GridFault> fault =
            FindLetterGridFault(*grid->Table(), NumbersFirst(grid)))
      return GridFieldProblem(grid, caption, *fault, kPercentRange);
  return std::nullopt;
}

void LettersPage::SetRowHeight(int height) {
  lettersToNumbers_->SetDefaultRowHeight(height);
  numbersToLetters_->SetDefaultRowHeight(height);
}

void LettersPage::FocusFirstGrid() {
  lettersToNumbers_->setFocus();
}

void LettersPage::Show(const LetterTable& table, StringGrid* grid) {
  // The table is rewritten and the grid told so. The cursor then returns to row 1 in its current
  // column.
  table.ShowInGrid(*grid->Table(), NumbersFirst(grid));
  grid->TableChanged();
  grid->SetCurrentCellUnchecked(grid->Col(), 1);
}

LetterTable LettersPage::Read(const StringGrid* grid) const {
  LetterTable table;
  // Reading always goes through LetterTable, so the result is the table as LetterTable builds it,
  // not the raw grid rows.
  table.LoadFromGrid(*grid->Table(), NumbersFirst(grid));
  return table;
}

void LettersPage::OnNew() {
  const QString question = NumbersFirst(current_) ? tr("Discard Number to Letter table")
                                                  : tr("Discard Letter to Number table");
  // Cancel leaves the current grid untouched; OK replaces it with an empty LetterTable.
  if (AskConfirmation(question, MessageButtons::OkCancel, this) != MessageButton::Ok) return;
  Show(LetterTable(), current_);
}

void LettersPage::OnLoad() {
  const QString path = ChooseFileInDataFolder(
      this, DataFileUse::Open, QStringLiteral("Letters"), tr("Load Letter Options"),
      tr("Grade Book Letter Option files|*.gln"), QStringLiteral("gln"));
  std::string bytes;
  // An empty path means the file chooser was cancelled; a failed read also stops here.
  if (path.isEmpty() || !ReadDataFile(this, path, bytes)) return;
  LetterTable letterToNumber;
  LetterTable numberToLetter;
  // Both tables are parsed into locals first, so on any exception neither grid changes.
  try {
    LoadLetterTables(bytes, letterToNumber, numberToLetter, charset_);
  } catch (const std::exception& error) {
    ShowReadError(this, error.what());
    return;
  }
  Show(letterToNumber, lettersToNumbers_);
  Show(numberToLetter, numbersToLetters_);
}

void LettersPage::OnSave() {
  const QString path = ChooseFileInDataFolder(
      this, DataFileUse::Save, QStringLiteral("Letters"), tr("Save Letter Options"),
      tr("Grade Book Letter Option files|*.gln"), QStringLiteral("gln"));
  if (path.isEmpty()) return;
  // Both grids are saved in their LetterTable form, in the character set loaded with the options.
  WriteDataFile(this, path,
                SaveLetterTables(Read(lettersToNumbers_), Read(numbersToLetters_), charset_));
}

void LettersPage::OnSort() {
  // Header, two entries and the empty row at least.
  if (current_->RowCount() < 4) return;
  // Sorting is the round trip through LetterTable: Read builds a table from the grid and Show
  // writes it back as the table lays it out.
  Show(Read(current_), current_);
}

void LettersPage::OnDelete() {
  const int row = current_->Row();
  // Row 0 is the header and the last row is the empty entry row, so neither can be deleted. With
  // RowCount 5, only rows 1 to 3 qualify.
  if (row < 1 || row >= current_->RowCount() - 1) return;
  const QString first = current_->CellText(0, row);
  const QString second = current_->CellText(1, row);
  // %1 and %2 take columns 0 and 1 of the row, so the wording follows each grid's column order.
  const QString question = NumbersFirst(current_) ? tr("Delete Number %1 to Letter %2")
                                                  : tr("Delete Letter %1 to Number %2");
  if (AskConfirmation(question.arg(first, second), MessageButtons::OkCancel, this) !=
      MessageButton::Ok)
    return;
  DeleteGridRow(*current_->Table(), row);
  current_->TableChanged();
}
