/*
 * Builds the fixed option values of the options dialog tests from two small factories, one for
 * categories and one for grades.
 */
#include "options_sample.h"

#include <QString>

Category MakeCategory(const char* name, double percent, bool dropLowest) {
  Category category;
  category.Name = name;
  category.Percent = percent;
  category.DropLowest = dropLowest;
  return category;
}

Grade MakeGrade(const char* name, int category, double points, double weight) {
  Grade grade;
  grade.Name = name;
  // `category` is an index into the category list; in SampleOptions, 0 is Tests, 1 is Homework and
  // 2 is Quizzes.
  grade.CategoryIndex = category;
  grade.Points = points;
  grade.Weight = weight;
  return grade;
}

OptionsValues SampleOptions() {
  OptionsValues values;
  // The percents add up to 100: 50 + 33.333 + 16.667.
  values.Categories = {MakeCategory("Tests", 50, false), MakeCategory("Homework", 33.333, true),
                       MakeCategory("Quizzes", 16.667, false)};
  // The 1234 points, the 0.1234 weight and the percents above have more significant digits than
  // the boxes show.
  values.Grades = {MakeGrade("Test 1", 0, 1234, 0.1234), MakeGrade("Essay", 1, 20, 2),
                   MakeGrade("Quiz 1", 2, 10, 1), MakeGrade("Quiz 2", 2, 12, 1.5)};
  // Index 3 is "Quiz 2", the last of the four grades.
  values.CurrentGrade = 3;
  values.LetterToNumber.Add("A", 95);
  values.LetterToNumber.Add("B", 85);
  values.NumberToLetter.Add("A", 90);
  values.NumberToLetter.Add("B", 80);
  values.Teacher = "Ms Reyes";
  values.ClassName = "Biology";
  values.ClassNumber = "B-2";
  values.Display.Font = QFont(QStringLiteral("Liberation Sans"), 10);
  return values;
}
