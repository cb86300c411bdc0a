#pragma once

// Gradebooks built for a test or a benchmark: students and grades counted
// from 0, as the gradebook's face counts them, never by row or column.

#include <memory>
#include <string>
#include <vector>

#include "gradebook.h"

// Sizes the table for `grades` x `students` in the book's names mode (with
// the blank last column and row in Edit Names mode); no records yet.
inline void SizeBook(Gradebook& book, int grades, int students) {
  const int extra = book.EditNamesMode ? 3 : 2;
  book.Table.SetColCount(grades + extra);
  book.Table.SetRowCount(students + extra);
}

// Takes away the blank last column and row of Edit Names mode, as leaving
// it does; the names mode is the caller's.
inline void DropBlankColumnAndRow(Gradebook& book) {
  book.Table.SetColCount(book.Table.ColCount() - 1);
  book.Table.SetRowCount(book.Table.RowCount() - 1);
}

// A new gradebook in the given names mode, sized as SizeBook sizes it.
inline void ShapeBook(Gradebook& book, int grades, int students, bool editNames) {
  book.NewGradebook();
  book.SetNamesMode(editNames);
  SizeBook(book, grades, students);
}

// Puts `record` in as grade `grade` of a shaped book, named `name`.
inline Grade& PlaceGrade(Gradebook& book, int grade, const std::string& name,
                         std::unique_ptr<Grade> record) {
  const int column = Gradebook::GradeColumn(grade);
  Grade& placed = *record;
  book.Table.SetCell(column, Gradebook::StudentRow(-1), name);
  book.Table.SetGrade(column, std::move(record));
  return placed;
}

// Puts `record` in as student `student` of a shaped book, named `name`.
inline Student& PlaceStudent(Gradebook& book, int student, const std::string& name,
                             std::unique_ptr<Student> record) {
  const int row = Gradebook::StudentRow(student);
  Student& placed = *record;
  book.Table.SetCell(Gradebook::GradeColumn(-1), row, name);
  book.Table.SetStudent(row, std::move(record));
  return placed;
}

inline void SetEntry(Gradebook& book, int student, int grade, const std::string& text) {
  book.Table.SetCell(Gradebook::GradeColumn(grade), Gradebook::StudentRow(student), text);
}

// The names row and column lie just before the first student and grade.
inline void SetStudentName(Gradebook& book, int student, const std::string& name) {
  book.Table.SetCell(Gradebook::GradeColumn(-1), Gradebook::StudentRow(student), name);
}
inline void SetGradeName(Gradebook& book, int grade, const std::string& name) {
  book.Table.SetCell(Gradebook::GradeColumn(grade), Gradebook::StudentRow(-1), name);
}

// An average text as a file may hold it, whatever the entries say: a
// student's, or the mean of the students' averages.
inline void SetStudentAverageText(Gradebook& book, int student, const std::string& text) {
  book.Table.SetCell(Gradebook::GradeColumn(-2), Gradebook::StudentRow(student), text);
}
inline void SetStudentsMeanText(Gradebook& book, const std::string& text) {
  SetStudentAverageText(book, -1, text);
}
// Likewise a grade's class average, or the mean of the class averages.
inline void SetClassAverageText(Gradebook& book, int grade, const std::string& text) {
  book.Table.SetCell(Gradebook::GradeColumn(grade), Gradebook::StudentRow(-2), text);
}
inline void SetGradesMeanText(Gradebook& book, const std::string& text) {
  SetClassAverageText(book, -1, text);
}

// The records of a built book, to change one setting.
inline Grade& GradeRecord(Gradebook& book, int grade) {
  return *book.GradeOf(Gradebook::GradeColumn(grade));
}
inline Student& StudentRecord(Gradebook& book, int student) {
  return *book.StudentOf(Gradebook::StudentRow(student));
}

// A new grade with the settings' defaults and today's date, first in the
// user's order where its column is.
inline Grade& AddGrade(Gradebook& book, int grade, const std::string& name, double points,
                       double weight, int category) {
  auto record = book.NewGrade();
  record->Points = points;
  record->Weight = weight;
  record->CategoryIndex = category;
  record->UserOrder = Gradebook::GradeColumn(grade);
  return PlaceGrade(book, grade, name, std::move(record));
}

inline Student& AddStudent(Gradebook& book, int student, const std::string& name,
                           const std::string& id = "", const std::string& notes = "") {
  auto record = std::make_unique<Student>();
  record->ID = id;
  record->Notes = notes;
  record->UserOrder = Gradebook::StudentRow(student);
  return PlaceStudent(book, student, name, std::move(record));
}

// Builds a gradebook in Edit Names mode (with its blank last row and column):
// grades named G1, G2 ..., students S1, S2 ..., one row of entries a student.
inline void FillBook(Gradebook& book, const std::vector<Grade>& grades,
                     const std::vector<std::vector<std::string>>& entries) {
  ShapeBook(book, static_cast<int>(grades.size()), static_cast<int>(entries.size()), true);
  for (size_t g = 0; g < grades.size(); ++g)
    PlaceGrade(book, static_cast<int>(g), "G" + std::to_string(g + 1),
               std::make_unique<Grade>(grades[g]));
  for (size_t s = 0; s < entries.size(); ++s) {
    PlaceStudent(book, static_cast<int>(s), "S" + std::to_string(s + 1),
                 std::make_unique<Student>());
    for (size_t g = 0; g < entries[s].size(); ++g)
      SetEntry(book, static_cast<int>(s), static_cast<int>(g), entries[s][g]);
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
