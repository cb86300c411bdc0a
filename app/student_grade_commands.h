#pragma once

#include <QObject>

class TGradeDlg;
class TSDIAppForm;
class TStudentDlg;

// The commands on students and grades of the main window: New Student, New
// Grade, Student and Grade properties, Delete Student and Delete Grade. Made
// once with the window (a child of it); it owns the student and grade dialogs,
// connects the window's actions and enables them. The gradebook check reaches
// Student2Click and Grade2Click through the window:
// form.findChild<TStudentGradeCommands*>().
class TStudentGradeCommands : public QObject {
  Q_OBJECT

 public:
  explicit TStudentGradeCommands(TSDIAppForm& form);

  // New Student: the student dialog, then a new row at the current row.
  void Student3Click();
  // New Grade: the grade dialog, then a new column at the current column.
  void Grade4Click();
  // The properties of the current row's student, or New Student without one.
  void Student2Click();
  // The properties of the current column's grade, or New Grade without one.
  void Grade2Click();
  void DeleteStudent1Click();
  void DeleteGrade1Click();

  TStudentDlg* StudentDlg;
  TGradeDlg* GradeDlg;

 private:
  // Fills the grade dialog's page of values for all grades, and its
  // categories, from the gradebook and the settings.
  void PrepareGradeDlg();
  // Puts the values of that page into effect after OK.
  void ApplyAllGrades();

  TSDIAppForm& form_;
};
