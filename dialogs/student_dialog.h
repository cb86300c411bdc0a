#pragma once

#include <QDialog>

#include "records.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The student properties dialog: name, ID and notes of one student. The
// opener fills WorkingStudent (CopyStudent or ResetStudent) before every
// showing and copies it back after OK; Cancel writes nothing.
class StudentDialog : public QDialog {
  Q_OBJECT

 public:
  explicit StudentDialog(QWidget* parent = nullptr);

  Student WorkingStudent;

  // A fresh, empty student.
  void ResetStudent() { WorkingStudent = Student(); }

  // The control that takes the focus when the dialog shows: IDEdit for an
  // existing student, NameEdit for a new one.
  void SetActiveControl(QWidget* control) { activeControl_ = control; }

  void accept() override;

  QLineEdit* NameEdit;
  QLineEdit* IDEdit;
  QPlainTextEdit* NotesEdit;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;  // "&Help"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFields();
  void StoreFields();

  QWidget* activeControl_ = nullptr;
};
