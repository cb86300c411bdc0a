/*
 * Dialog that changes a password: the current password once and the new one twice. Ask stores the
 * current password in current_ for one modal exec. showEvent enables the current-password box only
 * when that password is not blank. done() validates the boxes on OK and keeps the first new box's
 * text in accepted_. TakeNewPassword hands that text over and clears it.
 */
#include "password_dlg1.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "message_box.h"
#include "password_form.h"
#include "password_text.h"

TPasswordDlg1::TPasswordDlg1(QWidget* parent) : QDialog(parent) {
  setObjectName("PasswordDlg1");
  setWindowTitle(tr("Change Password"));
  SetHelpContext(this, 6);

  auto* layout = new QVBoxLayout(this);
  CurrentPass = AddPasswordField(this, layout, tr("Enter current password:"), "CurrentPass");
  NewPass1 = AddPasswordField(this, layout, tr("Enter new password:"), "NewPass1");
  NewPass2 = AddPasswordField(this, layout, tr("Reenter new password:"), "NewPass2");
  layout->addSpacing(6);

  const TDialogButtons buttons = MakeDialogButtons(this);
  OKBtn = buttons.OK;
  CancelBtn = buttons.Cancel;
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TPasswordDlg1::Ask(const QString& current) {
  current_ = current;
  const bool changed = exec() == QDialog::Accepted;
  // After this point current_ is empty, so a later show without Ask finds it blank and disables
  // the current-password box.
  current_.clear();
  return changed;
}

QString TPasswordDlg1::TakeNewPassword() {
  QString password = accepted_;
  accepted_.clear();
  return password;
}

QLineEdit* TPasswordDlg1::FirstField() const {
  // A disabled box cannot take focus, so focus goes to the first new-password box when the current
  // one is off.
  return CurrentPass->isEnabled() ? CurrentPass : NewPass1;
}

void TPasswordDlg1::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    accepted_.clear();
    // Decided on each show from current_, so Ask must store current_ before exec() shows the
    // dialog.
    CurrentPass->setEnabled(!password_text::IsBlank(current_));
    for (QLineEdit* edit : {CurrentPass, NewPass1, NewPass2}) edit->clear();
    FirstField()->setFocus();
  }
  QDialog::showEvent(event);
}

// Closing with Cancel, Escape or the close button runs no checks. A blank
// current password cannot be typed (its box is disabled), so it is not asked
// for; otherwise such a gradebook could never have its password changed.
void TPasswordDlg1::done(int result) {
  if (result == QDialog::Accepted) {
    // The current-password check comes first, so problems with the new passwords are reported only
    // once it passes. For example, with current_ "abc" and "abd" typed, the message is "Current
    // Password is incorrect" whatever the new boxes hold. A disabled box skips this check.
    const QString problem =
        CurrentPass->isEnabled() && CurrentPass->text() != current_
            ? tr("Current Password is incorrect")
            : password_text::NewPasswordProblem(NewPass1->text(), NewPass2->text());
    if (!problem.isEmpty()) {
      if (ShowMessage(MessageKind::Warning, problem, MessageButtons::RetryCancel, this) ==
          MessageButton::Retry) {
        FirstField()->setFocus();
        return;
      }
      result = QDialog::Rejected;
    } else {
      // Kept only when every check passed; a rejection leaves accepted_ empty, as showEvent set
      // it.
      accepted_ = NewPass1->text();
    }
  }
  // All three boxes are emptied on every close, including a Cancel.
  for (QLineEdit* edit : {CurrentPass, NewPass1, NewPass2}) edit->clear();
  QDialog::done(result);
}
