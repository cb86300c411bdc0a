/*
 * Builds another student properties dialog whose state lives in the public WorkingStudent. Each
 * programmatic showing copies WorkingStudent into the name, ID and notes fields, and accepting
 * copies the fields back into it. Help topics are passed as plain ints, and the OK, Cancel and
 * Help buttons are connected by hand.
 */
#include "student_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "help.h"
#include "notes_text.h"

TStudentDlg::TStudentDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("StudentDlg");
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
  auto* notesLabel = new QLabel(tr("Notes"), this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // Tab moves the focus out of the notes box instead of typing a tab character.
  Memo1->setTabChangesFocus(true);
  notesLabel->setBuddy(Memo1);
  SetHelpContext(Memo1, 672);

  OKBtn = new QPushButton(tr("&OK"), this);
  OKBtn->setObjectName("OKBtn");
  // As the default button, OK is what Enter in a line edit triggers.
  OKBtn->setDefault(true);
  SetHelpContext(OKBtn, 47);
  CancelBtn = new QPushButton(tr("&Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  SetHelpContext(CancelBtn, 48);
  Button1 = new QPushButton(tr("&Help"), this);
  Button1->setObjectName("Button1");
  SetHelpContext(Button1, 49);

  auto* fields = new QGridLayout;
  fields->addWidget(nameLabel, 0, 0);
  fields->addWidget(NameEdit, 0, 1);
  fields->addWidget(idLabel, 1, 0);
  fields->addWidget(IDEdit, 1, 1);
  fields->addWidget(notesLabel, 2, 0, Qt::AlignTop);
  fields->addWidget(Memo1, 2, 1);
  fields->setColumnMinimumWidth(1, 280);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &TStudentDlg::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &TStudentDlg::reject);
  // Help opens the same topic as the dialog itself.
  connect(Button1, &QPushButton::clicked, this, [] { ShowHelpContext(670); });
}

void TStudentDlg::showEvent(QShowEvent* event) {
  // The fields are refilled from WorkingStudent on every programmatic show, so edits from a
  // cancelled showing are discarded.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

// Fills the fields from WorkingStudent, then gives the focus to activeControl_ when it is set and
// to the name field otherwise.
void TStudentDlg::FormShow() {
  NameEdit->setText(QString::fromStdString(WorkingStudent.Name));
  IDEdit->setText(QString::fromStdString(WorkingStudent.ID));
  Memo1->setPlainText(notes_text::ForDisplay(WorkingStudent.Notes));
  (activeControl_ ? activeControl_ : NameEdit)->setFocus();
}

void TStudentDlg::accept() {
  // The fields are written into WorkingStudent before the dialog closes, so the result is already
  // in place when the dialog returns.
  OKBtnClick();
  QDialog::accept();
}

void TStudentDlg::OKBtnClick() {
  WorkingStudent.Name = NameEdit->text().toStdString();
  WorkingStudent.ID = IDEdit->text().toStdString();
  // The right-hand side is evaluated before the assignment, so FromDisplay compares against the
  // notes as loaded and keeps their "\r\n" line breaks.
  WorkingStudent.Notes = notes_text::FromDisplay(Memo1->toPlainText(), WorkingStudent.Notes);
}
