/*
 * Wires each sort menu item to a sort through the document and mirrors the document's current
 * orders as check marks. The position in each array equals the enum value. So item i sorts by
 * order i, and it is checked exactly when the document reports order i. sortOrderChanged refreshes
 * the checks whenever the order changes by any other path.
 */
#include "sort_commands.h"

#include <QAction>

#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"

SortCommands::SortCommands(GradebookDocument& document, GradeGridController& grid,
                           const MainActions& actions, QObject* parent)
    : QObject(parent),
      document_(document),
      grid_(grid),
      studentItems_{actions.SortStudentsByUserInput, actions.SortStudentsByName,
                    actions.SortStudentsByAverage, actions.SortStudentsById,
                    actions.SortStudentsByLastName},
      gradeItems_{actions.SortGradesByUserInput, actions.SortGradesByName, actions.SortGradesByDate,
                  actions.SortGradesByCategory} {
  setObjectName(QStringLiteral("SortCommands"));
  // 5 and 4 are the lengths of studentItems_ and gradeItems_, and the lambdas cast the index
  // straight to the order enum.
  for (int i = 0; i < 5; ++i) {
    connect(studentItems_[i], &QAction::triggered, this,
            [this, i] { OnSortStudents(static_cast<StudentOrder>(i)); });
    studentItems_[i]->setEnabled(true);
  }
  for (int i = 0; i < 4; ++i) {
    connect(gradeItems_[i], &QAction::triggered, this,
            [this, i] { OnSortGrades(static_cast<GradeOrder>(i)); });
    gradeItems_[i]->setEnabled(true);
  }
  connect(&document_, &GradebookDocument::sortOrderChanged, this, &SortCommands::ShowSortOrder);
  ShowSortOrder();
}

void SortCommands::OnSortStudents(StudentOrder order) {
  // The cell being edited is committed first, so its value is part of the gradebook that gets
  // sorted.
  grid_.CommitCurrentCell();
  document_.Sort(order);
  // A click on the checked item of the submenu unchecks it; the order stands.
  ShowSortOrder();
}

void SortCommands::OnSortGrades(GradeOrder order) {
  grid_.CommitCurrentCell();
  document_.Sort(order);
  // Called even when the order did not change, for the same unchecking reason as with students.
  ShowSortOrder();
}

void SortCommands::ShowSortOrder() {
  const std::optional<StudentOrder> students = document_.StudentSortOrder();
  // An empty optional leaves every item of that submenu unchecked.
  const std::optional<GradeOrder> grades = document_.GradeSortOrder();
  for (int i = 0; i < 5; ++i)
    studentItems_[i]->setChecked(students && static_cast<int>(*students) == i);
  for (int i = 0; i < 4; ++i) gradeItems_[i]->setChecked(grades && static_cast<int>(*grades) == i);
}
