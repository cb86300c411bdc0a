#include "password_prompt_dialog.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "message_box.h"
#include "password_field.h"

PasswordPromptDialog::PasswordPromptDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("PasswordPromptDialog");
  setWindowTitle(tr("Password Dialog"));
  SetHelpContext(this, HelpContext::Password);

  auto* layout = new QVBoxLayout(this);
  passwordEdit_ = AddPasswordField(this, layout, tr("Enter password:"), "PasswordEdit");
  layout->addSpacing(6);

  const DialogButtons buttons = MakeDialogButtons(this);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool PasswordPromptDialog::Ask(const QString& expected) {
  expected_ = expected;
  const bool unlocked = exec() == QDialog::Accepted;
  expected_.clear();
  return unlocked;
}

void PasswordPromptDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    passwordEdit_->clear();
    passwordEdit_->setFocus();
  }
  QDialog::showEvent(event);
}

// Every way of closing (OK, Cancel, Escape, the window's close button) ends
// here, so a wrong password is always reported.
void PasswordPromptDialog::done(int result) {
  if (passwordEdit_->text() != expected_) {
    if (ShowMessage(MessageKind::Error, tr("Password is incorrect"), MessageButtons::RetryCancel,
                    this) == MessageButton::Retry) {
      passwordEdit_->selectAll();
      passwordEdit_->setFocus();
      return;
    }
    result = QDialog::Rejected;
  }
  passwordEdit_->clear();
  QDialog::done(result);
}
