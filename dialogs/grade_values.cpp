/*
 * Builds a fresh grade from the All Grades defaults and today's date.
 */
#include "grade_values.h"

Grade NewGradeFromDefaults(const AllGradesValues& allGrades) {
  Grade grade;
  grade.Points = allGrades.DefaultPoints;
  grade.Weight = allGrades.DefaultWeight;
  grade.Date = TodayAsDays();
  return grade;
}
