#pragma once

#include <cstdint>
#include <string>
#include <tuple>

// The records attached to the table: one Student per student row, one Grade
// per grade column, and the categories. Fields are stored (in the file) or
// computed (written by RefreshAverages only); the computations keep their
// working values to themselves.

struct Student {
  std::string Notes;
  std::string Name;  // cell (1, row) is the authority; refreshed before use
  std::string ID;
  int32_t UserOrder = 0;
  double Average = 0;  // computed, percent; 0 when not valid
  bool AverageValid = false;
  std::string Abbreviation;
  bool AbbreviationUnique = false;
};

struct Grade {
  double Weight = 1;
  double Points = 100;
  int32_t CategoryIndex = 0;
  std::string Notes;
  bool ExtraCredit = false;
  bool OmitClassAverage = false;
  bool Curve = false;
  double CurveAmount = 0;
  std::string Name;  // cell (column, 1) is the authority
  double Date = 0;   // whole days since 1970-01-01 (local calendar)
  int32_t UserOrder = 0;
  double ClassAverage = 0;  // computed, percent; 0 when not valid
  bool ClassAverageValid = false;
  std::string Abbreviation;
  bool AbbreviationUnique = false;
};

struct Category {
  std::string Name;
  double Percent = 0;
  bool DropLowest = false;
};

// The stored fields of the records, each list written once: every copy and
// comparison of stored values reads these, so a new stored field is added in
// one place and the computed ones (averages, abbreviations) never ride along.
template <typename S>
auto StudentFields(S& student) {
  return std::tie(student.Name, student.ID, student.Notes, student.UserOrder);
}
// What the options dialog edits for every grade.
template <typename G>
auto GradeSettingsFields(G& grade) {
  return std::tie(grade.Weight, grade.Points, grade.CategoryIndex, grade.ExtraCredit,
                  grade.OmitClassAverage, grade.Curve, grade.CurveAmount);
}
// Every stored field but the name, which the grid edits.
template <typename G>
auto GradeFieldsButName(G& grade) {
  return std::tuple_cat(GradeSettingsFields(grade),
                        std::tie(grade.Notes, grade.Date, grade.UserOrder));
}
template <typename G>
auto GradeFields(G& grade) {
  return std::tuple_cat(GradeFieldsButName(grade), std::tie(grade.Name));
}

// Today's date as whole days since 1970-01-01 in the local calendar.
double TodayAsDays();
