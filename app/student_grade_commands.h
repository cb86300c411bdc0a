#pragma once

#include <QObject>

#include "grade_values.h"

class GradeDialog;
class GradebookDocument;
class GradeGridController;
class QWidget;
class StudentDialog;
struct MainActions;

// The commands on students and grades: New Student, New Grade, Student and
// Grade properties, Delete Student and Delete Grade. It owns the student and
// grade dialogs, connects the actions it serves and enables them; the
// changes go through the document, and the current cell comes from the grid.
class StudentGradeCommands : public QObject {
  Q_OBJECT

 public:
  StudentGradeCommands(GradebookDocument& document, GradeGridController& grid,
                       const MainActions& actions, QWidget* parent);

  // New Student: the student dialog, then a new row at the current row.
  void OnNewStudent();
  // New Grade: the grade dialog, then a new column at the current column.
  void OnNewGrade();
  // The properties of the current row's student, or New Student without one.
  void OnStudentProperties();
  // The properties of the current column's grade, or New Grade without one.
  void OnGradeProperties();
  // The properties of the student at table row `row`, or of the grade at
  // column `col`; New Student or New Grade where there is none. The student's
  // dialog opens with the cursor in the ID, or in the name with `atName`.
  void EditStudent(int row, bool atName = false);
  void EditGrade(int col);
  void OnDeleteStudent();
  void OnDeleteGrade();

  // The dialogs, each made the first time it is needed: the start does not
  // wait for them.
  StudentDialog& StudentDialogMade();
  GradeDialog& GradeDialogMade();

 private:
  // What the grade dialog shows for `grade`: the values for all grades and
  // the category names come from the gradebook and the settings.
  GradeValues GradeValuesFor(const Grade& grade) const;

  GradebookDocument& document_;
  GradeGridController& grid_;
  QWidget* parent_;
  StudentDialog* studentDialog_ = nullptr;
  GradeDialog* gradeDialog_ = nullptr;
};
