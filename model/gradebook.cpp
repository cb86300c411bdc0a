#include "gradebook.h"

#include <algorithm>

#include <unordered_set>
#include <utility>
#include "averages.h"

// ---- CategoryList ----

CategoryList::CategoryList() {
  DefaultCategory.Percent = 100;
}

Category& CategoryList::Add(Category category) {
  items_.push_back(std::make_unique<Category>(std::move(category)));
  return *items_.back();
}

void CategoryList::Delete(int i) {
  if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

void CategoryList::Clear() {
  items_.clear();
}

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

int CategoryList::CategorySlots() const {
  return items_.empty() ? 1 : Count();
}

void CategoryList::FillNames(std::vector<std::string>& names) const {
  names.clear();
  for (const auto& item : items_) names.push_back(item->Name);
}

// ---- Gradebook ----

Gradebook::Gradebook() {
  NewGradebook();
}

int Gradebook::LastGradeColumn() const {
  return std::max(1, Table.ColCount() - (EditNamesMode ? 2 : 1));
}

int Gradebook::LastStudentRow() const {
  return std::max(1, Table.RowCount() - (EditNamesMode ? 2 : 1));
}

const Student* Gradebook::StudentAt(int student) const {
  return HasStudent(student) ? StudentOf(StudentRow(student)) : nullptr;
}

const Grade* Gradebook::GradeAt(int grade) const {
  return HasGrade(grade) ? GradeOf(GradeColumn(grade)) : nullptr;
}

namespace {
const std::string kNoText;
}  // namespace

const std::string& Gradebook::StudentName(int student) const {
  return HasStudent(student) ? Table.Cell(1, StudentRow(student)) : kNoText;
}

const std::string& Gradebook::GradeName(int grade) const {
  return HasGrade(grade) ? Table.Cell(GradeColumn(grade), 1) : kNoText;
}

const std::string& Gradebook::EntryText(int student, int grade) const {
  if (!HasStudent(student) || !HasGrade(grade)) return kNoText;
  return Table.Cell(GradeColumn(grade), StudentRow(student));
}

std::string Gradebook::ShownEntryText(int student, int grade) const {
  const std::string& text = EntryText(student, grade);
  const Grade* record = GradeAt(grade);
  if (!record || !record->Curve) return text;
  return CurvedEntryText(text, record->Points, record->CurveAmount, LetterToNumber);
}

EntryKind Gradebook::Entry(int student, int grade, double& value) const {
  if (!HasStudent(student) || !HasGrade(grade)) return EntryKind::Blank;
  return Table.Entry(GradeColumn(grade), StudentRow(student), value, LetterToNumber);
}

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

const std::string& Gradebook::StudentAverageText(int student) const {
  return HasStudent(student) ? Table.Cell(0, StudentRow(student)) : kNoText;
}

const std::string& Gradebook::ClassAverageText(int grade) const {
  return HasGrade(grade) ? Table.Cell(GradeColumn(grade), 0) : kNoText;
}

std::optional<double> Gradebook::StudentsMean() const {
  return ComputeStudentsMean(*this);
}

std::optional<double> Gradebook::GradesMean() const {
  return ComputeGradesMean(*this);
}

const std::string& Gradebook::StudentsMeanText() const {
  return Table.Cell(0, 1);
}

const std::string& Gradebook::GradesMeanText() const {
  return Table.Cell(1, 0);
}

double Gradebook::EffectiveWeight(const Grade& grade) const {
  return PointsAreWeights ? grade.Points : grade.Weight;
}

void Gradebook::SetWeight(Grade& grade, double weight) const {
  if (!PointsAreWeights) grade.Weight = weight;
}

std::unique_ptr<Grade> Gradebook::NewGrade() const {
  auto grade = std::make_unique<Grade>();
  grade->Points = Settings.DefaultPoints;
  grade->Weight = Settings.DefaultWeight;
  grade->Date = TodayAsDays();
  return grade;
}

void Gradebook::SetNamesMode(bool edit) {
  EditNamesMode = edit;
  if (Categories.OnModeChange) Categories.OnModeChange();
}

void Gradebook::SetGradesInUserOrder(bool flag) {
  if (!flag && GradesInUserOrder && LastGradeColumn() >= 2) {
    for (int c = 2; c <= LastGradeColumn(); ++c)
      if (Grade* g = GradeOf(c)) g->UserOrder = c;
  }
  GradesInUserOrder = flag;
}

void Gradebook::SetStudentsInUserOrder(bool flag) {
  if (!flag && StudentsInUserOrder && LastStudentRow() >= 2) {
    for (int r = 2; r <= LastStudentRow(); ++r)
      if (Student* s = StudentOf(r)) s->UserOrder = r;
  }
  StudentsInUserOrder = flag;
}

void Gradebook::ReorderStudents(const std::vector<int>& order) {
  if (static_cast<int>(order.size()) != StudentCount()) return;
  Table.ReorderRows(StudentRow(0), order);
}

void Gradebook::ReorderGrades(const std::vector<int>& order) {
  if (static_cast<int>(order.size()) != GradeCount()) return;
  Table.ReorderColumns(GradeColumn(0), order);
}

void Gradebook::FreeRecords() {
  for (int r = 2; r <= LastStudentRow(); ++r) Table.TakeStudent(r);
  for (int c = 2; c <= LastGradeColumn(); ++c) Table.TakeGrade(c);
}

void Gradebook::ClearTable() {
  Table.Clear();
}

void Gradebook::NewGradebook() {
  FreeRecords();
  Categories.Clear();
  ClearTable();
  Password.clear();
  ClassName.clear();
  ClassNumber.clear();
  Table.SetColCount(3);
  Table.SetRowCount(3);
  Table.SetCell(0, 0, "Average");
  Table.SetCell(1, 1, "Name");
  SetNamesMode(true);
}

// ---- Records ----

void CopyGrade(Grade& destination, const Grade& source) {
  CopyGradeSettings(destination, source);
  destination.Name = source.Name;
  destination.Notes = source.Notes;
  destination.UserOrder = source.UserOrder;
  destination.Date = source.Date;
}

void CopyGradeSettings(Grade& destination, const Grade& source) {
  destination.ExtraCredit = source.ExtraCredit;
  destination.Weight = source.Weight;
  destination.Points = source.Points;
  destination.CategoryIndex = source.CategoryIndex;
  destination.Curve = source.Curve;
  destination.CurveAmount = source.CurveAmount;
  destination.OmitClassAverage = source.OmitClassAverage;
}

void CopyStudent(Student& destination, const Student& source) {
  destination.Notes = source.Notes;
  destination.ID = source.ID;
  destination.Name = source.Name;
  destination.UserOrder = source.UserOrder;
}

// ---- Short labels ----

namespace {

bool IsAsciiAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Bytes of the UTF-8 character that starts `text`: a label's first
// character is a whole character, whatever the script of the name.
size_t FirstCharLength(const std::string& text) {
  if (text.empty()) return 0;
  size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

// The label with `candidate` as its second character; a label of fewer than
// two characters gets the candidate appended.
std::string WithSecond(const std::string& label, char candidate) {
  std::string result = label.substr(0, FirstCharLength(label));
  result += candidate;
  return result;
}

template <typename Record>
void Abbreviate(const std::vector<std::pair<Record*, const std::string*>>& records) {
  constexpr int kCandidates = 59;
  std::unordered_set<std::string> taken;  // the labels of the unique records
  for (const auto& [record, name] : records) {
    record->Name = *name;
    record->Abbreviation = MakeAbbreviation(*name);
    record->AbbreviationUnique = taken.insert(record->Abbreviation).second;
  }
  for (const auto& entry : records) {
    Record* record = entry.first;
    if (record->AbbreviationUnique) continue;
    const std::string original = record->Abbreviation;
    for (int i = 0; i < kCandidates && !record->AbbreviationUnique; ++i) {
      record->Abbreviation = WithSecond(original, AbbreviationChar(i));
      record->AbbreviationUnique = !taken.count(record->Abbreviation);
    }
    for (int i = 0; i < kCandidates && !record->AbbreviationUnique; ++i) {
      for (int j = 0; j < kCandidates && !record->AbbreviationUnique; ++j) {
        record->Abbreviation = {AbbreviationChar(i), AbbreviationChar(j)};
        record->AbbreviationUnique = !taken.count(record->Abbreviation);
      }
    }
    if (record->AbbreviationUnique) taken.insert(record->Abbreviation);
  }
}

}  // namespace

std::string MakeAbbreviation(const std::string& name) {
  const size_t first = FirstCharLength(name);
  std::string label = name.substr(0, first);
  for (size_t i = std::max<size_t>(first, 1); i < name.size(); ++i) {
    if (IsAsciiAlnum(name[i]) && !IsAsciiAlnum(name[i - 1])) {
      label += name[i];
      break;
    }
  }
  return label;
}

char AbbreviationChar(int i) {
  if (i < 25) return static_cast<char>('A' + i);
  if (i < 50) return static_cast<char>('a' + i - 25);
  return static_cast<char>('0' + i - 50);
}

void Gradebook::AbbreviateStudents() {
  std::vector<std::pair<Student*, const std::string*>> records;
  for (int r = 2; r <= LastStudentRow(); ++r)
    if (Student* s = StudentOf(r)) records.emplace_back(s, &Table.Cell(1, r));
  Abbreviate(records);
}

void Gradebook::AbbreviateGrades() {
  std::vector<std::pair<Grade*, const std::string*>> records;
  for (int c = 2; c <= LastGradeColumn(); ++c)
    if (Grade* g = GradeOf(c)) records.emplace_back(g, &Table.Cell(c, 1));
  Abbreviate(records);
}
