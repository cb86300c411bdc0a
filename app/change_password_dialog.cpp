/*
 * Asks for the current password and a new one twice, and hands the result back through Ask and
 * TakeNewPassword. Ask stores the current password only while exec runs. showEvent uses it to
 * enable the first box, and done and OnRemovePassword use it for their checks. done validates OK
 * and keeps the new text in accepted_. Each path that closes the dialog goes through
 * ClearAndClose, so the boxes lose what was typed. Remove Password accepts with accepted_ left
 * empty.
 */
#include "change_password_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "message_box.h"
#include "password_field.h"
#include "password_text.h"

ChangePasswordDialog::ChangePasswordDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("ChangePasswordDialog");
  setWindowTitle(tr("Change Password"));
  SetHelpContext(this, HelpContext::Password);

  auto* layout = new QVBoxLayout(this);
  currentPasswordEdit_ =
      AddPasswordField(this, layout, tr("Enter current password:"), "CurrentPasswordEdit");
  newPasswordEdit_ = AddPasswordField(this, layout, tr("Enter new password:"), "NewPasswordEdit");
  confirmPasswordEdit_ =
      AddPasswordField(this, layout, tr("Reenter new password:"), "ConfirmPasswordEdit");
  layout->addSpacing(6);

  const DialogButtons buttons = MakeDialogButtons(this);
  // Removing sits apart from OK and Cancel, at the row's left.
  auto* removeButton = new QPushButton(tr("&Remove Password"), this);
  removeButton->setObjectName("RemovePasswordButton");
  // Not auto-default, so taking focus does not make it the button that Enter presses.
  removeButton->setAutoDefault(false);
  buttons.Row->insertWidget(0, removeButton);
  connect(removeButton, &QPushButton::clicked, this, &ChangePasswordDialog::OnRemovePassword);
  layout->addLayout(buttons.Row);
  // A fixed size constraint sizes the dialog to its layout and stops resizing.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool ChangePasswordDialog::Ask(const QString& current) {
  // The current password is held only during exec: clearing it afterwards leaves no copy of it in
  // the dialog.
  current_ = current;
  const bool changed = exec() == QDialog::Accepted;
  current_.clear();
  return changed;
}

QString ChangePasswordDialog::TakeNewPassword() {
  // Clearing it hands the password over once: a second call returns empty, just as after a
  // removal.
  QString password = accepted_;
  accepted_.clear();
  return password;
}

bool ChangePasswordDialog::CurrentPasswordTyped() {
  // A disabled box stands for a blank current password, which counts as typed; otherwise the text
  // must match exactly.
  if (!currentPasswordEdit_->isEnabled() || currentPasswordEdit_->text() == current_) return true;
  if (ShowMessage(MessageKind::Warning, tr("Current Password is incorrect"),
                  MessageButtons::RetryCancel, this) == MessageButton::Retry) {
    FirstField()->setFocus();
  } else {
    // Cancel on the warning closes as rejected, so Ask returns false whichever button started the
    // check.
    ClearAndClose(QDialog::Rejected);
  }
  return false;
}

void ChangePasswordDialog::OnRemovePassword() {
  if (!CurrentPasswordTyped()) return;
  if (AskConfirmation(tr("Remove the password? The next save writes the gradebook unencrypted "
                         "and without a password: anyone who has the file can open it and "
                         "read it."),
                      MessageButtons::OkCancel, this) != MessageButton::Ok)
    return;
  // Accepted with an empty accepted_ is how a removal reaches the caller: TakeNewPassword then
  // returns empty.
  accepted_.clear();
  ClearAndClose(QDialog::Accepted);
}

void ChangePasswordDialog::ClearAndClose(int result) {
  for (QLineEdit* edit : {currentPasswordEdit_, newPasswordEdit_, confirmPasswordEdit_})
    edit->clear();
  // Calls the base done directly, since this class's done would run its checks again on boxes that
  // are now empty.
  QDialog::done(result);
}

QLineEdit* ChangePasswordDialog::FirstField() const {
  return currentPasswordEdit_->isEnabled() ? currentPasswordEdit_ : newPasswordEdit_;
}

void ChangePasswordDialog::showEvent(QShowEvent* event) {
  // Only a show the program asks for, as exec does, resets the boxes. A show from the window
  // system, such as restoring a minimized window, keeps what was typed.
  if (!event->spontaneous()) {
    accepted_.clear();
    currentPasswordEdit_->setEnabled(!password_text::IsBlank(current_));
    for (QLineEdit* edit : {currentPasswordEdit_, newPasswordEdit_, confirmPasswordEdit_})
      edit->clear();
    FirstField()->setFocus();
  }
  QDialog::showEvent(event);
}

// Closing with Cancel, Escape or the close button runs no checks. A blank
// current password cannot be typed (its box is disabled), so it is not asked
// for; otherwise such a gradebook could never have its password changed.
void ChangePasswordDialog::done(int result) {
  if (result == QDialog::Accepted) {
    // When the current password is wrong, the check has already either kept the dialog open or
    // closed it.
    if (!CurrentPasswordTyped()) return;
    const QString problem = password_text::NewPasswordProblem(
        newPasswordEdit_->text(), confirmPasswordEdit_->text(), charset_);
    if (!problem.isEmpty()) {
      if (ShowMessage(MessageKind::Warning, problem, MessageButtons::RetryCancel, this) ==
          MessageButton::Retry) {
        FirstField()->setFocus();
        return;
      }
      // Cancel on the warning turns OK into a rejection, so nothing changes.
      result = QDialog::Rejected;
    } else {
      // Read before ClearAndClose empties the box.
      accepted_ = newPasswordEdit_->text();
    }
  }
  ClearAndClose(result);
}
