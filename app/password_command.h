#pragma once

#include <QObject>

class TNewPasswordDlg;
class TPasswordDlg1;
class TSDIAppForm;

// The File › Password command: sets or changes the gradebook's password.
// Made once with the window (a child of it); it owns the set-password and
// change-password dialogs. (The prompt for a protected file is the window's.)
class TPasswordCommand : public QObject {
  Q_OBJECT

 public:
  explicit TPasswordCommand(TSDIAppForm& form);

  // Sets a password (none yet) or changes it; the new one takes effect at once
  // and reaches the file with the next save.
  void Password1Click();

  TNewPasswordDlg* NewPasswordDlg;
  TPasswordDlg1* PasswordDlg1;

 private:
  TSDIAppForm& form_;
};
