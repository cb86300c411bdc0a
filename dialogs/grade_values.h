#pragma once

#include <string>
#include <vector>

#include "records.h"

// The values of the "All Grades" page: they belong to no one grade. The first
// three are program settings, PointsAreWeights is the gradebook's.
struct AllGradesValues {
  double DefaultPoints = 100;
  double DefaultWeight = 1;
  bool OmitZeros = true;
  bool PointsAreWeights = false;
};

// What the grade dialog shows and gives back: one grade's properties (its
// name included), the values for all grades, and the gradebook's category
// names in list order, which the dialog only shows (none hides the category
// field).
struct GradeValues {
  Grade Properties;
  AllGradesValues AllGrades;
  std::vector<std::string> CategoryNames;
};

// A fresh grade: the default points and weight of `allGrades`, today's date,
// no name, no notes, every flag off, category 0.
Grade NewGradeFromDefaults(const AllGradesValues& allGrades);
