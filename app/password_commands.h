#pragma once

#include <QObject>

class ChangePasswordDialog;
class GradebookDocument;
class GradeGridController;
class QWidget;
class SetPasswordDialog;
struct MainActions;

// The File › Password command: sets or changes the gradebook's password. It
// owns the set-password and change-password dialogs. (The prompt for a
// protected file belongs to the file commands.)
class PasswordCommands : public QObject {
  Q_OBJECT

 public:
  PasswordCommands(GradebookDocument& document, GradeGridController& grid,
                   const MainActions& actions, QWidget* parent);

  // Sets a password (none yet) or changes it; the new one takes effect at once
  // and reaches the file with the next save.
  void OnPassword();

  // The dialogs, each made the first time it is needed: the start does not
  // wait for them.
  SetPasswordDialog& SetDialog();
  ChangePasswordDialog& ChangeDialog();

 private:
  GradebookDocument& document_;
  GradeGridController& grid_;
  QWidget* parent_;
  SetPasswordDialog* setDialog_ = nullptr;
  ChangePasswordDialog* changeDialog_ = nullptr;
};
