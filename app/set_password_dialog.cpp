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
  SetHelpContext(this, 6);

  auto* layout = new QVBoxLayout(this);
  NewPasswordEdit = AddPasswordField(this, layout, tr("Enter new password:"), "NewPasswordEdit");
  ConfirmPasswordEdit =
      AddPasswordField(this, layout, tr("Reenter new password:"), "ConfirmPasswordEdit");
  layout->addSpacing(6);

  const DialogButtons buttons = MakeDialogButtons(this);
  OkButton = buttons.Ok;
  CancelButton = buttons.Cancel;
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString SetPasswordDialog::TakeNewPassword() {
  QString password = accepted_;
  accepted_.clear();
  return password;
}

void SetPasswordDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    accepted_.clear();
    NewPasswordEdit->clear();
    ConfirmPasswordEdit->clear();
    NewPasswordEdit->setFocus();
  }
  QDialog::showEvent(event);
}

// Closing with Cancel, Escape or the close button runs no checks.
void SetPasswordDialog::done(int result) {
  if (result == QDialog::Accepted) {
    const QString problem =
        password_text::NewPasswordProblem(NewPasswordEdit->text(), ConfirmPasswordEdit->text());
    if (!problem.isEmpty()) {
      if (ShowMessage(MessageKind::Warning, problem, MessageButtons::RetryCancel, this) ==
          MessageButton::Retry) {
        NewPasswordEdit->setFocus();
        return;
      }
      result = QDialog::Rejected;
    } else {
      accepted_ = NewPasswordEdit->text();
    }
  }
  NewPasswordEdit->clear();
  ConfirmPasswordEdit->clear();
  QDialog::done(result);
}
