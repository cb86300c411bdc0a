/*
 * Sets or changes the gradebook's password through one of two dialogs. The set dialog is used when
 * the gradebook has no password, and the change dialog otherwise. Both dialogs are created with
 * the command as children of the window, and the result is written into the gradebook, which marks
 * the window modified.
 */
#include "password_command.h"

#include <QAction>
#include <QString>

#include "change_password_dialog.h"
#include "gradebook.h"
#include "main_window.h"
#include "set_password_dialog.h"

PasswordCommand::PasswordCommand(MainWindow& form) : QObject(&form), form_(form) {
  setObjectName("PasswordCommand");
  SetDialog = new SetPasswordDialog(&form);
  ChangeDialog = new ChangePasswordDialog(&form);
  connect(form.Password, &QAction::triggered, this, &PasswordCommand::OnPassword);
  form.Password->setEnabled(true);
}

void PasswordCommand::OnPassword() {
  // Commits the cell being edited, so the grid's pending value is kept before a modal dialog takes
  // over.
  form_.CommitCurrentCell();
  Gradebook& book = form_.Book();
  QString password;
  if (!book.Password.empty()) {
    if (!ChangeDialog->Ask(QString::fromStdString(book.Password))) return;
    password = ChangeDialog->TakeNewPassword();
  } else {
    if (SetDialog->exec() != QDialog::Accepted) return;
    password = SetDialog->TakeNewPassword();
  }
  // Reached only after an accepted dialog; each cancel returns early and leaves both the password
  // and the modified flag as they were.
  book.Password = password.toStdString();
  form_.SetModified();
}
