#include "gradebook.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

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
