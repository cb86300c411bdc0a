#pragma once

#include <string>
#include <vector>

#include "chart_items.h"

class Gradebook;
class LetterTable;

// What the chart window charts: the grades or the students, all of them
// (item 0) or one (item i, the i-th grade or student from 1).
enum class ChartDataType { Grade = 0, Student = 1 };

struct ChartChoice {
  ChartDataType Type = ChartDataType::Grade;
  int Item = 0;
};

// The values of a choice, each with the short label of its student or grade,
// in table order. For all grades: each class average; for one grade: each
// student's valid entry as a percentage (curve included); for all students:
// each valid average; for one student: each valid entry of a grade that
// counts for the student (weight above 0). A grade that is extra credit or
// has no class average gives no values: it has no class results.
struct ChartData {
  ChartItems Items;
  bool ItemsAreGrades = false;  // the labels are grades' (else students')
};

// The averages the choice needs are computed anew, so no value is left over
// from an earlier computation. The labels are the records' short labels.
ChartData CollectChartData(const Gradebook& book, const ChartChoice& choice);

// Makes the short labels of every student and grade anew: once each time the
// chart window opens (for 2,000 students it takes far longer than a chart).
void MakeShortLabels(Gradebook& book);

// The names offered for the choice, in table order.
std::vector<std::string> GradeNames(const Gradebook& book);
std::vector<std::string> StudentNames(const Gradebook& book);

// The full name of the grade or student with this short label; empty when
// none has it.
std::string NameForLabel(const Gradebook& book, bool itemsAreGrades, const std::string& label);

// The number-to-letter table as histogram ranges: letter and lowest value.
ChartItems LetterRanges(const LetterTable& numberToLetter);
