/*
 * Prompts for a password and compares it with the one Ask was given. Ask stores the expected text
 * for the length of one modal exec and clears it afterwards. done() checks the typed text on every
 * kind of close, and a mismatch brings up an error with Retry and Cancel.
 */
#include "password_dlg.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "message_box.h"
#include "password_form.h"

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("PasswordDlg");
  setWindowTitle(tr("Password Dialog"));
  SetHelpContext(this, 6);

  auto* layout = new QVBoxLayout(this);
  Password = AddPasswordField(this, layout, tr("Enter password:"), "Password");
  layout->addSpacing(6);

  const TDialogButtons buttons = MakeDialogButtons(this);
  OKBtn = buttons.OK;
  CancelBtn = buttons.Cancel;
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TPasswordDlg::Ask(const QString& expected) {
  // expected_ holds the password only while the dialog runs.
  expected_ = expected;
  const bool unlocked = exec() == QDialog::Accepted;
  expected_.clear();
  return unlocked;
}

void TPasswordDlg::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    Password->clear();
    Password->setFocus();
  }
  QDialog::showEvent(event);
}

// Every way of closing (OK, Cancel, Escape, the window's close button) ends
// here, so a wrong password is always reported.
void TPasswordDlg::done(int result) {
  // A close with the right text keeps its own result, so Cancel after typing the correct password
  // still rejects. With wrong text the message box decides: Retry keeps the dialog open with the
  // text selected for retyping, and Cancel rejects.
  if (Password->text() != expected_) {
    if (ShowMessage(MessageKind::Error, tr("Password is incorrect"), MessageButtons::RetryCancel,
                    this) == MessageButton::Retry) {
      Password->selectAll();
      Password->setFocus();
      return;
    }
    result = QDialog::Rejected;
  }
  // The box is emptied on every close that gets this far, so the typed text does not stay in the
  // hidden dialog.
  Password->clear();
  QDialog::done(result);
}
