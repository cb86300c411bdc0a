#pragma once

#include <string>

class Gradebook;

// The text for cell (0, row): the student's average, "*"-marked when an entry
// is invalid, with "=" and the letter when ShowLetters is on.
std::string ComputeStudentAverage(Gradebook& book, int row);
// The text for cell (column, 0): the grade's class average.
std::string ComputeClassAverage(Gradebook& book, int column);
// Write cells (0, 1) and (1, 0): the means of the valid averages.
void UpdateStudentsAverage(Gradebook& book);
void UpdateGradesAverage(Gradebook& book);
// Each grade's share of the final average.
void ComputeShares(Gradebook& book);
// Recomputes every average cell of the table.
void RefreshAverages(Gradebook& book);
// After one entry (column, row) changed: that student, that grade, both means.
void RefreshAfterEdit(Gradebook& book, int column, int row);
