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
    : QObject(parent), document_(document), grid_(grid) {
  setObjectName("PasswordCommands");
  setDialog_ = new SetPasswordDialog(parent);
  changeDialog_ = new ChangePasswordDialog(parent);
  connect(actions.Password, &QAction::triggered, this, &PasswordCommands::OnPassword);
  actions.Password->setEnabled(true);
}

void PasswordCommands::OnPassword() {
  grid_.CommitCurrentCell();
  const std::string& current = document_.Book().Password;
  QString password;
  setDialog_->SetFileCharset(document_.Charset());
  changeDialog_->SetFileCharset(document_.Charset());
  if (!current.empty()) {
    if (!changeDialog_->Ask(QString::fromStdString(current))) return;
    password = changeDialog_->TakeNewPassword();
  } else {
    if (setDialog_->exec() != QDialog::Accepted) return;
    password = setDialog_->TakeNewPassword();
  }
  std::string utf8 = password.toStdString();
  document_.SetPassword(utf8);
  // The gradebook keeps its own copy for saving; these go now.
  WipeSecret(utf8);
  WipeSecret(password.data(), static_cast<size_t>(password.size()) * sizeof(QChar));
}
