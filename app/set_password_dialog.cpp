/*
 * Builds the two password fields and the dialog buttons, and empties both fields when the program
 * shows the dialog. done() checks the pair against the file's character set before OK may close.
 * The accepted password is kept only until TakeNewPassword hands it over.
 */
#include "set_password_dialog.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "message_box.h"
#include "password_field.h"
#include "password_text.h"

SetPasswordDialog::SetPasswordDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("SetPasswordDialog");
  setWindowTitle(tr("New Password"));
  SetHelpContext(this, HelpContext::Password);

  auto* layout = new QVBoxLayout(this);
  newPasswordEdit_ = AddPasswordField(this, layout, tr("Enter new password:"), "NewPasswordEdit");
  confirmPasswordEdit_ =
      AddPasswordField(this, layout, tr("Reenter new password:"), "ConfirmPasswordEdit");
  layout->addSpacing(6);

  const DialogButtons buttons = MakeDialogButtons(this);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString SetPasswordDialog::TakeNewPassword() {
  QString password = accepted_;
  accepted_.clear();
  return password;
}

void SetPasswordDialog::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, not the program. Only a show made by the
  // program resets the fields and the accepted password.
  if (!event->spontaneous()) {
    accepted_.clear();
    newPasswordEdit_->clear();
    confirmPasswordEdit_->clear();
    newPasswordEdit_->setFocus();
  }
  QDialog::showEvent(event);
}

// Closing with Cancel, Escape or the close button runs no checks.
void SetPasswordDialog::done(int result) {
  if (result == QDialog::Accepted) {
    const QString problem = password_text::NewPasswordProblem(
        newPasswordEdit_->text(), confirmPasswordEdit_->text(), charset_);
    if (!problem.isEmpty()) {
      // Retry returns without calling QDialog::done, so the dialog stays open with its entries.
      // Cancel turns the OK into a rejection.
      if (ShowMessage(MessageKind::Warning, problem, MessageButtons::RetryCancel, this) ==
          MessageButton::Retry) {
        newPasswordEdit_->setFocus();
        return;
      }
      result = QDialog::Rejected;
    } else {
      accepted_ = newPasswordEdit_->text();
    }
  }
  // Both fields are emptied on every close, accepted or not, so no password text stays in the
  // widgets.
  newPasswordEdit_->clear();
  confirmPasswordEdit_->clear();
  QDialog::done(result);
}
