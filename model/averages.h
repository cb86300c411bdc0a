#pragma once

#include <optional>
#include <string>
#include <vector>

class Gradebook;

// The computations read a const gradebook and return what they found; they
// change nothing. RefreshAverages and RefreshAfterEdit are the only writers:
// they put the results into the average cells and the records' computed
// fields, where the gradebook's face (StudentAverage, ClassAverage, ...) reads
// them.

// One entry as an average read it.
struct EntryPercent {
  bool Counted = false;  // a number or a known letter that took part
  double Percent = 0;    // of the grade's points, curve included
};

// A category's totals over one student's entries.
struct CategoryTotals {
  double WeightSum = 0;
  double WeightedSum = 0;
  int Count = 0;
  int Lowest = -1;  // the grade of least percent in a drop-lowest category, or -1
};

struct StudentAverageResult {
  double Value = 0;  // percent; 0 when not valid
  bool Valid = false;
  bool InvalidEntry = false;
  // The average cell: "*" when an entry is invalid, the value, and "=" with
  // the letter when ShowLetters is on.
  std::string Text;
  std::vector<EntryPercent> Entries;       // per grade
  std::vector<CategoryTotals> Categories;  // per category slot (one when there are none)
  double TotalPercent = 0;                 // of the categories with entries
};

struct ClassAverageResult {
  double Value = 0;  // percent; 0 when not valid
  bool Valid = false;
  bool InvalidEntry = false;
  std::string Text;
  std::vector<EntryPercent> Entries;  // per student
};

// A category's part in the grades' shares.
struct CategoryShare {
  double WeightSum = 0;  // without the weight dropped
  int Count = 0;
  int Lowest = -1;  // the grade of least weight in a drop-lowest category, or -1
  bool UnequalWeights = false;
};

struct ShareResult {
  std::vector<double> Shares;  // per grade, fraction of 1
  std::vector<CategoryShare> Categories;
  double TotalPercent = 0;  // of all categories
  bool HasExtraCredit = false;
};

// `student` and `grade` count from 0, as the gradebook's face does.
StudentAverageResult ComputeStudentAverage(const Gradebook& book, int student);
ClassAverageResult ComputeClassAverage(const Gradebook& book, int grade);
// The means of the valid averages that RefreshAverages left; none unless
// there are two of them.
std::optional<double> ComputeStudentsMean(const Gradebook& book);
std::optional<double> ComputeGradesMean(const Gradebook& book);
// Each grade's share of the final average.
ShareResult ComputeShares(const Gradebook& book);

// Recomputes every average of the table and writes the results.
void RefreshAverages(Gradebook& book);
// After one entry (column, row) of the table changed: that student, that
// grade, both means.
void RefreshAfterEdit(Gradebook& book, int column, int row);
