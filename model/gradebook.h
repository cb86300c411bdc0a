#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cell_table.h"
#include "entries.h"
#include "letter_table.h"
#include "records.h"

// The program settings the model reads. The settings store fills them.
struct ModelSettings {
  double DefaultPoints = 100;
  double DefaultWeight = 1;
  bool OmitZeros = true;
};

// The grade categories; owns its items. With no categories every grade falls
// into DefaultCategory (100 percent).
class CategoryList {
 public:
  CategoryList();

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  Category& Item(int i) { return *items_.at(i); }
  const Category& Item(int i) const { return *items_.at(i); }
  Category& Add(Category category);
  void Delete(int i);
  void Clear();

  // DefaultCategory when the list is empty; otherwise the item at `index`,
  // or item 0 when the index lies outside the list.
  Category& CategoryAt(int index);
  const Category& CategoryAt(int index) const;
  int CategorySlots() const;
  void FillNames(std::vector<std::string>& names) const;

  // Called by SetNamesMode after every mode change.
  std::function<void()> OnModeChange;
  Category DefaultCategory;

 private:
  std::vector<std::unique_ptr<Category>> items_;
};

// What of the options the gradebook itself keeps (its file holds them all):
// the categories, every grade in table order with its name, points as
// weights, both letter tables, letter averages and the description.
struct GradebookOptions {
  std::vector<Category> Categories;
  std::vector<Grade> Grades;
  bool PointsAreWeights = false;
  LetterTable LetterToNumber;
  LetterTable NumberToLetter;
  bool ShowLetters = false;
  std::string Teacher;
  std::string ClassName;
  std::string ClassNumber;
};

// Students run down the table, one a row; grades across it, one a column.
enum class Axis { Students, Grades };

// A student's row or a grade's column taken out of the table whole: every
// text across it and its record (of the axis it came from).
struct TableLine {
  std::vector<std::string> Texts;
  std::unique_ptr<Student> StudentRecord;
  std::unique_ptr<Grade> GradeRecord;
};

// The one open gradebook: the table (students down, grades across; row 0 and
// column 0 averages, row 1 and column 1 names), its records, the categories,
// the letter tables and the document values.
// How a file keeps the password: the whole gradebook encrypted with it, or
// (as version 2.0 files always did) only the password itself, complemented,
// beside content anyone can read.
enum class PasswordKind { Encrypted, Complemented };

class Gradebook {
 public:
  Gradebook();

  CategoryList Categories;
  LetterTable LetterToNumber;
  LetterTable NumberToLetter;

  std::string Teacher;
  std::string ClassName;
  std::string ClassNumber;
  std::string Password;
  // Meaningful only with a password.
  PasswordKind Protection = PasswordKind::Encrypted;
  bool PointsAreWeights = false;
  bool ShowLetters = false;
  bool EditNamesMode = true;
  bool GradesInUserOrder = true;
  bool StudentsInUserOrder = false;

  ModelSettings Settings;

  // ---- The read-only face ----
  // Students and grades are counted from 0 in table order, whatever the names
  // mode; readers (reports, the chart, the check, the tool) need no rows or
  // columns. An index outside the counts reads as an empty text, no record
  // and no average.
  int StudentCount() const { return LastStudentRow() - 1; }
  int GradeCount() const { return LastGradeColumn() - 1; }
  int Count(Axis axis) const { return axis == Axis::Students ? StudentCount() : GradeCount(); }
  // nullptr outside the counts (or where a row or column carries no record).
  const Student* StudentAt(int student) const;
  const Grade* GradeAt(int grade) const;
  const std::string& StudentName(int student) const;
  const std::string& GradeName(int grade) const;
  // The entry as typed, and as the grid shows it: under a curved grade a
  // number or letter is shown with the curve added.
  const std::string& EntryText(int student, int grade) const;
  std::string ShownEntryText(int student, int grade) const;
  // The entry read as ParseEntry reads it, with the gradebook's letters.
  EntryKind Entry(int student, int grade, double& value) const;
  // The averages as RefreshAverages left them: percent, none where there is
  // no valid average; and as shown ("*81=B").
  std::optional<double> StudentAverage(int student) const;
  std::optional<double> ClassAverage(int grade) const;
  const std::string& StudentAverageText(int student) const;
  const std::string& ClassAverageText(int grade) const;
  // The mean of the students' averages and of the grades' class averages,
  // as shown beside the names (none unless two averages are valid).
  std::optional<double> StudentsMean() const;
  std::optional<double> GradesMean() const;
  const std::string& StudentsMeanText() const;
  const std::string& GradesMeanText() const;
  // The headings of the averages column and of the names column.
  const std::string& AveragesHeading() const { return table_.Cell(0, 0); }
  const std::string& NamesHeading() const { return table_.Cell(1, 1); }

  // ---- The layout of the table ----
  // Row 0 and column 0 hold the averages, row 1 and column 1 the names;
  // students start at row 2 and grades at column 2. In Edit Names mode a
  // blank row and column follow the last.
  static int StudentRow(int student) { return student + kFirstRecord; }
  static int GradeColumn(int grade) { return grade + kFirstRecord; }
  int LastGradeColumn() const;
  int LastStudentRow() const;
  const Grade* GradeOf(int column) const { return table_.GradeAt(column); }
  const Student* StudentOf(int row) const { return table_.StudentAt(row); }
  Grade* GradeOf(int column) { return table_.GradeAt(column); }
  Student* StudentOf(int row) { return table_.StudentAt(row); }

  // ---- Writers by student and grade (builders, tests, the model) ----
  // A new student after the last one (before the trailing blank row of Edit
  // Names mode), `name` in its names cell and `values`' stored fields in its
  // record. Likewise a grade: with the defaults of NewGrade, or `values`'.
  Student& AppendStudent(const std::string& name, const Student& values = Student());
  Grade& AppendGrade(const std::string& name);
  Grade& AppendGrade(const std::string& name, const Grade& values);
  // Writes outside the counts are ignored.
  void SetStudentName(int student, std::string name);
  void SetGradeName(int grade, std::string name);
  void SetEntry(int student, int grade, std::string text);
  // The records, writable; nullptr outside the counts.
  Student* MutableStudentAt(int student);
  Grade* MutableGradeAt(int grade);

  // ---- Writers by place (the document and its undo steps) ----
  // A place is a student's row or a grade's column of the table, the
  // averages, names and trailing blank lines included, as the grid shows it.
  int PlaceCount(Axis axis) const;
  // Grows with empty lines or drops the last ones, records and all.
  void SetPlaceCount(Axis axis, int count);
  // Whether a place holds a student or grade (not the averages or names).
  static bool IsRecordPlace(int place) { return place >= kFirstRecord; }
  // Whether the cell is a name (of a student or grade) or an entry.
  static bool IsNameCell(int col, int row);
  static bool IsEntryCell(int col, int row) { return IsRecordPlace(col) && IsRecordPlace(row); }
  const std::string& CellText(int col, int row) const { return table_.Cell(col, row); }
  void SetCellText(int col, int row, std::string text);
  // The cell of the name of the student or grade at `place`.
  struct CellAddress {
    int Col = 0;
    int Row = 0;
  };
  static CellAddress NameCell(Axis axis, int place);
  const std::string& NameAt(Axis axis, int place) const;
  void SetNameAt(Axis axis, int place, std::string name);
  bool HasRecordAt(Axis axis, int place) const;
  void SetStudentOf(int row, std::unique_ptr<Student> student);
  void SetGradeOf(int column, std::unique_ptr<Grade> grade);
  std::unique_ptr<Student> TakeStudentOf(int row);
  std::unique_ptr<Grade> TakeGradeOf(int column);
  // Moves a whole line, texts and record; the lines between shift by one.
  void MoveLine(Axis axis, int from, int to);
  // Adds `line` as the table's last row or column (after any trailing blank
  // one) and returns its place; TakeLastLine takes that line out again.
  int AppendLine(Axis axis, TableLine line);
  TableLine TakeLastLine(Axis axis);

  double EffectiveWeight(const Grade& grade) const;
  void SetWeight(Grade& grade, double weight) const;
  // A new record with the defaults of the settings and today's date.
  std::unique_ptr<Grade> NewGrade() const;

  // Sets EditNamesMode and calls Categories.OnModeChange. Adding or removing
  // the blank row and column is the caller's job.
  void SetNamesMode(bool edit);
  void SetGradesInUserOrder(bool flag);
  void SetStudentsInUserOrder(bool flag);
  // The same by axis: whether it stands in the user's order, setting it
  // (leaving records each record's place) and putting the flag alone back.
  bool InUserOrder(Axis axis) const;
  void SetInUserOrder(Axis axis, bool flag);
  void RestoreInUserOrderFlag(Axis axis, bool flag);
  // Each record's place in the user's order, counted from 0 in table order
  // (0 where there is no record); writing skips places without a record.
  std::vector<int32_t> UserOrders(Axis axis) const;
  void SetUserOrders(Axis axis, const std::vector<int32_t>& places);
  // Puts the students in `order` (item k: the student, counted from 0, that
  // comes k-th; as SortedStudents gives it), rows and records together.
  // Likewise the grades.
  void ReorderStudents(const std::vector<int>& order);
  void ReorderGrades(const std::vector<int>& order);
  void Reorder(Axis axis, const std::vector<int>& order);
  void FreeRecords();
  void ClearTable();
  // The model side of New: empty 3 x 3 table in Edit Names mode.
  void NewGradebook();

  void AbbreviateStudents();
  void AbbreviateGrades();

 private:
  static constexpr int kFirstRecord = 2;
  // Reached from outside only through TableOf (gradebook_table.h); inline,
  // because the averages read every entry through it.
  friend CellTable& TableOf(Gradebook& book) { return book.table_; }
  friend const CellTable& TableOf(const Gradebook& book) { return book.table_; }

  CellTable table_;
  bool HasStudent(int student) const { return student >= 0 && student < StudentCount(); }
  bool HasGrade(int grade) const { return grade >= 0 && grade < GradeCount(); }
  // A new row or column after the last record (before a trailing blank one)
  // holding `name`; returns its place.
  int InsertNamedPlace(Axis axis, const std::string& name);
};

void CopyGrade(Grade& destination, const Grade& source);
void CopyGradeSettings(Grade& destination, const Grade& source);
void CopyStudent(Student& destination, const Student& source);

std::string MakeAbbreviation(const std::string& name);
char AbbreviationChar(int i);
