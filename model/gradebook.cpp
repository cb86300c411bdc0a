/*
 * Keeps a class's students and grades in one cell table: students are rows and grades are columns,
 * with records from place 2 on. Row 0 and column 0 hold average texts, and row 1 and column 1 hold
 * names. Index-based accessors check the index, then map it through StudentRow or GradeColumn, and
 * return a shared empty text or nullptr when it is out of range. Place-based writers work on raw
 * rows and columns with fewer checks, for code that builds, moves or restores whole lines. The
 * category list and the short-label builder work beside the table.
 */
#include "gradebook.h"

#include <algorithm>

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include "averages.h"
#include "character_classes.h"
#include "gradebook_table.h"
#include "text_encoding.h"

// ---- CategoryList ----

CategoryList::CategoryList() {
  // With no categories, CategoryAt hands back this default, so grades fall back to a single
  // category at 100 percent.
  DefaultCategory.Percent = 100;
}

// Each category has its own heap block, so the returned reference stays valid when later Add calls
// grow the vector; only Delete or Clear frees it.
Category& CategoryList::Add(Category category) {
  items_.push_back(std::make_unique<Category>(std::move(category)));
  return *items_.back();
}

// An index outside the list is ignored.
void CategoryList::Delete(int i) {
  if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

void CategoryList::Clear() {
  items_.clear();
}

// Never fails: an empty list yields DefaultCategory, and an out-of-range index falls back to the
// first category (index 7 of three categories returns category 0).
Category& CategoryList::CategoryAt(int index) {
  if (items_.empty()) return DefaultCategory;
  if (index < 0 || index >= Count()) index = 0;
  return *items_[index];
}

const Category& CategoryList::CategoryAt(int index) const {
  if (items_.empty()) return DefaultCategory;
  if (index < 0 || index >= Count()) index = 0;
  return *items_[index];
}

// Counts the default category as one slot when the list is empty, matching what CategoryAt can
// return.
int CategoryList::CategorySlots() const {
  return items_.empty() ? 1 : Count();
}

// Only real categories are named; an empty list gives no names, not the default's.
void CategoryList::FillNames(std::vector<std::string>& names) const {
  names.clear();
  for (const auto& item : items_) names.push_back(item->Name);
}

// ---- Gradebook ----

namespace {
// Row 1 holds the grades' names, column 1 the students'.
constexpr int kNamesPlace = 1;
}  // namespace

// A new gradebook starts as the three by three table that NewGradebook builds.
Gradebook::Gradebook() {
  NewGradebook();
}

// The last column that can hold a grade is ColCount minus one, or minus two in name-editing mode,
// which keeps one more trailing column. It is never below 1, so loops from 2 run zero times; 5
// columns in edit mode give 3.
int Gradebook::LastGradeColumn() const {
  return std::max(1, table_.ColCount() - (EditNamesMode ? 2 : 1));
}

// The same rule applied to rows.
int Gradebook::LastStudentRow() const {
  return std::max(1, table_.RowCount() - (EditNamesMode ? 2 : 1));
}

const Student* Gradebook::StudentAt(int student) const {
  return HasStudent(student) ? StudentOf(StudentRow(student)) : nullptr;
}

const Grade* Gradebook::GradeAt(int grade) const {
  return HasGrade(grade) ? GradeOf(GradeColumn(grade)) : nullptr;
}

namespace {
// One shared empty text returned by reference for any out-of-range index, so callers never hold a
// reference to a temporary.
const std::string kNoText;
}  // namespace

const std::string& Gradebook::StudentName(int student) const {
  return HasStudent(student) ? table_.Cell(1, StudentRow(student)) : kNoText;
}

const std::string& Gradebook::GradeName(int grade) const {
  return HasGrade(grade) ? table_.Cell(GradeColumn(grade), 1) : kNoText;
}

const std::string& Gradebook::EntryText(int student, int grade) const {
  if (!HasStudent(student) || !HasGrade(grade)) return kNoText;
  return table_.Cell(GradeColumn(grade), StudentRow(student));
}

// Only a curved grade changes the shown text; otherwise the stored text is returned as typed.
std::string Gradebook::ShownEntryText(int student, int grade) const {
  const std::string& text = EntryText(student, grade);
  const Grade* record = GradeAt(grade);
  if (!record || !record->Curve) return text;
  return CurvedEntryText(text, record->Points, record->CurveAmount, LetterToNumber);
}

// An out-of-range student or grade reads as Blank and leaves value untouched.
EntryKind Gradebook::Entry(int student, int grade, double& value) const {
  if (!HasStudent(student) || !HasGrade(grade)) return EntryKind::Blank;
  return table_.Entry(GradeColumn(grade), StudentRow(student), value, LetterToNumber);
}

// The stored average is reported only while its record marks it valid.
std::optional<double> Gradebook::StudentAverage(int student) const {
  const Student* record = StudentAt(student);
  if (!record || !record->AverageValid) return std::nullopt;
  return record->Average;
}

std::optional<double> Gradebook::ClassAverage(int grade) const {
  const Grade* record = GradeAt(grade);
  if (!record || !record->ClassAverageValid) return std::nullopt;
  return record->ClassAverage;
}

// Column 0 of a student's row holds the shown text of that student's average.
const std::string& Gradebook::StudentAverageText(int student) const {
  return HasStudent(student) ? table_.Cell(0, StudentRow(student)) : kNoText;
}

// Row 0 of a grade's column holds the text of the grade's class average.
const std::string& Gradebook::ClassAverageText(int grade) const {
  return HasGrade(grade) ? table_.Cell(GradeColumn(grade), 0) : kNoText;
}

// Delegates to ComputeStudentsMean on each call rather than reading a stored value; GradesMean
// does the same.
std::optional<double> Gradebook::StudentsMean() const {
  return ComputeStudentsMean(*this);
}

std::optional<double> Gradebook::GradesMean() const {
  return ComputeGradesMean(*this);
}

// The mean of student averages is shown where column 0 meets the names row, and the mean of grade
// averages where row 0 meets the names column.
const std::string& Gradebook::StudentsMeanText() const {
  return table_.Cell(0, 1);
}

const std::string& Gradebook::GradesMeanText() const {
  return table_.Cell(1, 0);
}

// With PointsAreWeights set, a grade's points act as its weight and SetWeight leaves the stored
// Weight alone, so clearing the flag brings back the earlier weight.
double Gradebook::EffectiveWeight(const Grade& grade) const {
  return PointsAreWeights ? grade.Points : grade.Weight;
}

void Gradebook::SetWeight(Grade& grade, double weight) const {
  if (!PointsAreWeights) grade.Weight = weight;
}

// A fresh grade with the settings' default points and weight, dated today; it is not yet placed in
// the table.
std::unique_ptr<Grade> Gradebook::NewGrade() const {
  auto grade = std::make_unique<Grade>();
  grade->Points = Settings.DefaultPoints;
  grade->Weight = Settings.DefaultWeight;
  grade->Date = TodayAsDays();
  return grade;
}

// Changing the mode moves LastGradeColumn and LastStudentRow, so the category list's callback,
// when set, is told.
void Gradebook::SetNamesMode(bool edit) {
  EditNamesMode = edit;
  if (Categories.OnModeChange) Categories.OnModeChange();
}

void Gradebook::SetGradesInUserOrder(bool flag) {
  // When leaving user order, each grade's current column is stored as its UserOrder, so the grade
  // in column 4 gets 4. The flag changes only afterwards, because the test reads the old value.
  if (!flag && GradesInUserOrder && LastGradeColumn() >= 2) {
    for (int c = 2; c <= LastGradeColumn(); ++c)
      if (Grade* g = GradeOf(c)) g->UserOrder = c;
  }
  GradesInUserOrder = flag;
}

void Gradebook::SetStudentsInUserOrder(bool flag) {
  // The same snapshot for students, by row.
  if (!flag && StudentsInUserOrder && LastStudentRow() >= 2) {
    for (int r = 2; r <= LastStudentRow(); ++r)
      if (Student* s = StudentOf(r)) s->UserOrder = r;
  }
  StudentsInUserOrder = flag;
}

void Gradebook::ReorderStudents(const std::vector<int>& order) {
  // An order whose size differs from the student count is ignored; the table reorders rows
  // starting at the first student row.
  if (static_cast<int>(order.size()) != StudentCount()) return;
  table_.ReorderRows(StudentRow(0), order);
}

void Gradebook::ReorderGrades(const std::vector<int>& order) {
  if (static_cast<int>(order.size()) != GradeCount()) return;
  table_.ReorderColumns(GradeColumn(0), order);
}

void Gradebook::Reorder(Axis axis, const std::vector<int>& order) {
  if (axis == Axis::Students) {
    ReorderStudents(order);
  } else {
    ReorderGrades(order);
  }
}

bool Gradebook::InUserOrder(Axis axis) const {
  return axis == Axis::Students ? StudentsInUserOrder : GradesInUserOrder;
}

void Gradebook::SetInUserOrder(Axis axis, bool flag) {
  if (axis == Axis::Students) {
    SetStudentsInUserOrder(flag);
  } else {
    SetGradesInUserOrder(flag);
  }
}

// Sets the flag without the UserOrder snapshot that SetInUserOrder takes when turning user order
// off.
void Gradebook::RestoreInUserOrderFlag(Axis axis, bool flag) {
  (axis == Axis::Students ? StudentsInUserOrder : GradesInUserOrder) = flag;
}

std::vector<int32_t> Gradebook::UserOrders(Axis axis) const {
  // One place per student or grade; an index without a record keeps 0.
  std::vector<int32_t> places(Count(axis));
  for (int i = 0; i < Count(axis); ++i) {
    if (axis == Axis::Students) {
      if (const Student* student = StudentAt(i)) places[i] = student->UserOrder;
    } else if (const Grade* grade = GradeAt(i)) {
      places[i] = grade->UserOrder;
    }
  }
  return places;
}

void Gradebook::SetUserOrders(Axis axis, const std::vector<int32_t>& places) {
  // Entries past the current count, or at an index without a record, are skipped.
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    if (axis == Axis::Students) {
      if (Student* student = MutableStudentAt(i)) student->UserOrder = places[i];
    } else if (Grade* grade = MutableGradeAt(i)) {
      grade->UserOrder = places[i];
    }
  }
}

// ---- Writers by student and grade ----

int Gradebook::InsertNamedPlace(Axis axis, const std::string& name) {
  // Grows the axis by one line at its end, then moves that line to the place just after the last
  // record, ahead of any trailing line, and names it there. Returns that place.
  const int place = kFirstRecord + Count(axis);
  const int last = PlaceCount(axis);
  SetPlaceCount(axis, last + 1);
  MoveLine(axis, last, place);
  SetNameAt(axis, place, name);
  return place;
}

// The values are copied into a new record that the table then owns; the returned reference points
// into the table's record.
Student& Gradebook::AppendStudent(const std::string& name, const Student& values) {
  const int row = InsertNamedPlace(Axis::Students, name);
  auto student = std::make_unique<Student>();
  CopyStudent(*student, values);
  Student& record = *student;
  table_.SetStudent(row, std::move(student));
  return record;
}

Grade& Gradebook::AppendGrade(const std::string& name) {
  // The new grade takes NewGrade's defaults; the temporary record only supplies the values to
  // copy.
  std::unique_ptr<Grade> fresh = NewGrade();
  return AppendGrade(name, *fresh);
}

Grade& Gradebook::AppendGrade(const std::string& name, const Grade& values) {
  const int column = InsertNamedPlace(Axis::Grades, name);
  auto grade = std::make_unique<Grade>();
  CopyGrade(*grade, values);
  Grade& record = *grade;
  table_.SetGrade(column, std::move(grade));
  return record;
}

void Gradebook::SetStudentName(int student, std::string name) {
  // Out-of-range indices are ignored silently, as in SetGradeName and SetEntry.
  if (HasStudent(student)) table_.SetCell(kNamesPlace, StudentRow(student), std::move(name));
}

void Gradebook::SetGradeName(int grade, std::string name) {
  if (HasGrade(grade)) table_.SetCell(GradeColumn(grade), kNamesPlace, std::move(name));
}

void Gradebook::SetEntry(int student, int grade, std::string text) {
  if (HasStudent(student) && HasGrade(grade))
    table_.SetCell(GradeColumn(grade), StudentRow(student), std::move(text));
}

Student* Gradebook::MutableStudentAt(int student) {
  return HasStudent(student) ? StudentOf(StudentRow(student)) : nullptr;
}

Grade* Gradebook::MutableGradeAt(int grade) {
  return HasGrade(grade) ? GradeOf(GradeColumn(grade)) : nullptr;
}

// ---- Writers by place ----

int Gradebook::PlaceCount(Axis axis) const {
  // Counts every row or column, including averages, names and any trailing line, not only records.
  return axis == Axis::Students ? table_.RowCount() : table_.ColCount();
}

void Gradebook::SetPlaceCount(Axis axis, int count) {
  if (axis == Axis::Students) {
    table_.SetRowCount(count);
  } else {
    table_.SetColCount(count);
  }
}

bool Gradebook::IsNameCell(int col, int row) {
  // A name cell lies in the names row or column, across from a record place.
  return (col == kNamesPlace && IsRecordPlace(row)) || (row == kNamesPlace && IsRecordPlace(col));
}

void Gradebook::SetCellText(int col, int row, std::string text) {
  // Writes any cell, averages and names included, with no range check here.
  table_.SetCell(col, row, std::move(text));
}

Gradebook::CellAddress Gradebook::NameCell(Axis axis, int place) {
  return axis == Axis::Students ? CellAddress{kNamesPlace, place} : CellAddress{place, kNamesPlace};
}

const std::string& Gradebook::NameAt(Axis axis, int place) const {
  return axis == Axis::Students ? table_.Cell(kNamesPlace, place) : table_.Cell(place, kNamesPlace);
}

void Gradebook::SetNameAt(Axis axis, int place, std::string name) {
  if (axis == Axis::Students) {
    table_.SetCell(kNamesPlace, place, std::move(name));
  } else {
    table_.SetCell(place, kNamesPlace, std::move(name));
  }
}

bool Gradebook::HasRecordAt(Axis axis, int place) const {
  // True only when the table holds a record at that row or column.
  return axis == Axis::Students ? StudentOf(place) != nullptr : GradeOf(place) != nullptr;
}

void Gradebook::SetStudentOf(int row, std::unique_ptr<Student> student) {
  table_.SetStudent(row, std::move(student));
}

void Gradebook::SetGradeOf(int column, std::unique_ptr<Grade> grade) {
  table_.SetGrade(column, std::move(grade));
}

std::unique_ptr<Student> Gradebook::TakeStudentOf(int row) {
  return table_.TakeStudent(row);
}

std::unique_ptr<Grade> Gradebook::TakeGradeOf(int column) {
  return table_.TakeGrade(column);
}

void Gradebook::MoveLine(Axis axis, int from, int to) {
  if (axis == Axis::Students) {
    table_.MoveRow(from, to);
  } else {
    table_.MoveColumn(from, to);
  }
}

// Adds one line at the end and moves texts from line into it. Texts beyond the count across are
// dropped, and cells without a text keep what the grown table gave them. The record, possibly
// null, passes to the table. Returns the new place.
int Gradebook::AppendLine(Axis axis, TableLine line) {
  const int place = PlaceCount(axis);
  SetPlaceCount(axis, place + 1);
  const int across = PlaceCount(axis == Axis::Students ? Axis::Grades : Axis::Students);
  for (int i = 0; i < across && i < static_cast<int>(line.Texts.size()); ++i) {
    if (axis == Axis::Students) {
      table_.SetCell(i, place, std::move(line.Texts[i]));
    } else {
      table_.SetCell(place, i, std::move(line.Texts[i]));
    }
  }
  if (axis == Axis::Students) {
    table_.SetStudent(place, std::move(line.StudentRecord));
  } else {
    table_.SetGrade(place, std::move(line.GradeRecord));
  }
  return place;
}

// The inverse of AppendLine: copies every text across the last line, takes its record and shrinks
// the axis by one. An axis with no places gives an empty line.
TableLine Gradebook::TakeLastLine(Axis axis) {
  TableLine line;
  const int place = PlaceCount(axis) - 1;
  if (place < 0) return line;
  const int across = PlaceCount(axis == Axis::Students ? Axis::Grades : Axis::Students);
  line.Texts.resize(across);
  for (int i = 0; i < across; ++i)
    line.Texts[i] = axis == Axis::Students ? table_.Cell(i, place) : table_.Cell(place, i);
  if (axis == Axis::Students) {
    line.StudentRecord = table_.TakeStudent(place);
  } else {
    line.GradeRecord = table_.TakeGrade(place);
  }
  SetPlaceCount(axis, place);
  return line;
}

void Gradebook::FreeRecords() {
  // Each taken record is discarded and so destroyed, from place 2 up to the last record place.
  for (int r = 2; r <= LastStudentRow(); ++r) table_.TakeStudent(r);
  for (int c = 2; c <= LastGradeColumn(); ++c) table_.TakeGrade(c);
}

void Gradebook::ClearTable() {
  table_.Clear();
}

void Gradebook::NewGradebook() {
  // Records are freed while the old counts still bound the loops, before the table is cleared. The
  // result is a three by three table with the average corner and the name header in name-editing
  // mode, so LastStudentRow and LastGradeColumn are both 1.
  FreeRecords();
  Categories.Clear();
  ClearTable();
  Password.clear();
  Protection = PasswordKind::Encrypted;
  ClassName.clear();
  ClassNumber.clear();
  table_.SetColCount(3);
  table_.SetRowCount(3);
  table_.SetCell(0, 0, "Average");
  table_.SetCell(1, 1, "Name");
  SetNamesMode(true);
}

// ---- Records ----

void CopyGrade(Grade& destination, const Grade& source) {
  // Assigning through GradeFields copies that whole group of fields in one step; the settings and
  // student copies work the same way.
  GradeFields(destination) = GradeFields(source);
}

void CopyGradeSettings(Grade& destination, const Grade& source) {
  GradeSettingsFields(destination) = GradeSettingsFields(source);
}

void CopyStudent(Student& destination, const Student& source) {
  StudentFields(destination) = StudentFields(source);
}

// ---- Short labels ----

namespace {

// Bytes of the letter that starts `text` (a whole UTF-8 character with its
// combining marks): a label's first character is a whole letter, whatever
// the script of the name.
size_t FirstCharLength(const std::string& text) {
  return LetterLength(text, 0);
}

template <typename Record>
void Abbreviate(const std::vector<std::pair<Record*, const std::string*>>& records) {
  // AbbreviationChar gives a distinct character for each index from 0 to 58.
  constexpr int kCandidates = 59;
  constexpr int kPairs = kCandidates * kCandidates;
  std::unordered_set<std::string> taken;  // the labels of the unique records
  for (const auto& [record, name] : records) {
    record->Name = *name;
    record->Abbreviation = MakeAbbreviation(*name);
    // The first record with a label claims it; later records with the same label are marked not
    // unique and get a new label below.
    record->AbbreviationUnique = taken.insert(record->Abbreviation).second;
  }
  // Labels are only ever added to `taken`, so a candidate found taken stays
  // taken: each search goes on where the last one stopped (the second
  // characters per first character, the pairs for all), which finds the
  // label that trying every candidate from the first would, in linear time.
  std::unordered_map<std::string, int> nextSecond;
  int nextPair = 0;  // the pair (nextPair / kCandidates, nextPair % kCandidates)
  const auto pairLabel = [](int pair) {
    return std::string{AbbreviationChar(pair / kCandidates), AbbreviationChar(pair % kCandidates)};
  };
  for (const auto& entry : records) {
    Record* record = entry.first;
    if (record->AbbreviationUnique) continue;
    // A label of fewer than two characters gets the candidate appended.
    const std::string first = record->Abbreviation.substr(0, FirstCharLength(record->Abbreviation));
    // The cursor is kept per first character, so two duplicates starting with the same letter
    // continue one shared search.
    int& second = nextSecond[first];
    while (second < kCandidates && taken.count(first + AbbreviationChar(second))) ++second;
    if (second < kCandidates) {
      record->Abbreviation = first + AbbreviationChar(second);
    } else {
      while (nextPair < kPairs && taken.count(pairLabel(nextPair))) ++nextPair;
      // With every label taken the record keeps the last one tried.
      record->Abbreviation = pairLabel(std::min(nextPair, kPairs - 1));
    }
    // The fallback pair may itself be taken once every pair is, and then the record stays marked
    // not unique.
    record->AbbreviationUnique = !taken.count(record->Abbreviation);
    if (record->AbbreviationUnique) taken.insert(record->Abbreviation);
  }
}

}  // namespace

// Takes the first letter of the name plus the first letter of the next word, where a word begins
// with a letter or digit after any other character; combining marks are skipped. "Mary Ann" gives
// "MA" and "Quiz 3" gives "Q3", while a one-word name gives only its first letter.
std::string MakeAbbreviation(const std::string& name) {
  const size_t first = FirstCharLength(name);
  bool afterLetter = !name.empty() && IsLetterOrDigit(Utf8CharacterAt(name, 0).CodePoint);
  for (size_t at = first; at < name.size();) {
    const Utf8Character character = Utf8CharacterAt(name, at);
    // A combining mark is part of the letter before it, never a gap.
    if (IsCombiningMark(character.CodePoint)) {
      at += character.Length;
      continue;
    }
    const bool letter = IsLetterOrDigit(character.CodePoint);
    if (letter && !afterLetter)
      return name.substr(0, first) + name.substr(at, LetterLength(name, at));
    afterLetter = letter;
    at += character.Length;
  }
  return name.substr(0, first);
}

// Maps 0 to 24 to upper-case letters from A, 25 to 49 to lower-case letters from a, and 50 on to
// digits from 0; for example, 26 gives "b".
char AbbreviationChar(int i) {
  if (i < 25) return static_cast<char>('A' + i);
  if (i < 50) return static_cast<char>('a' + i - 25);
  return static_cast<char>('0' + i - 50);
}

void Gradebook::AbbreviateStudents() {
  std::vector<std::pair<Student*, const std::string*>> records;
  // Names come from column 1 of each record row; rows without a record are skipped.
  for (int r = 2; r <= LastStudentRow(); ++r)
    if (Student* s = StudentOf(r)) records.emplace_back(s, &table_.Cell(1, r));
  Abbreviate(records);
}

void Gradebook::AbbreviateGrades() {
  std::vector<std::pair<Grade*, const std::string*>> records;
  // Names come from row 1 of each record column; columns without a record are skipped.
  for (int c = 2; c <= LastGradeColumn(); ++c)
    if (Grade* g = GradeOf(c)) records.emplace_back(g, &table_.Cell(c, 1));
  Abbreviate(records);
}
