/*
 * One prompt with two kinds of check. Ask compares the typed text with a known string. AskToOpen
 * hands each typed password to a function supplied by the caller. Both go through Run, which
 * stores the check and its refusal message for one modal exec and drops the check when exec
 * returns. done() applies the check on every kind of close.
 */
#include "password_prompt_dialog.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "encrypted_file.h"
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
  return Run([expected](const QString& typed) { return typed == expected; },
             tr("Password is incorrect"));
}

bool PasswordPromptDialog::AskToOpen(const std::function<bool(const std::string&)>& opens) {
  return Run(
      [&opens](const QString& typed) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        std::string password = typed.toStdString();
        // The std::string copy is overwritten after the call whatever the result, and the wait
        // cursor set above is restored.
        const bool opened = opens(password);
        WipeSecret(password);
        QGuiApplication::restoreOverrideCursor();
        return opened;
      },
      tr("The password is wrong, or the file was changed or damaged"));
}

bool PasswordPromptDialog::Run(std::function<bool(const QString&)> accepts,
                               const QString& refusal) {
  accepts_ = std::move(accepts);
  refusal_ = refusal;
  const bool unlocked = exec() == QDialog::Accepted;
  // Dropping the check releases the captured reference and the copy of the expected text. From
  // then on done() refuses any box that is not empty.
  accepts_ = nullptr;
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
  // Each close runs the check, so a Cancel with text typed also runs it. A close whose check
  // passes keeps its own result, so a Cancel still rejects. A failing check asks: Retry keeps the
  // dialog open with the text selected, and Cancel rejects.
  if (accepts_ ? !accepts_(passwordEdit_->text()) : !passwordEdit_->text().isEmpty()) {
    if (ShowMessage(MessageKind::Error, refusal_, MessageButtons::RetryCancel, this) ==
        MessageButton::Retry) {
      passwordEdit_->selectAll();
      passwordEdit_->setFocus();
      return;
    }
    result = QDialog::Rejected;
  }
  passwordEdit_->clear();
  QDialog::done(result);
}
