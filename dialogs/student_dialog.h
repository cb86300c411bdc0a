#pragma once

#include <QDialog>

#include "records.h"

class QLineEdit;
class QPlainTextEdit;

// The student properties dialog: name, ID and notes of one student. The
// opener loads the student before every showing and, after OK, applies what
// StoreFields gives back; the dialog itself changes nothing.
class StudentDialog : public QDialog {
  Q_OBJECT

 public:
  // The field that takes the focus when the dialog shows.
  enum class FirstField { Name, Id };

  explicit StudentDialog(QWidget* parent = nullptr);

  // Fills the fields from `student`; the dialog keeps a copy, so that what the
  // user leaves alone (and every field it does not show) comes back exactly.
  // ID for an existing student, Name for a new one.
  void LoadFields(const Student& student, FirstField first = FirstField::Name);
  // The loaded student with the fields written into it.
  Student StoreFields() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Student loaded_;
  FirstField firstField_ = FirstField::Name;
  QLineEdit* nameEdit_;
  QLineEdit* idEdit_;
  QPlainTextEdit* notesEdit_;
};
