#include "password_command.h"

#include <QAction>
#include <QString>

#include "gradebook.h"
#include "main_window.h"
#include "new_password_dlg.h"
#include "password_dlg1.h"

TPasswordCommand::TPasswordCommand(TSDIAppForm& form) : QObject(&form), form_(form) {
  setObjectName("PasswordCommand");
  NewPasswordDlg = new TNewPasswordDlg(&form);
  PasswordDlg1 = new TPasswordDlg1(&form);
  connect(form.Password1, &QAction::triggered, this, &TPasswordCommand::Password1Click);
  form.Password1->setEnabled(true);
}

void TPasswordCommand::Password1Click() {
  form_.TidyGrid();
  TGradebook& book = form_.Book();
  QString password;
  if (!book.Password.empty()) {
    if (!PasswordDlg1->Ask(QString::fromStdString(book.Password))) return;
    password = PasswordDlg1->TakeNewPassword();
  } else {
    if (NewPasswordDlg->exec() != QDialog::Accepted) return;
    password = NewPasswordDlg->TakeNewPassword();
  }
  book.Password = password.toStdString();
  form_.SetModified();
}
