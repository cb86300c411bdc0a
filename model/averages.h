#pragma once

#include <string>

class TGradebook;

// The text for cell (0, row): the student's average, "*"-marked when an entry
// is invalid, with "=" and the letter when ShowLetters is on.
std::string ComputeStudentAverage(TGradebook& book, int row);
// The text for cell (column, 0): the grade's class average.
std::string ComputeClassAverage(TGradebook& book, int column);
// Write cells (0, 1) and (1, 0): the means of the valid averages.
void UpdateStudentsAverage(TGradebook& book);
void UpdateGradesAverage(TGradebook& book);
// Each grade's share of the final average.
void ComputeShares(TGradebook& book);
// Recomputes every average cell of the table.
void RefreshAverages(TGradebook& book);
// After one entry (column, row) changed: that student, that grade, both means.
void RefreshAfterEdit(TGradebook& book, int column, int row);
