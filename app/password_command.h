#pragma once

#include <QObject>

class SetPasswordDialog;
class ChangePasswordDialog;
class MainWindow;

// The File › Password command: sets or changes the gradebook's password.
// Made once with the window (a child of it); it owns the set-password and
// change-password dialogs. (The prompt for a protected file is the window's.)
class PasswordCommand : public QObject {
  Q_OBJECT

 public:
  explicit PasswordCommand(MainWindow& form);

  // Sets a password (none yet) or changes it; the new one takes effect at once
  // and reaches the file with the next save.
  void OnPassword();

  SetPasswordDialog* SetDialog;
  ChangePasswordDialog* ChangeDialog;

 private:
  MainWindow& form_;
};
