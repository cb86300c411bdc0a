#pragma once

// Gradebooks of every shape the averages meet, made from a seed: both names
// modes, no or several categories (some dropping their lowest, percents of 0
// or below), weights of 0 and below, 0 points, curves, extra credit, grades
// left out of the class average, categories outside the list, letters, notes,
// invalid and huge entries, and each of the flags and settings on and off.
// The same seed always gives the same book.

#include <cstdint>
#include <memory>
#include <string>

#include "book_builder.h"
#include "gradebook.h"
#include "seeded_random.h"

namespace varied {

inline std::string Entry(SeededRandom& random) {
  static const char* const kTexts[] = {
      "",     " 7",  "abs",   "x",    "A",       "b+",      "B late", "C", "F",
      "MIN",  "Z",   "-5",    "0",    "0.0",     "1e307",   "-1e307", ".", "1e-320",
      "12.5", "100", "99.99", "7 of", "3.14159", "1.5e306", "250",    "D", "+8"};
  const int kind = random.Below(20);
  if (kind < 13) return std::to_string(random.Below(101));
  if (kind < 15) return std::to_string(random.Below(21)) + "." + std::to_string(random.Below(100));
  return random.Pick(kTexts);
}

inline void MakeVariedGradebook(Gradebook& book, uint32_t seed) {
  SeededRandom random(seed);
  book.NewGradebook();
  const bool editNames = !random.OneIn(3);
  book.SetNamesMode(editNames);
  if (!editNames) DropBlankColumnAndRow(book);
  book.PointsAreWeights = random.OneIn(3);
  book.ShowLetters = random.OneIn(2);
  book.Settings.OmitZeros = !random.OneIn(3);

  book.LetterToNumber.Clear();
  book.LetterToNumber.Add("A", 95);
  book.LetterToNumber.Add("B+", 88);
  book.LetterToNumber.Add("B", 85);
  book.LetterToNumber.Add("C", 75);
  book.LetterToNumber.Add("D", random.OneIn(2) ? 65 : 0);
  book.LetterToNumber.Add("F", 50);
  book.LetterToNumber.Add("MIN", -20);
  book.NumberToLetter.Clear();
  if (!random.OneIn(4)) {
    book.NumberToLetter.Add("A", 90);
    book.NumberToLetter.Add("B", 80);
    book.NumberToLetter.Add("C", 70);
    if (random.OneIn(2)) book.NumberToLetter.Add("F", 0);
  }

  const int categories = random.Pick({0, 0, 1, 2, 3, 4});
  static const double kPercents[] = {10, 20, 25, 30, 40, 50, 0, 12.5, 100};
  for (int i = 0; i < categories; ++i) {
    Category category;
    category.Name = "C" + std::to_string(i);
    category.Percent = random.OneIn(12) ? -10 : random.Pick(kPercents);
    category.DropLowest = random.OneIn(2);
    book.Categories.Add(std::move(category));
  }

  const int grades = random.Below(9);
  const int students = random.Below(13);
  static const double kWeights[] = {1, 1, 1, 2, 0.5, 3, 0, -1};
  static const double kPoints[] = {100, 100, 50, 20, 10, 1, 0, 7.5};
  for (int g = 0; g < grades; ++g) {
    auto grade = book.NewGrade();
    grade->Weight = random.Pick(kWeights);
    grade->Points = random.Pick(kPoints);
    grade->CategoryIndex = random.OneIn(10) ? categories + random.Below(3) : random.Below(4);
    grade->ExtraCredit = random.OneIn(6);
    grade->OmitClassAverage = random.OneIn(8);
    grade->Curve = random.OneIn(4);
    if (grade->Curve) grade->CurveAmount = random.Pick({2.0, -3.0, 0.5, 0.0, 10.0});
    grade->UserOrder = Gradebook::GradeColumn(g);
    book.AppendGrade("G" + std::to_string(g + 1), *grade);
  }
  for (int s = 0; s < students; ++s) {
    Student student;
    student.UserOrder = Gradebook::StudentRow(s);
    book.AppendStudent("S" + std::to_string(s + 1), student);
    for (int g = 0; g < grades; ++g) book.SetEntry(s, g, Entry(random));
  }
}

}  // namespace varied
