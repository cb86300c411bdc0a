/*
 * Builds the student properties dialog and carries one Student between it and its caller.
 * LoadFields keeps a copy of the student and fills the name, ID and notes fields. StoreFields
 * returns that copy with the three fields written over it. Notes go through notes_text, so notes
 * the user did not touch come back byte for byte. showEvent gives the focus to the field chosen at
 * LoadFields.
 */
#include "student_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "notes_text.h"

StudentDialog::StudentDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("StudentDialog");
  setWindowTitle(tr("Student Properties"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  SetHelpContext(this, HelpContext::StudentDialog);

  auto* nameLabel = new QLabel(tr("Name"), this);
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName("NameEdit");
  nameLabel->setBuddy(nameEdit_);
  SetHelpContext(nameEdit_, HelpContext::StudentName);
  auto* idLabel = new QLabel(tr("ID"), this);
  idEdit_ = new QLineEdit(this);
  idEdit_->setObjectName("IDEdit");
  idLabel->setBuddy(idEdit_);
  SetHelpContext(idEdit_, HelpContext::StudentId);
  // The notes label and the notes box both come from MakeNotesField.
  const NotesField notes = MakeNotesField(this);
  notesEdit_ = notes.Edit;

  const DialogButtons buttons = MakeDialogButtons(this, HelpContext::StudentDialog);

  auto* fields = new QGridLayout;
  fields->addWidget(nameLabel, 0, 0);
  fields->addWidget(nameEdit_, 0, 1);
  fields->addWidget(idLabel, 1, 0);
  fields->addWidget(idEdit_, 1, 1);
  fields->addWidget(notes.Label, 2, 0, Qt::AlignTop);
  fields->addWidget(notesEdit_, 2, 1);
  fields->setColumnMinimumWidth(1, 280);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons.Row);
  // The dialog keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StudentDialog::LoadFields(const Student& student, FirstField first) {
  loaded_ = student;
  firstField_ = first;
  nameEdit_->setText(QString::fromStdString(student.Name));
  idEdit_->setText(QString::fromStdString(student.ID));
  notesEdit_->setPlainText(notes_text::ForDisplay(student.Notes));
}

Student StudentDialog::StoreFields() const {
  Student student = loaded_;
  student.Name = nameEdit_->text().toStdString();
  student.ID = idEdit_->text().toStdString();
  // The shown text is compared against the loaded notes, so unedited notes keep their original
  // "\r\n" line breaks.
  student.Notes = notes_text::FromDisplay(notesEdit_->toPlainText(), loaded_.Notes);
  return student;
}

void StudentDialog::showEvent(QShowEvent* event) {
  // Only on programmatic shows, with the focus set before the base class handles the event.
  if (!event->spontaneous()) (firstField_ == FirstField::Id ? idEdit_ : nameEdit_)->setFocus();
  QDialog::showEvent(event);
}
