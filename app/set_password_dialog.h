#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// Sets a password on a gradebook that has none. OK with two equal, non-blank
// entries closes with Accepted; the caller then takes the new password with
// TakeNewPassword and stores it. Wrong input is answered by a warning with
// Retry (stay) and Cancel (close, nothing changed).
class SetPasswordDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SetPasswordDialog(QWidget* parent = nullptr);

  // The password accepted by the last OK, handed over once: the dialog keeps
  // no copy of it afterwards.
  QString TakeNewPassword();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* newPasswordEdit_;
  QLineEdit* confirmPasswordEdit_;
  QString accepted_;
};
