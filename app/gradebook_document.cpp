#include "gradebook_document.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

#include "averages.h"
#include "entries.h"
#include "grade_values.h"
#include "gradebook_check.h"
#include "options_values.h"

namespace {

QString Untitled() {
  return GradebookDocument::tr("Untitled");
}

}  // namespace

GradebookDocument::GradebookDocument(QObject* parent) : QObject(parent) {
  // Opening a file sets the mode from inside the model.
  book_.Categories.OnModeChange = [this] { emit namesModeChanged(book_.EditNamesMode); };
  book_.NewGradebook();
  SetFilePath(Untitled());
}

bool GradebookDocument::IsUntitled() const {
  return documentName_ == Untitled();
}

void GradebookDocument::SetModified(bool modified) {
  modified_ = modified;
  // Always told, so a listener may rely on one announcement per change.
  emit modifiedChanged(modified);
}

void GradebookDocument::Changed() {
  SetModified(true);
}

void GradebookDocument::SetFilePath(const QString& path) {
  filePath_ = path;
  const QString name = QFileInfo(path).fileName();
  const int dot = name.indexOf(QLatin1Char('.'));
  documentName_ = name.left(dot < 0 ? name.size() : dot);
  emit fileNameChanged(documentName_);
}

// ---- The whole gradebook ----

void GradebookDocument::New() {
  book_.NewGradebook();
  emit bookReplaced();
  SetModified(false);
  SetFilePath(Untitled());
}

LoadResult GradebookDocument::Load(std::string_view data, const PasswordPrompt& prompt) {
  const LoadResult result = ReadGradebook(book_, data, prompt, charset_);
  if (result != LoadResult::Loaded) return result;
  ::RefreshAverages(book_);
  emit bookReplaced();
  SetSortOrders(book_.StudentsInUserOrder ? std::optional(StudentOrder::UserInput) : std::nullopt,
                book_.GradesInUserOrder ? std::optional(GradeOrder::UserInput) : std::nullopt);
  SetModified(false);
  return result;
}

// ---- Cells ----

void GradebookDocument::SetCellText(int col, int row, const std::string& text) {
  CellTable& table = book_.Table;
  if (col < 0 || row < 0 || col >= table.ColCount() || row >= table.RowCount()) return;
  // The grid's editor has usually stored the text already.
  if (table.Cell(col, row) != text) table.SetCell(col, row, text);
  Changed();
  const bool edit = book_.EditNamesMode;
  // A name typed into the trailing blank row or column makes it a student or
  // grade; a record already there (never expected) is kept, not replaced.
  if (edit && !text.empty() && col == 1 && row == table.RowCount() - 1) {
    table.SetRowCount(table.RowCount() + 1);
    if (!book_.StudentOf(row)) table.SetStudent(row, std::make_unique<Student>());
    book_.SetStudentsInUserOrder(true);
    emit tableReset();
  } else if (edit && !text.empty() && row == 1 && col == table.ColCount() - 1) {
    table.SetColCount(table.ColCount() + 1);
    if (!book_.GradeOf(col)) table.SetGrade(col, book_.NewGrade());
    book_.SetGradesInUserOrder(true);
    emit tableReset();
  }
  if (row <= 1 || col <= 1) return;
  RefreshAfterEdit(book_, col, row);
  emit averagesChanged(col, row);
}

void GradebookDocument::TidyTrailingCells() {
  CellTable& table = book_.Table;
  bool changed = false;
  if (book_.EditNamesMode) {
    // The trailing blank row and column never carry a record: a last student
    // or grade, even one whose name was blanked, gets a blank one after it.
    const int lastCol = table.ColCount() - 1;
    if (!IsBlank(table.Cell(lastCol, 1)) || book_.GradeOf(lastCol)) {
      table.SetColCount(lastCol + 2);
      changed = true;
    }
    const int lastRow = table.RowCount() - 1;
    if (!IsBlank(table.Cell(1, lastRow)) || book_.StudentOf(lastRow)) {
      table.SetRowCount(lastRow + 2);
      changed = true;
    }
  } else {
    // Only the blank trailing row and column go: a last student or grade
    // whose name was blanked stays in view with its entries and record.
    const int lastCol = table.ColCount() - 1;
    if (IsBlank(table.Cell(lastCol, 1)) && !book_.GradeOf(lastCol)) {
      table.SetColCount(lastCol);
      changed = true;
    }
    const int lastRow = table.RowCount() - 1;
    if (IsBlank(table.Cell(1, lastRow)) && !book_.StudentOf(lastRow)) {
      table.SetRowCount(lastRow);
      changed = true;
    }
  }
  if (changed) emit tableReset();
}

// ---- Students and grades ----

void GradebookDocument::InsertStudent(int row, const Student& values) {
  CellTable& table = book_.Table;
  const int last = table.RowCount();
  table.SetRowCount(last + 1);
  table.SetCell(1, last, values.Name);
  auto student = std::make_unique<Student>();
  CopyStudent(*student, values);
  table.SetStudent(last, std::move(student));
  emit tableReset();
  if (row >= 2 && row < last) {
    table.MoveRow(last, row);
    emit studentMoved(last, row);
    SetSortOrders(StudentOrder::UserInput, gradeSortOrder_);
  }
  book_.SetStudentsInUserOrder(true);
  emit cellsChanged(1, row);
  Changed();
}

void GradebookDocument::InsertGrade(int col, const Grade& values) {
  CellTable& table = book_.Table;
  const int last = table.ColCount();
  table.SetColCount(last + 1);
  table.SetCell(last, 1, values.Name);
  std::unique_ptr<Grade> grade = book_.NewGrade();
  CopyGrade(*grade, values);
  table.SetGrade(last, std::move(grade));
  emit tableReset();
  if (col >= 2 && col < last) {
    table.MoveColumn(last, col);
    emit gradeMoved(last, col);
    SetSortOrders(studentSortOrder_, GradeOrder::UserInput);
  }
  book_.SetGradesInUserOrder(true);
  // The values for all grades may have changed how every average is computed.
  ::RefreshAverages(book_);
  emit gradeChanged(col);
  emit averagesChanged(-1, -1);
  Changed();
}

void GradebookDocument::ApplyStudentProperties(int row, const Student& values) {
  Student* student = book_.StudentOf(row);
  if (!student) return;
  CopyStudent(*student, values);
  book_.Table.SetCell(1, row, values.Name);
  emit cellsChanged(1, row);
  Changed();
}

void GradebookDocument::ApplyGradeProperties(int col, const Grade& values) {
  Grade* grade = book_.GradeOf(col);
  if (!grade) return;
  CopyGrade(*grade, values);
  book_.Table.SetCell(col, 1, grade->Name);
  ::RefreshAverages(book_);
  emit gradeChanged(col);
  emit cellsChanged(col, 1);
  emit averagesChanged(-1, -1);
  Changed();
}

void GradebookDocument::ApplyAllGrades(const AllGradesValues& values) {
  book_.Settings.DefaultPoints = values.DefaultPoints;
  book_.Settings.DefaultWeight = values.DefaultWeight;
  book_.Settings.OmitZeros = values.OmitZeros;
  book_.PointsAreWeights = values.PointsAreWeights;
  ::RefreshAverages(book_);
  emit averagesChanged(-1, -1);
}

void GradebookDocument::ApplyOptions(const OptionsValues& values) {
  book_.LetterToNumber.AssignTable(values.LetterToNumber);
  book_.NumberToLetter.AssignTable(values.NumberToLetter);
  book_.ShowLetters = values.ShowLetters;
  book_.PointsAreWeights = values.PointsAreWeights;
  book_.Teacher = values.Teacher;
  book_.ClassName = values.ClassName;
  book_.ClassNumber = values.ClassNumber;
  book_.Categories.Clear();
  for (const Category& category : values.Categories) book_.Categories.Add(category);
  std::vector<int> curveSwitched;
  const int count = std::min(book_.GradeCount(), static_cast<int>(values.Grades.size()));
  for (int i = 0; i < count; ++i) {
    const int col = Gradebook::GradeColumn(i);
    Grade* grade = book_.GradeOf(col);
    if (!grade) continue;
    const bool curve = grade->Curve;
    CopyGrade(*grade, values.Grades[i]);
    grade->Name = book_.Table.Cell(col, 1);  // names are edited in the grid only
    if (grade->Curve != curve) curveSwitched.push_back(col);
  }
  ::RefreshAverages(book_);
  for (int col : curveSwitched) emit gradeChanged(col);
  emit averagesChanged(-1, -1);
  Changed();
}

void GradebookDocument::RemoveStudent(int row) {
  CellTable& table = book_.Table;
  if (row < 2 || row >= table.RowCount()) return;
  table.TakeStudent(row);
  DeleteGridRow(table, row);
  emit tableReset();
  // The averages must stop counting the student at once: the mean of the
  // students' averages and every class average included it.
  ::RefreshAverages(book_);
  emit averagesChanged(-1, -1);
  Changed();
}

void GradebookDocument::RemoveGrade(int col) {
  CellTable& table = book_.Table;
  const int count = table.ColCount();
  if (col < 2 || col >= count) return;
  // Moved out of the way on the table itself: a deletion is no user's move.
  table.TakeGrade(col);
  table.MoveColumn(col, count - 1);
  table.SetColCount(count - 1);
  emit tableReset();
  // Every student's average counted the grade.
  ::RefreshAverages(book_);
  emit averagesChanged(-1, -1);
  Changed();
}

void GradebookDocument::MoveStudent(int from, int to) {
  const int rows = book_.Table.RowCount();
  if (from < 2 || to < 2 || from >= rows || to >= rows || from == to) return;
  book_.Table.MoveRow(from, to);
  book_.SetStudentsInUserOrder(true);
  emit studentMoved(from, to);
  SetSortOrders(StudentOrder::UserInput, gradeSortOrder_);
  Changed();  // the file keeps the new order
}

void GradebookDocument::MoveGrade(int from, int to) {
  const int cols = book_.Table.ColCount();
  if (from < 2 || to < 2 || from >= cols || to >= cols || from == to) return;
  book_.Table.MoveColumn(from, to);
  book_.SetGradesInUserOrder(true);
  emit gradeMoved(from, to);
  SetSortOrders(studentSortOrder_, GradeOrder::UserInput);
  Changed();
}

// ---- Order ----

namespace {

template <typename Record>
std::vector<int32_t> UserOrders(const Gradebook& book, int count,
                                const Record* (Gradebook::*at)(int) const) {
  std::vector<int32_t> orders(count);
  for (int i = 0; i < count; ++i)
    if (const Record* record = (book.*at)(i)) orders[i] = record->UserOrder;
  return orders;
}

}  // namespace

void GradebookDocument::SortStudents(StudentOrder order) {
  const int count = book_.StudentCount();
  const bool flagBefore = book_.StudentsInUserOrder;
  const std::vector<int32_t> placesBefore = UserOrders(book_, count, &Gradebook::StudentAt);
  book_.SetStudentsInUserOrder(order == StudentOrder::UserInput);
  bool changed = flagBefore != book_.StudentsInUserOrder ||
                 placesBefore != UserOrders(book_, count, &Gradebook::StudentAt);
  const std::vector<int> sorted = SortedStudents(book_, order);
  if (!IsIdentityOrder(sorted)) {
    book_.ReorderStudents(sorted);
    emit studentsReordered(sorted);
    changed = true;
  }
  SetSortOrders(order, gradeSortOrder_);
  if (changed) Changed();
}

void GradebookDocument::SortGrades(GradeOrder order) {
  const int count = book_.GradeCount();
  const bool flagBefore = book_.GradesInUserOrder;
  const std::vector<int32_t> placesBefore = UserOrders(book_, count, &Gradebook::GradeAt);
  book_.SetGradesInUserOrder(order == GradeOrder::UserInput);
  bool changed = flagBefore != book_.GradesInUserOrder ||
                 placesBefore != UserOrders(book_, count, &Gradebook::GradeAt);
  const std::vector<int> sorted = SortedGrades(book_, order);
  if (!IsIdentityOrder(sorted)) {
    book_.ReorderGrades(sorted);
    emit gradesReordered(sorted);
    changed = true;
  }
  SetSortOrders(studentSortOrder_, order);
  if (changed) Changed();
}

void GradebookDocument::SetSortOrders(std::optional<StudentOrder> students,
                                      std::optional<GradeOrder> grades) {
  if (students == studentSortOrder_ && grades == gradeSortOrder_) return;
  studentSortOrder_ = students;
  gradeSortOrder_ = grades;
  emit sortOrderChanged();
}

// ---- Pasting ----

PasteResult GradebookDocument::PasteStudents(const std::vector<Student>& records,
                                             const AveragesColumnTexts* averages) {
  const PasteResult result = ::PasteStudents(book_, records, averages);
  if (!result.Changed()) return result;
  emit tableReset();
  ::RefreshAverages(book_);
  emit averagesChanged(-1, -1);
  Changed();
  return result;
}

// ---- Document values ----

void GradebookDocument::SetNamesMode(bool edit) {
  book_.SetNamesMode(edit);  // announced through OnModeChange
  // Edit Names mode counts the last row and column as the blank ones.
  if (edit) TidyTrailingCells();
}

void GradebookDocument::SetShowLetters(bool on) {
  book_.ShowLetters = on;
  RefreshAverages();
}

void GradebookDocument::SetPassword(const std::string& password) {
  book_.Password = password;
  Changed();
}

void GradebookDocument::RepairCategoryIndices() {
  ::RepairCategoryIndices(book_);
}

void GradebookDocument::RefreshAverages() {
  ::RefreshAverages(book_);
  emit averagesChanged(-1, -1);
}

void GradebookDocument::ResetTable() {
  emit tableReset();
}
