#pragma once

#include <string>
#include <vector>

class Gradebook;
struct Grade;

// What the reports read of a gradebook, never changing it. Students and grades
// are numbered from 0 in the order of the table.

int StudentCount(const Gradebook& book);
int GradeCount(const Gradebook& book);
const std::string& StudentNameText(const Gradebook& book, int student);
const std::string& StudentIdText(const Gradebook& book, int student);
// The student's average exactly as the grid shows it (with its letter when
// letters are shown).
const std::string& StudentAverageText(const Gradebook& book, int student);
const std::string& GradeNameText(const Gradebook& book, int grade);
// The grade's class average exactly as the grid shows it.
const std::string& ClassAverageText(const Gradebook& book, int grade);
// The entry exactly as typed (a note included, no curve added).
const std::string& EntryText(const Gradebook& book, int student, int grade);
const Grade& GradeRecord(const Gradebook& book, int grade);

// Each grade's share of the final mark and what the criteria report says of
// the categories.
struct ReportShares {
  double TotalPercent = 0;
  bool HasExtraCredit = false;
  std::vector<bool> UnequalWeights;  // by category
  std::vector<double> Shares;        // by grade, fractions of 1
};
ReportShares ComputeReportShares(const Gradebook& book);
