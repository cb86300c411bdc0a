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
  SetHelpContext(this, 670);

  auto* nameLabel = new QLabel(tr("Name"), this);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("NameEdit");
  nameLabel->setBuddy(NameEdit);
  SetHelpContext(NameEdit, 673);
  auto* idLabel = new QLabel(tr("ID"), this);
  IDEdit = new QLineEdit(this);
  IDEdit->setObjectName("IDEdit");
  idLabel->setBuddy(IDEdit);
  SetHelpContext(IDEdit, 671);
  const NotesField notes = MakeNotesField(this);
  NotesEdit = notes.Edit;

  const DialogButtons buttons = MakeDialogButtons(this, 670);
  OkButton = buttons.Ok;
  CancelButton = buttons.Cancel;
  HelpButton = buttons.Help;

  auto* fields = new QGridLayout;
  fields->addWidget(nameLabel, 0, 0);
  fields->addWidget(NameEdit, 0, 1);
  fields->addWidget(idLabel, 1, 0);
  fields->addWidget(IDEdit, 1, 1);
  fields->addWidget(notes.Label, 2, 0, Qt::AlignTop);
  fields->addWidget(NotesEdit, 2, 1);
  fields->setColumnMinimumWidth(1, 280);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StudentDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) LoadFields();
  QDialog::showEvent(event);
}

void StudentDialog::LoadFields() {
  NameEdit->setText(QString::fromStdString(WorkingStudent.Name));
  IDEdit->setText(QString::fromStdString(WorkingStudent.ID));
  NotesEdit->setPlainText(notes_text::ForDisplay(WorkingStudent.Notes));
  (activeControl_ ? activeControl_ : NameEdit)->setFocus();
}

void StudentDialog::accept() {
  StoreFields();
  QDialog::accept();
}

void StudentDialog::StoreFields() {
  WorkingStudent.Name = NameEdit->text().toStdString();
  WorkingStudent.ID = IDEdit->text().toStdString();
  WorkingStudent.Notes = notes_text::FromDisplay(NotesEdit->toPlainText(), WorkingStudent.Notes);
}
