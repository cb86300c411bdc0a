#pragma once

#include <QObject>

class GradeDialog;
class MainWindow;
class StudentDialog;

// The commands on students and grades of the main window: New Student, New
// Grade, Student and Grade properties, Delete Student and Delete Grade. Made
// once with the window (a child of it); it owns the student and grade dialogs,
// connects the window's actions and enables them. The gradebook check reaches
// OnStudentProperties and OnGradeProperties through the window:
// form.findChild<StudentGradeCommands*>().
class StudentGradeCommands : public QObject {
  Q_OBJECT

 public:
  explicit StudentGradeCommands(MainWindow& form);

  // New Student: the student dialog, then a new row at the current row.
  void OnNewStudent();
  // New Grade: the grade dialog, then a new column at the current column.
  void OnNewGrade();
  // The properties of the current row's student, or New Student without one.
  void OnStudentProperties();
  // The properties of the current column's grade, or New Grade without one.
  void OnGradeProperties();
  void OnDeleteStudent();
  void OnDeleteGrade();

  StudentDialog* StudentPropertiesDialog;
  GradeDialog* GradePropertiesDialog;

 private:
  // Fills the grade dialog's page of values for all grades, and its
  // categories, from the gradebook and the settings.
  void PrepareGradeDialog();
  // Puts the values of that page into effect after OK.
  void ApplyAllGrades();

  MainWindow& form_;
};
