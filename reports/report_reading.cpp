#include "report_reading.h"

#include "averages.h"
#include "gradebook.h"

// Students are table rows from 2, grades table columns from 2; rows 0 and 1
// hold the averages and names.
namespace {
constexpr int kFirst = 2;
}

int StudentCount(const Gradebook& book) {
  return std::max(0, book.LastStudentRow() - 1);
}

int GradeCount(const Gradebook& book) {
  return std::max(0, book.LastGradeColumn() - 1);
}

const std::string& StudentNameText(const Gradebook& book, int student) {
  return book.Table.Cell(1, student + kFirst);
}

const std::string& StudentIdText(const Gradebook& book, int student) {
  static const std::string kNone;
  const Student* record = book.StudentOf(student + kFirst);
  return record ? record->ID : kNone;
}

const std::string& StudentAverageText(const Gradebook& book, int student) {
  return book.Table.Cell(0, student + kFirst);
}

const std::string& GradeNameText(const Gradebook& book, int grade) {
  return book.Table.Cell(grade + kFirst, 1);
}

const std::string& ClassAverageText(const Gradebook& book, int grade) {
  return book.Table.Cell(grade + kFirst, 0);
}

const std::string& EntryText(const Gradebook& book, int student, int grade) {
  return book.Table.Cell(grade + kFirst, student + kFirst);
}

const Grade& GradeRecord(const Gradebook& book, int grade) {
  static const Grade kNone;
  const Grade* record = book.GradeOf(grade + kFirst);
  return record ? *record : kNone;
}

ReportShares ComputeReportShares(const Gradebook& book) {
  // ComputeShares leaves its results in the records' computed fields, which
  // hold nothing else; the shares are read back from them at once.
  auto& writable = const_cast<Gradebook&>(book);
  ComputeShares(writable);
  ReportShares shares;
  shares.TotalPercent = book.Categories.TotalPercent;
  shares.HasExtraCredit = book.Categories.HasExtraCredit;
  for (int i = 0; i < book.Categories.Count(); ++i)
    shares.UnequalWeights.push_back(book.Categories.Item(i).UnequalWeights);
  for (int g = 0; g < GradeCount(book); ++g) shares.Shares.push_back(GradeRecord(book, g).Share);
  return shares;
}
