/*
 * Sets or changes the gradebook's password, choosing the set dialog when none exists and the
 * change dialog otherwise. Each dialog is made on first use by its accessor and reused after that.
 * Before it shows, each dialog is told the document's current file charset. The new password goes
 * to the document through SetPassword, and then the local copies are overwritten.
 */
#include "password_commands.h"

#include <QAction>
#include <QString>

#include <string>

#include "change_password_dialog.h"
#include "encrypted_file.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "set_password_dialog.h"

PasswordCommands::PasswordCommands(GradebookDocument& document, GradeGridController& grid,
                                   const MainActions& actions, QWidget* parent)
    : QObject(parent), document_(document), grid_(grid), parent_(parent) {
  setObjectName("PasswordCommands");
  connect(actions.Password, &QAction::triggered, this, &PasswordCommands::OnPassword);
  actions.Password->setEnabled(true);
}

SetPasswordDialog& PasswordCommands::SetDialog() {
  // Made once with parent_ as its Qt parent, which owns it; later calls return the same dialog.
  if (!setDialog_) setDialog_ = new SetPasswordDialog(parent_);
  return *setDialog_;
}

ChangePasswordDialog& PasswordCommands::ChangeDialog() {
  if (!changeDialog_) changeDialog_ = new ChangePasswordDialog(parent_);
  return *changeDialog_;
}

void PasswordCommands::OnPassword() {
  grid_.CommitCurrentCell();
  // Read once, before any dialog opens. It only decides which dialog opens and what the change
  // dialog checks against.
  const std::string& current = document_.Book().Password;
  QString password;
  if (!current.empty()) {
    ChangePasswordDialog& dialog = ChangeDialog();
    // Given on every run, because the options dialog can change the document's charset between one
    // use of this command and the next.
    dialog.SetFileCharset(document_.Charset());
    if (!dialog.Ask(QString::fromStdString(current))) return;
    password = dialog.TakeNewPassword();
  } else {
    SetPasswordDialog& dialog = SetDialog();
    dialog.SetFileCharset(document_.Charset());
    if (dialog.exec() != QDialog::Accepted) return;
    password = dialog.TakeNewPassword();
  }
  // The document takes the password as a std::string in UTF-8.
  std::string utf8 = password.toStdString();
  document_.SetPassword(utf8);
  // The gradebook keeps its own copy for saving; these go now.
  WipeSecret(utf8);
  // QString::size() counts QChar units of two bytes each, so a password of 8 characters wipes 16
  // bytes.
  WipeSecret(password.data(), static_cast<size_t>(password.size()) * sizeof(QChar));
}
