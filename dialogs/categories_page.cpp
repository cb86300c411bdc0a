/*
 * The options dialog's Categories page edits the category table in a three-column StringGrid:
 * name, percentage and a drop-lowest mark that is Yes or empty. Row 0 holds the headings and the
 * last row is a trailing row for typing a new category. Categories therefore sit in rows 1 to
 * RowCount()-2, with category i in row i+1. The tool bar's New, Load, Save and Delete rebuild or
 * read that table, and changes to percentages refresh the total shown in the tool bar. Signals
 * tell the dialog when categories are cleared, loaded or deleted.
 */
#include "categories_page.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

#include "category_file.h"
#include "data_file_io.h"
#include "data_folder.h"
#include "entries.h"
#include "gradebook.h"
#include "help.h"
#include "message_box.h"
#include "page_tool_bar.h"
#include "string_grid.h"
#include "typed_values.h"

namespace {

enum Column { kNameColumn = 0, kPercentColumn = 1, kDropColumn = 2 };
constexpr int kColumnWidth = 155;

// The drop column's only mark; any other text reads back as not dropping.
const QString kYes = QStringLiteral("Yes");

// General format with at most four significant digits.
QString TotalText(double sum) {
  // QString::number gives 4 significant digits, then the exponent is tidied: the plus sign and
  // leading zeros go. For example, 123400 gives 1.234e+05, which becomes 1.234E5.
  QString text = QString::number(sum, 'g', 4).toUpper();
  static const QRegularExpression exponent(QStringLiteral("E([+-])0*(\\d)"));
  text.replace(exponent, QStringLiteral("E\\1\\2"));
  text.replace(QStringLiteral("E+"), QStringLiteral("E"));
  return QLatin1Char(' ') + text;
}

// These keys move between cells or leave the grid, so the drop column lets them through instead of
// taking them as a mark.
bool IsNavigationKey(int key) {
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
         key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace

CategoriesPage::CategoriesPage(QWidget* parent) : DialogPage<OptionsValues>(parent) {
  setObjectName(QStringLiteral("CategoriesPage"));
  SetHelpContext(this, HelpContext::CategoriesPage);

  QToolBar* bar = MakePageToolBar(this, QStringLiteral("CategoriesToolBar"));
  SetHelpContext(bar, HelpContext::CategoryFiles);
  QAction* newButton = AddPageButton(bar, tr("&New"), tr("New empty category table"),
                                     QStringLiteral("NewCategoriesButton"));
  QAction* loadButton = AddPageButton(bar, tr("&Load"), tr("Load the category table from a file"),
                                      QStringLiteral("LoadCategoriesButton"));
  QAction* saveButton = AddPageButton(bar, tr("&Save"), tr("Save the category table to a file"),
                                      QStringLiteral("SaveCategoriesButton"));
  QAction* deleteButton = AddPageButton(bar, tr("&Delete"), tr("Delete the current category"),
                                        QStringLiteral("DeleteCategoryButton"));
  bar->addSeparator();
  auto* totalLabel = new QLabel(tr("% Total"), bar);
  totalLabel->setMargin(4);
  bar->addWidget(totalLabel);
  percentDisplay_ = new QLabel(bar);
  percentDisplay_->setObjectName(QStringLiteral("PercentDisplay"));
  percentDisplay_->setToolTip(tr("Displays the current total percent of grade"));
  percentDisplay_->setFrameShape(QFrame::Panel);
  percentDisplay_->setFrameShadow(QFrame::Sunken);
  // The width fits the text " 100.0 " plus a margin.
  percentDisplay_->setMinimumWidth(
      percentDisplay_->fontMetrics().horizontalAdvance(QStringLiteral(" 100.0 ")) + 8);
  // Tools hear the total as its name and "% Total" as the label naming it.
  totalLabel->setBuddy(percentDisplay_);
  bar->addWidget(percentDisplay_);

  grid_ = new StringGrid(this);
  grid_->setObjectName(QStringLiteral("CategoryGrid"));
  grid_->setAccessibleName(tr("Categories"));
  SetHelpContext(grid_, HelpContext::CategoryGrid);
  // No fixed column and one fixed row: row 0 is the headings, and the grid starts with one blank
  // row for typing.
  grid_->SetFixedCols(0);
  grid_->SetFixedRows(1);
  grid_->SetColCount(3);
  grid_->SetRowCount(2);
  grid_->SetDefaultColWidth(kColumnWidth);
  grid_->SetOptions(GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                    GridOption::HorzLine | GridOption::Editing | GridOption::Tabs |
                    GridOption::TabsLeaveAtEnds | GridOption::AlwaysShowEditor);
  grid_->SetCellText(kNameColumn, 0, tr("Category"));
  grid_->SetCellText(kPercentColumn, 0, tr("Percentage of Grade"));
  grid_->SetCellText(kDropColumn, 0, tr("Drop the Lowest"));
  grid_->SetCurrentCellUnchecked(0, 1);
  // The key handler returns true to swallow a key. The edit-text callback keeps the trailing row
  // and the total current as cells change.
  grid_->SetOnKeyDown([this](QKeyEvent* event) { return OnGridKey(event); });
  grid_->SetOnSetEditText(
      [this](int col, int row, const QString& text) { OnCellEdited(col, row, text); });
  connect(grid_, &StringGrid::cellDoubleClicked, this, &CategoriesPage::OnCellDoubleClicked);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addWidget(grid_, 1);

  connect(newButton, &QAction::triggered, this, &CategoriesPage::OnNew);
  connect(loadButton, &QAction::triggered, this, &CategoriesPage::OnLoad);
  connect(saveButton, &QAction::triggered, this, &CategoriesPage::OnSave);
  connect(deleteButton, &QAction::triggered, this, &CategoriesPage::OnDelete);
  UpdatePercentTotal();
}

void CategoriesPage::LoadFields(const OptionsValues& values) {
  // The character set named in the options is kept for Load and Save; an unknown name falls back
  // to a default FileCharset.
  charset_ = FileCharset::FromName(values.FileCharacterSet).value_or(FileCharset());
  ShowCategories(values.Categories);
  UpdatePercentTotal();
  // Target.Category counts categories from 0, hence the +1 past the heading row, and a negative
  // target keeps the current cell. A target outside the shown table is ignored.
  const int row = values.Target.Category >= 0 ? values.Target.Category + 1 : grid_->Row();
  const int col = values.Target.Column >= 0 ? values.Target.Column : grid_->Col();
  if (row < grid_->RowCount() && col < grid_->ColCount()) grid_->SetCurrentCellUnchecked(col, row);
}

void CategoriesPage::StoreFields(OptionsValues& values) const {
  values.Categories = GridCategories();
}

std::optional<FieldProblem> CategoriesPage::FindProblem() const {
  // A fault found in the table becomes a problem naming the grid, with kPercentRange for the range
  // in its message.
  const std::optional<GridFault> fault = FindCategoryGridFault(*grid_->Table());
  if (!fault) return std::nullopt;
  return GridFieldProblem(grid_, tr("Categories"), *fault, kPercentRange);
}

std::vector<std::string> CategoriesPage::CategoryChoices() const {
  std::vector<std::string> names;
  // Every row before the last is listed, even one with a blank name; the last row is listed only
  // when its name is not blank.
  const int last = grid_->RowCount() - 1;
  for (int row = 1; row <= last; ++row) {
    const std::string& name = grid_->Table()->Cell(kNameColumn, row);
    if (row < last || !IsBlank(name)) names.push_back(name);
  }
  return names;
}

bool CategoriesPage::HasCategories() const {
  // More rows than the heading and the trailing row means at least one category.
  return grid_->RowCount() > 2;
}

QString CategoriesPage::PercentTotalText() const {
  return percentDisplay_->text();
}

void CategoriesPage::SetRowHeight(int height) {
  grid_->SetDefaultRowHeight(height);
}

void CategoriesPage::ShowCategories(const std::vector<Category>& categories) {
  const int count = static_cast<int>(categories.size());
  CellTable& table = *grid_->Table();
  // The row count is the categories plus the heading and one blank row: 3 categories give 5 rows,
  // with row 4 cleared for typing.
  table.SetRowCount(count + 2);
  table.ClearRow(count + 1);
  for (int i = 0; i < count; ++i) {
    const Category& category = categories[i];
    table.ClearRow(i + 1);
    table.SetCell(kNameColumn, i + 1, category.Name);
    table.SetCell(kPercentColumn, i + 1, FormatNumber(category.Percent));
    table.SetCell(kDropColumn, i + 1, category.DropLowest ? kYes.toStdString() : std::string());
  }
  grid_->TableChanged();
}

std::vector<Category> CategoriesPage::GridCategories() const {
  std::vector<Category> categories;
  const CellTable& table = *grid_->Table();
  // Rows 1 to RowCount()-2 only, leaving out the heading and the trailing row. A percentage that
  // does not parse counts as 0, and a blank name is kept as a category.
  for (int row = 1; row <= table.RowCount() - 2; ++row) {
    Category category;
    category.Name = table.Cell(kNameColumn, row);
    category.Percent = ParseNumberOrZero(table.Cell(kPercentColumn, row));
    category.DropLowest = table.Cell(kDropColumn, row) == kYes.toStdString();
    categories.push_back(std::move(category));
  }
  return categories;
}

void CategoriesPage::UpdatePercentTotal() {
  double sum = 0;
  const CellTable& table = *grid_->Table();
  // The total runs to the last row, so a percentage typed in the trailing row counts before that
  // row becomes a category.
  for (int row = 1; row < table.RowCount(); ++row)
    sum += ParseNumberOrZero(table.Cell(kPercentColumn, row));
  percentDisplay_->setText(TotalText(sum));
}

bool CategoriesPage::OnGridKey(QKeyEvent* event) {
  const QString text = event->text();
  // Returning false passes the key on to the grid.
  if (text.isEmpty()) return false;  // arrows, function keys, modifiers
  const char16_t c = text.at(0).unicode();
  switch (grid_->Col()) {
    case kPercentColumn:
      // Digits, the point and control characters (Backspace, Delete) only.
      return !((c >= u'0' && c <= u'9') || c == u'.' || c < 32 || c == 127);
    case kDropColumn: {
      if (IsNavigationKey(event->key())) return false;
      const int row = grid_->Row();
      // Space toggles the mark; Y, y, T or t set Yes, and any other character clears it. The key
      // is consumed either way, so no text is typed into the cell.
      if (c == u' ')
        ToggleDropLowest(row);
      else
        grid_->SetCellText(kDropColumn, row,
                           QStringLiteral("YyTt").contains(QChar(c)) ? kYes : QString());
      return true;
    }
    default:
      return false;
  }
}

void CategoriesPage::OnCellEdited(int col, int row, const QString& text) {
  if (col == kNameColumn) {
    // Only an edit of the current cell that leaves text in it can add a row. The grid is refreshed
    // only when AppendBlankRow returns nonzero.
    if (col == grid_->Col() && row == grid_->Row() && !text.isEmpty() &&
        AppendBlankRow(*grid_->Table(), kNameColumn) != 0)
      grid_->TableChanged();
  } else if (col == kPercentColumn) {
    UpdatePercentTotal();
  }
}

void CategoriesPage::OnCellDoubleClicked(int col, int row) {
  // Only category rows toggle; double-clicks on the heading and the trailing row do nothing.
  if (col == kDropColumn && row >= 1 && row <= grid_->RowCount() - 2) ToggleDropLowest(row);
}

void CategoriesPage::ToggleDropLowest(int row) {
  grid_->SetCellText(kDropColumn, row,
                     grid_->CellText(kDropColumn, row) == kYes ? QString() : kYes);
}

void CategoriesPage::OnNew() {
  if (AskConfirmation(tr("Discard existing categories"), MessageButtons::OkCancel, this) !=
      MessageButton::Ok)
    return;
  // The cursor moves to row 1 before the rows are cut, so it stays within the two rows left.
  grid_->SetCurrentCellUnchecked(grid_->Col(), 1);
  grid_->Table()->SetRowCount(2);
  grid_->Table()->ClearRow(1);
  grid_->TableChanged();
  UpdatePercentTotal();
  emit CategoriesCleared();
}

void CategoriesPage::OnLoad() {
  const QString path = ChooseFileInDataFolder(
      this, DataFileUse::Open, QStringLiteral("Categories"), tr("Load Category Options"),
      tr("Grade Book Category files|*.gca"), QStringLiteral("gca"));
  std::string bytes;
  // A cancelled file dialog gives an empty path; the total is refreshed at the end either way.
  if (!path.isEmpty() && ReadDataFile(this, path, bytes)) {
    CategoryList list;
    try {
      // A file that fails to load throws before ShowCategories, so the grid keeps its old
      // categories and only the error is shown.
      LoadCategoryFile(bytes, list, charset_);
      std::vector<Category> categories;
      for (int i = 0; i < list.Count(); ++i) categories.push_back(list.Item(i));
      ShowCategories(categories);
      emit CategoriesLoaded(list.Count());
    } catch (const std::exception& error) {
      ShowReadError(this, error.what());
    }
  }
  UpdatePercentTotal();
}

void CategoriesPage::OnSave() {
  const QString path = ChooseFileInDataFolder(
      this, DataFileUse::Save, QStringLiteral("Categories"), tr("Save Category Options"),
      tr("Grade Book Category files|*.gca"), QStringLiteral("gca"));
  if (path.isEmpty()) return;
  CategoryList list;
  // GridCategories leaves out the trailing row, so the file holds the categories shown.
  for (Category& category : GridCategories()) list.Add(std::move(category));
  WriteDataFile(this, path, SaveCategoryFile(list, charset_));
}

void CategoriesPage::OnDelete() {
  const int row = grid_->Row();
  // With no categories, or with the cursor on the heading or the trailing row, Delete does
  // nothing.
  if (grid_->RowCount() <= 2 || row < 1 || row > grid_->RowCount() - 2) return;
  if (AskConfirmation(tr("Delete Category - ") + grid_->CellText(kNameColumn, row),
                      MessageButtons::OkCancel, this) != MessageButton::Ok)
    return;
  DeleteGridRow(*grid_->Table(), row);
  grid_->TableChanged();
  // The signal gives the category's index from 0, one less than its grid row.
  emit CategoryDeleted(row - 1);
  UpdatePercentTotal();
}
