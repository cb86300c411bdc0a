/*
 * Builds a reproducible gradebook of a given number of students and grades for the benchmarks.
 * MakeBenchGradebook resets the book and sets ten letter values, five letter cutoffs and six
 * categories. It then sizes the table once and creates every grade and student record with its
 * name. Last, it fills each entry from a generator seeded by the two counts, so the same sizes
 * always give the same entries.
 */
#include "bench_data.h"

#include <cstdint>
#include <memory>
#include <string>

#include "entries.h"
#include "gradebook.h"
#include "seeded_random.h"

namespace {

// kLetters and kLetterValues pair by index, so both must keep ten items; the code indexes them up
// to 9.
const char* const kLetters[] = {"A", "A-", "B+", "B", "B-", "C+", "C", "C-", "D", "F"};
const double kLetterValues[] = {95, 91, 88, 85, 81, 78, 75, 71, 65, 50};

std::string Entry(SeededRandom& random, double points) {
  // kind picks the entry's form by its range out of 100: 62 give whole points, 8 give points with
  // one decimal, 10 give a letter, 12 give an empty entry, 3 give "abs" or "?", and 5 give points
  // with trailing text.
  const int kind = random.Below(100);
  // earned is drawn for every entry, even one that ends up a letter or empty, so each entry uses
  // the generator the same way up to this point.
  const int earned = random.Below(static_cast<int>(points) + 1);
  if (kind < 62) return std::to_string(earned);
  if (kind < 70) return std::to_string(earned) + "." + std::to_string(random.Below(10));
  if (kind < 80) return kLetters[random.Below(10)];
  if (kind < 92) return {};
  if (kind < 95) return random.Below(2) ? "abs" : "?";
  return std::to_string(earned) + " handed in late";
}

}  // namespace

void MakeBenchGradebook(Gradebook& book, int students, int grades) {
  book.NewGradebook();
  book.PointsAreWeights = false;
  book.ShowLetters = true;
  book.LetterToNumber.Clear();
  for (int i = 0; i < 10; ++i) book.LetterToNumber.Add(kLetters[i], kLetterValues[i]);
  book.LetterToNumber.SortByLetter();
  book.NumberToLetter.Clear();
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("B", 80);
  book.NumberToLetter.Add("C", 70);
  book.NumberToLetter.Add("D", 60);
  book.NumberToLetter.Add("F", 0);

  const struct {
    const char* name;
    double percent;
    bool dropLowest;
  } categories[] = {{"Tests", 30, false},    {"Quizzes", 15, true}, {"Homework", 20, true},
                    {"Projects", 20, false}, {"Labs", 10, false},   {"Participation", 5, false}};
  for (const auto& c : categories) book.Categories.Add(Category{c.name, c.percent, c.dropLowest});

  // Edit Names mode, sized once as a file read sizes it (appending one student
  // at a time would move the blank row 2,000 times): one blank column and one
  // blank row after the last.
  book.SetPlaceCount(Axis::Grades, Gradebook::GradeColumn(grades) + 1);
  book.SetPlaceCount(Axis::Students, Gradebook::StudentRow(students) + 1);
  const double pointChoices[] = {100, 50, 20, 10};
  for (int g = 0; g < grades; ++g) {
    const int column = Gradebook::GradeColumn(g);
    auto grade = book.NewGrade();
    grade->Name = "Grade " + std::to_string(g + 1);
    // Categories cycle through the six above and points cycle through 100, 50, 20 and 10. Every
    // fifth grade, starting with the first, weighs 2. Grades 17, 34 and so on give extra credit,
    // and grades 6, 17, 28 and so on are curved by 2, so grade 17 is both.
    grade->CategoryIndex = g % 6;
    grade->Points = pointChoices[g % 4];
    grade->Weight = (g % 5 == 0) ? 2 : 1;
    grade->ExtraCredit = g % 17 == 16;
    grade->Curve = g % 11 == 5;
    grade->CurveAmount = grade->Curve ? 2 : 0;
    // UserOrder starts at the record's own column, so the user's order matches the layout as it is
    // built.
    grade->UserOrder = column;
    book.SetNameAt(Axis::Grades, column, grade->Name);
    book.SetGradeOf(column, std::move(grade));
  }
  for (int s = 0; s < students; ++s) {
    const int row = Gradebook::StudentRow(s);
    auto student = std::make_unique<Student>();
    student->Name = "Student " + std::to_string(s + 1);
    student->ID = std::to_string(100000 + s);
    // Likewise, each student's user order is its own row.
    student->UserOrder = row;
    book.SetNameAt(Axis::Students, row, student->Name);
    book.SetStudentOf(row, std::move(student));
  }
  // The seed mixes both counts: 2,000 students and 40 grades give 2000 × 100003 + 40 = 200006040.
  SeededRandom random(static_cast<uint64_t>(students) * 100003 + static_cast<uint64_t>(grades));
  for (int s = 0; s < students; ++s)
    for (int g = 0; g < grades; ++g) book.SetEntry(s, g, Entry(random, book.GradeAt(g)->Points));
}
