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
#include "undo/all_grades_step.h"
#include "undo/edit_cell_step.h"
#include "undo/grade_properties_step.h"
#include "undo/insert_grade_step.h"
#include "undo/insert_student_step.h"
#include "undo/move_grade_step.h"
#include "undo/move_student_step.h"
#include "undo/options_step.h"
#include "undo/paste_students_step.h"
#include "undo/remove_grade_step.h"
#include "undo/remove_student_step.h"
#include "undo/sort_grades_step.h"
#include "undo/sort_students_step.h"
#include "undo/step_group.h"
#include "undo/student_properties_step.h"
#include "undo/switch_names_mode_step.h"

namespace {

QString Untitled() {
  return GradebookDocument::tr("Untitled");
}

// The properties a dialog gives back, compared as the file keeps them.
bool SameStudentProperties(const Student& a, const Student& b) {
  return a.Name == b.Name && a.ID == b.ID && a.Notes == b.Notes && a.UserOrder == b.UserOrder;
}

bool SameGradeSettings(const Grade& a, const Grade& b) {
  return a.Weight == b.Weight && a.Points == b.Points && a.CategoryIndex == b.CategoryIndex &&
         a.Notes == b.Notes && a.ExtraCredit == b.ExtraCredit &&
         a.OmitClassAverage == b.OmitClassAverage && a.Curve == b.Curve &&
         a.CurveAmount == b.CurveAmount && a.Date == b.Date && a.UserOrder == b.UserOrder;
}

bool SameGradeProperties(const Grade& a, const Grade& b) {
  return a.Name == b.Name && SameGradeSettings(a, b);
}

bool SameLetters(const LetterTable& a, const LetterTable& b) {
  const auto& x = a.Entries();
  const auto& y = b.Entries();
  return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
    return p.Text == q.Text && p.Number == q.Number;
  });
}

// What the options dialog's OK would change in the gradebook (not the display,
// which is the program's). Names of grades are edited in the grid only.
bool SameOptions(const OptionsValues& a, const OptionsValues& b) {
  const bool sameCategories = std::equal(
      a.Categories.begin(), a.Categories.end(), b.Categories.begin(), b.Categories.end(),
      [](const Category& x, const Category& y) {
        return x.Name == y.Name && x.Percent == y.Percent && x.DropLowest == y.DropLowest;
      });
  const size_t grades = std::min(a.Grades.size(), b.Grades.size());
  const bool sameGrades =
      std::equal(a.Grades.begin(), a.Grades.begin() + grades, b.Grades.begin(), SameGradeSettings);
  return sameCategories && sameGrades && a.PointsAreWeights == b.PointsAreWeights &&
         SameLetters(a.LetterToNumber, b.LetterToNumber) &&
         SameLetters(a.NumberToLetter, b.NumberToLetter) && a.ShowLetters == b.ShowLetters &&
         a.Teacher == b.Teacher && a.ClassName == b.ClassName && a.ClassNumber == b.ClassNumber;
}

}  // namespace

GradebookDocument::GradebookDocument(QObject* parent) : QObject(parent) {
  // Opening a file sets the mode from inside the model.
  book_.Categories.OnModeChange = [this] { emit namesModeChanged(book_.EditNamesMode); };
  history_.setUndoLimit(kMostSteps);
  connect(&history_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit modifiedChanged(!clean); });
  book_.NewGradebook();
  SetFilePath(Untitled());
}

GradebookDocument::~GradebookDocument() {
  // The history clears itself as it goes: nobody is to hear of it.
  history_.disconnect();
}

bool GradebookDocument::IsUntitled() const {
  return documentName_ == Untitled();
}

void GradebookDocument::SetModified(bool modified) {
  if (modified) {
    history_.resetClean();
  } else {
    history_.setClean();
  }
}

void GradebookDocument::SetFilePath(const QString& path) {
  filePath_ = path;
  const QString name = QFileInfo(path).fileName();
  const int dot = name.indexOf(QLatin1Char('.'));
  documentName_ = name.left(dot < 0 ? name.size() : dot);
  emit fileNameChanged(documentName_);
}

// ---- Undo ----

void GradebookDocument::Push(UndoStep* step) {
  EndTypingUnlessTyping(step);
  if (openGroup_) {
    step->redo();  // a child of the open group, applied now
  } else {
    history_.push(step);
  }
}

void GradebookDocument::EndTypingUnlessTyping(const UndoStep* step) {
  // Any other change between two keystrokes ends the typing.
  if (step->id() != EditCellStep::kId) EndTyping();
}

void GradebookDocument::Undo() {
  EndTyping();
  if (!history_.canUndo()) return;
  const auto* step = static_cast<const UndoStep*>(history_.command(history_.index() - 1));
  const CellPlace place = step->Place();
  history_.undo();
  emit stepReplayed(place.Col, place.Row);
}

void GradebookDocument::Redo() {
  EndTyping();
  if (!history_.canRedo()) return;
  history_.redo();
  // Read after the redo: some steps learn where they land only then.
  const auto* step = static_cast<const UndoStep*>(history_.command(history_.index() - 1));
  const CellPlace place = step->Place();
  emit stepReplayed(place.Col, place.Row);
}

void GradebookDocument::BeginStep(const QString& name) {
  if (groupDepth_++ == 0) openGroup_ = new StepGroup(*this, name);
}

void GradebookDocument::EndStep() {
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  UndoStep* group = openGroup_;
  openGroup_ = nullptr;
  if (group->childCount() == 0) {
    delete group;
    return;
  }
  EndTyping();
  history_.push(group);  // its first redo does nothing: the children ran
}

void GradebookDocument::ForgetHistory() {
  EndTyping();
  history_.clear();
  // An empty history keeps an unreachable saved state (the password's).
  history_.setClean();
}

// ---- The whole gradebook ----

void GradebookDocument::New() {
  ForgetHistory();
  book_.NewGradebook();
  emit bookReplaced();
  SetFilePath(Untitled());
}

LoadResult GradebookDocument::Load(std::string_view data, const PasswordPrompt& prompt) {
  const LoadResult result = ReadGradebook(book_, data, prompt, charset_);
  if (result != LoadResult::Loaded) return result;
  // The steps belong to the gradebook read over.
  ForgetHistory();
  ::RefreshAverages(book_);
  emit bookReplaced();
  SetSortOrders(book_.StudentsInUserOrder ? std::optional(StudentOrder::UserInput) : std::nullopt,
                book_.GradesInUserOrder ? std::optional(GradeOrder::UserInput) : std::nullopt);
  return result;
}

// ---- Cells ----

void GradebookDocument::SetCellText(int col, int row, const std::string& text) {
  const CellTable& table = book_.Table;
  if (col < 0 || row < 0 || col >= table.ColCount() || row >= table.RowCount()) return;
  const std::string& before = table.Cell(col, row);
  if (before == text) return;
  Push(new EditCellStep(*this, col, row, before, text, typingSession_, openGroup_));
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
  Push(new InsertStudentStep(*this, row, values, openGroup_));
}

void GradebookDocument::InsertGrade(int col, const Grade& values) {
  std::unique_ptr<Grade> grade = book_.NewGrade();
  CopyGrade(*grade, values);
  Push(new InsertGradeStep(*this, col, std::move(grade), openGroup_));
}

void GradebookDocument::ApplyStudentProperties(int row, const Student& values) {
  const Student* student = book_.StudentOf(row);
  if (!student) return;
  Student before;
  CopyStudent(before, *student);
  before.Name = book_.Table.Cell(1, row);
  if (SameStudentProperties(before, values)) return;
  Push(new StudentPropertiesStep(*this, row, before, values, openGroup_));
}

void GradebookDocument::ApplyGradeProperties(int col, const Grade& values) {
  const Grade* grade = book_.GradeOf(col);
  if (!grade) return;
  Grade before;
  CopyGrade(before, *grade);
  before.Name = book_.Table.Cell(col, 1);
  if (SameGradeProperties(before, values)) return;
  Push(new GradePropertiesStep(*this, col, before, values, openGroup_));
}

void GradebookDocument::ApplyAllGrades(const AllGradesValues& values) {
  const AllGradesValues before{book_.Settings.DefaultPoints, book_.Settings.DefaultWeight,
                               book_.Settings.OmitZeros, book_.PointsAreWeights};
  if (before.PointsAreWeights != values.PointsAreWeights) {
    Push(new AllGradesStep(*this, before, values, openGroup_));
    return;
  }
  // The defaults and omit zeros are program settings, not the file's: no
  // step, and nothing to save.
  if (before.DefaultPoints == values.DefaultPoints &&
      before.DefaultWeight == values.DefaultWeight && before.OmitZeros == values.OmitZeros)
    return;
  book_.Settings.DefaultPoints = values.DefaultPoints;
  book_.Settings.DefaultWeight = values.DefaultWeight;
  book_.Settings.OmitZeros = values.OmitZeros;
  RefreshAverages();
}

void GradebookDocument::ApplyOptions(const OptionsValues& values) {
  OptionsValues before = GradebookOptions();
  if (SameOptions(before, values)) return;
  Push(new OptionsStep(*this, std::move(before), values, openGroup_));
}

OptionsValues GradebookDocument::GradebookOptions() const {
  OptionsValues values;
  for (int i = 0; i < book_.Categories.Count(); ++i)
    values.Categories.push_back(book_.Categories.Item(i));
  for (int i = 0; i < book_.GradeCount(); ++i) {
    Grade grade;
    if (const Grade* stored = book_.GradeAt(i)) CopyGrade(grade, *stored);
    grade.Name = book_.GradeName(i);
    values.Grades.push_back(grade);
  }
  values.PointsAreWeights = book_.PointsAreWeights;
  values.LetterToNumber = book_.LetterToNumber;
  values.NumberToLetter = book_.NumberToLetter;
  values.ShowLetters = book_.ShowLetters;
  values.Teacher = book_.Teacher;
  values.ClassName = book_.ClassName;
  values.ClassNumber = book_.ClassNumber;
  return values;
}

void GradebookDocument::RemoveStudent(int row) {
  if (row < 2 || row >= book_.Table.RowCount() || book_.Table.RowCount() < 3) return;
  Push(new RemoveStudentStep(*this, row, openGroup_));
}

void GradebookDocument::RemoveGrade(int col) {
  if (col < 2 || col >= book_.Table.ColCount()) return;
  Push(new RemoveGradeStep(*this, col, openGroup_));
}

void GradebookDocument::MoveStudent(int from, int to) {
  const int rows = book_.Table.RowCount();
  if (from < 2 || to < 2 || from >= rows || to >= rows || from == to) return;
  Push(new MoveStudentStep(*this, from, to, openGroup_));
}

void GradebookDocument::MoveGrade(int from, int to) {
  const int cols = book_.Table.ColCount();
  if (from < 2 || to < 2 || from >= cols || to >= cols || from == to) return;
  Push(new MoveGradeStep(*this, from, to, openGroup_));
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
  SortChange change;
  change.InUserOrderBefore = book_.StudentsInUserOrder;
  change.InUserOrderAfter = order == StudentOrder::UserInput;
  std::vector<int32_t> placesBefore = UserOrders(book_, count, &Gradebook::StudentAt);
  // Leaving the user's order records it; the sort reads the records after.
  book_.SetStudentsInUserOrder(change.InUserOrderAfter);
  if (placesBefore != UserOrders(book_, count, &Gradebook::StudentAt))
    change.PlacesBefore = std::move(placesBefore);
  change.Order = SortedStudents(book_, order);
  change.ChecksBefore = {studentSortOrder_, gradeSortOrder_};
  change.ChecksAfter = {order, gradeSortOrder_};
  if (change.Changed()) {
    Push(new SortStudentsStep(*this, std::move(change), openGroup_));
  } else {
    SetSortOrders(order, gradeSortOrder_);
  }
}

void GradebookDocument::SortGrades(GradeOrder order) {
  const int count = book_.GradeCount();
  SortChange change;
  change.InUserOrderBefore = book_.GradesInUserOrder;
  change.InUserOrderAfter = order == GradeOrder::UserInput;
  std::vector<int32_t> placesBefore = UserOrders(book_, count, &Gradebook::GradeAt);
  book_.SetGradesInUserOrder(change.InUserOrderAfter);
  if (placesBefore != UserOrders(book_, count, &Gradebook::GradeAt))
    change.PlacesBefore = std::move(placesBefore);
  change.Order = SortedGrades(book_, order);
  change.ChecksBefore = {studentSortOrder_, gradeSortOrder_};
  change.ChecksAfter = {studentSortOrder_, order};
  if (change.Changed()) {
    Push(new SortGradesStep(*this, std::move(change), openGroup_));
  } else {
    SetSortOrders(studentSortOrder_, order);
  }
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
  if (result.Changed()) Push(new PasteStudentsStep(*this, result, openGroup_));
  return result;
}

// ---- Document values ----

void GradebookDocument::SwitchNamesMode(bool edit) {
  if (edit == book_.EditNamesMode) return;
  Push(new SwitchNamesModeStep(*this, edit, openGroup_));
}

void GradebookDocument::SetShowLetters(bool on) {
  book_.ShowLetters = on;
  RefreshAverages();
}

void GradebookDocument::SetPassword(const std::string& password) {
  book_.Password = password;
  SetModified(true);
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
