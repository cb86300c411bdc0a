/*
 * Free functions that give reports a read-only view of a Gradebook, mostly by forwarding one call
 * each. StudentIdText and GradeRecord return a function-local static empty value when the index
 * has no record, so callers always receive a valid reference. ComputeReportShares cuts the result
 * of ComputeShares down to the parts the reports print.
 */
#include "report_reading.h"

#include <utility>

#include "averages.h"
#include "gradebook.h"

int StudentCount(const Gradebook& book) {
  return book.StudentCount();
}

int GradeCount(const Gradebook& book) {
  return book.GradeCount();
}

const std::string& StudentNameText(const Gradebook& book, int student) {
  return book.StudentName(student);
}

const std::string& StudentIdText(const Gradebook& book, int student) {
  // Static so the returned reference outlives the call; an index without a student reads as an
  // empty ID.
  static const std::string kNone;
  const Student* record = book.StudentAt(student);
  return record ? record->ID : kNone;
}

const std::string& StudentAverageText(const Gradebook& book, int student) {
  return book.StudentAverageText(student);
}

const std::string& GradeNameText(const Gradebook& book, int grade) {
  return book.GradeName(grade);
}

const std::string& ClassAverageText(const Gradebook& book, int grade) {
  return book.ClassAverageText(grade);
}

const std::string& EntryText(const Gradebook& book, int student, int grade) {
  return book.EntryText(student, grade);
}

const Grade& GradeRecord(const Gradebook& book, int grade) {
  // A default-constructed Grade stands for an index with no grade, for the same reason as the
  // static empty ID.
  static const Grade kNone;
  const Grade* record = book.GradeAt(grade);
  return record ? *record : kNone;
}

ReportShares ComputeReportShares(const Gradebook& book) {
  ShareResult result = ComputeShares(book);
  ReportShares shares;
  shares.TotalPercent = result.TotalPercent;
  shares.HasExtraCredit = result.HasExtraCredit;
  // One flag per category of the book, in the book's category order.
  for (int i = 0; i < book.Categories.Count(); ++i)
    shares.UnequalWeights.push_back(result.Categories[static_cast<size_t>(i)].UnequalWeights);
  // Moved last, since result is not read afterwards.
  shares.Shares = std::move(result.Shares);
  return shares;
}
