#include "change_password_dialog.h"

#include <QLineEdit>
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
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool ChangePasswordDialog::Ask(const QString& current) {
  current_ = current;
  const bool changed = exec() == QDialog::Accepted;
  current_.clear();
  return changed;
}

QString ChangePasswordDialog::TakeNewPassword() {
  QString password = accepted_;
  accepted_.clear();
  return password;
}

QLineEdit* ChangePasswordDialog::FirstField() const {
  return currentPasswordEdit_->isEnabled() ? currentPasswordEdit_ : newPasswordEdit_;
}

void ChangePasswordDialog::showEvent(QShowEvent* event) {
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
    const QString problem =
        currentPasswordEdit_->isEnabled() && currentPasswordEdit_->text() != current_
            ? tr("Current Password is incorrect")
            : password_text::NewPasswordProblem(newPasswordEdit_->text(),
                                                confirmPasswordEdit_->text(), charset_);
    if (!problem.isEmpty()) {
      if (ShowMessage(MessageKind::Warning, problem, MessageButtons::RetryCancel, this) ==
          MessageButton::Retry) {
        FirstField()->setFocus();
        return;
      }
      result = QDialog::Rejected;
    } else {
      accepted_ = newPasswordEdit_->text();
    }
  }
  for (QLineEdit* edit : {currentPasswordEdit_, newPasswordEdit_, confirmPasswordEdit_})
    edit->clear();
  QDialog::done(result);
}
