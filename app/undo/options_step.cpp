/*
 * Undo step for the options dialog: redo and undo pass the after or before snapshot to Apply,
 * which overwrites letter tables, flags, description, categories and per-grade settings, then
 * refreshes averages and sends signals.
 */
#include "options_step.h"

#include <algorithm>
#include <vector>

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

OptionsStep::OptionsStep(GradebookDocument& document, GradebookOptions before,
                         GradebookOptions after, QUndoCommand* parent)
    : UndoStep(document, tr("Options"), parent),
      before_(std::move(before)),
      after_(std::move(after)) {}

void OptionsStep::redo() {
  Apply(after_);
}

void OptionsStep::undo() {
  Apply(before_);
}

void OptionsStep::Apply(const GradebookOptions& values) {
  Gradebook& book = Book();
  book.LetterToNumber.AssignTable(values.LetterToNumber);
  book.NumberToLetter.AssignTable(values.NumberToLetter);
  // Compared before the assignment, so the signal at the end is sent only on a real switch.
  const bool lettersSwitched = book.ShowLetters != values.ShowLetters;
  book.ShowLetters = values.ShowLetters;
  book.PointsAreWeights = values.PointsAreWeights;
  book.Teacher = values.Teacher;
  book.ClassName = values.ClassName;
  book.ClassNumber = values.ClassNumber;
  // Cleared and refilled from the snapshot in its order, rather than merged with the current list.
  book.Categories.Clear();
  for (const Category& category : values.Categories) book.Categories.Add(category);
  std::vector<int> curveSwitched;
  // Only grades in both the book and the snapshot are touched; with 5 grades in the book and 4 in
  // the snapshot, the first 4 change.
  const int count = std::min(book.GradeCount(), static_cast<int>(values.Grades.size()));
  for (int i = 0; i < count; ++i) {
    const int col = Gradebook::GradeColumn(i);
    Grade* grade = book.GradeOf(col);
    if (!grade) continue;
    const bool curve = grade->Curve;
    CopyGrade(*grade, values.Grades[i]);
    grade->Name = book.NameAt(Axis::Grades, col);  // names are edited in the grid only
    // Compared per grade, so gradeChanged goes out only for columns whose curve flipped.
    if (grade->Curve != curve) curveSwitched.push_back(col);
  }
  RefreshAverages(book);
  for (int col : curveSwitched) emit document_.gradeChanged(col);
  emit document_.averagesChanged(-1, -1);
  if (lettersSwitched) emit document_.showLettersChanged(values.ShowLetters);
}
