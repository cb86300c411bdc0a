/*
 * Helpers that build a gradebook straight through its table. FillBook resets the book, writes
 * grade names "G1", "G2", … along row 1 and student names "S1", … down column 1, and puts entries
 * from column 2 and row 2 on. MakeCategory and G give short literals for categories and grades.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gradebook.h"
#include "gradebook_table.h"

// Builds a gradebook in Edit Names mode (with its blank last row and column):
// one column per grade, one row of entries per student.
inline void FillBook(Gradebook& book, const std::vector<Grade>& grades,
                     const std::vector<std::vector<std::string>>& entries) {
  book.NewGradebook();
  // Plus 3 covers columns 0 and 1 before the first grade and one blank column after the last; rows
  // are sized the same way.
  TableOf(book).SetColCount(static_cast<int>(grades.size()) + 3);
  TableOf(book).SetRowCount(static_cast<int>(entries.size()) + 3);
  for (size_t g = 0; g < grades.size(); ++g) {
    const int column = static_cast<int>(g) + 2;
    TableOf(book).SetCell(column, 1, "G" + std::to_string(g + 1));
    TableOf(book).SetGrade(column, std::make_unique<Grade>(grades[g]));
  }
  for (size_t s = 0; s < entries.size(); ++s) {
    const int row = static_cast<int>(s) + 2;
    TableOf(book).SetCell(1, row, "S" + std::to_string(s + 1));
    TableOf(book).SetStudent(row, std::make_unique<Student>());
    for (size_t g = 0; g < entries[s].size(); ++g)
      TableOf(book).SetCell(static_cast<int>(g) + 2, row, entries[s][g]);
  }
}

inline Category MakeCategory(std::string name, double percent, bool dropLowest = false) {
  Category category;
  category.Name = std::move(name);
  category.Percent = percent;
  category.DropLowest = dropLowest;
  return category;
}

// A grade's settings for a test, written with designated initializers.
struct G {
  double Weight = 1;
  double Points = 100;
  int CategoryIndex = 0;
  bool ExtraCredit = false;
  bool OmitClassAverage = false;
  bool Curve = false;
  double CurveAmount = 0;

  // This lets G literals stand where a Grade is expected, as in the vectors passed to FillBook,
  // with each listed field copied over.
  operator Grade() const {
    Grade grade;
    grade.Weight = Weight;
    grade.Points = Points;
    grade.CategoryIndex = CategoryIndex;
    grade.ExtraCredit = ExtraCredit;
    grade.OmitClassAverage = OmitClassAverage;
    grade.Curve = Curve;
    grade.CurveAmount = CurveAmount;
    return grade;
  }
};
