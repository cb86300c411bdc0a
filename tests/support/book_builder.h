#pragma once

// Gradebooks built for a test or a benchmark through the gradebook's own
// writers: students and grades counted from 0, as the face counts them,
// never by row or column.

#include <string>
#include <utility>
#include <vector>

#include "gradebook.h"

// Takes away the blank last column and row of Edit Names mode, as leaving
// it does; the names mode is the caller's.
inline void DropBlankColumnAndRow(Gradebook& book) {
  for (const Axis axis : {Axis::Students, Axis::Grades})
    book.SetPlaceCount(axis, book.PlaceCount(axis) - 1);
}

// A new gradebook in the given names mode, without students or grades.
inline void NewBook(Gradebook& book, bool editNames) {
  book.NewGradebook();
  if (editNames) return;
  book.SetNamesMode(false);
  DropBlankColumnAndRow(book);
}

// A new grade after the last, with the settings' defaults and today's date,
// first in the user's order where its column is.
inline Grade& AddGrade(Gradebook& book, const std::string& name, double points, double weight,
                       int category) {
  Grade& grade = book.AppendGrade(name);
  grade.Points = points;
  grade.Weight = weight;
  grade.CategoryIndex = category;
  grade.UserOrder = Gradebook::GradeColumn(book.GradeCount() - 1);
  return grade;
}

// Likewise a student.
inline Student& AddStudent(Gradebook& book, const std::string& name, const std::string& id = "",
                           const std::string& notes = "") {
  Student values;
  values.ID = id;
  values.Notes = notes;
  values.UserOrder = Gradebook::StudentRow(book.StudentCount());
  return book.AppendStudent(name, values);
}

// An average text as a file may hold it, whatever the entries say: a
// student's, or (student -1) the mean of the students' averages. The averages
// column and the names row lie just before the names column and the first
// student.
inline void SetStudentAverageText(Gradebook& book, int student, const std::string& text) {
  book.SetCellText(Gradebook::GradeColumn(-2), Gradebook::StudentRow(student), text);
}
inline void SetStudentsMeanText(Gradebook& book, const std::string& text) {
  SetStudentAverageText(book, -1, text);
}
// Likewise a grade's class average, or the mean of the class averages.
inline void SetClassAverageText(Gradebook& book, int grade, const std::string& text) {
  book.SetCellText(Gradebook::GradeColumn(grade), Gradebook::StudentRow(-2), text);
}
inline void SetGradesMeanText(Gradebook& book, const std::string& text) {
  SetClassAverageText(book, -1, text);
}

// Builds a gradebook in Edit Names mode (with its blank last row and column):
// grades named G1, G2 ..., students S1, S2 ..., one row of entries a student.
inline void FillBook(Gradebook& book, const std::vector<Grade>& grades,
                     const std::vector<std::vector<std::string>>& entries) {
  NewBook(book, true);
  for (size_t g = 0; g < grades.size(); ++g)
    book.AppendGrade("G" + std::to_string(g + 1), grades[g]);
  for (size_t s = 0; s < entries.size(); ++s) {
    book.AppendStudent("S" + std::to_string(s + 1));
    for (size_t g = 0; g < entries[s].size(); ++g)
      book.SetEntry(static_cast<int>(s), static_cast<int>(g), entries[s][g]);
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
