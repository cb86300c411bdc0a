#pragma once

#include <QDialog>
#include <QString>

#include "text_encoding.h"

class QLineEdit;

// Changes the password of a protected gradebook: the current password first,
// then the new one twice. OK with the right current password and two equal,
// non-blank new entries closes with Accepted; the caller then takes the new
// password with TakeNewPassword. Wrong input is answered by a warning with
// Retry (stay) and Cancel (close, nothing changed). "Remove Password", after
// the right current password and a confirmation, accepts an empty password.
class ChangePasswordDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ChangePasswordDialog(QWidget* parent = nullptr);

  // Shows the dialog modally for a gradebook protected by `current`; true
  // when a new password was accepted, or the password removed.
  bool Ask(const QString& current);
  // The password accepted by the last OK, handed over once; empty when it
  // was removed.
  QString TakeNewPassword();

  // The character set of the file the password goes into: a password it
  // cannot keep is refused.
  void SetFileCharset(const FileCharset& charset) { charset_ = charset; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* FirstField() const;
  // True when the current password was typed (or none can be); otherwise
  // warns, and with Cancel closes the dialog.
  bool CurrentPasswordTyped();
  void OnRemovePassword();
  void ClearAndClose(int result);

  QLineEdit* currentPasswordEdit_;
  QLineEdit* newPasswordEdit_;
  QLineEdit* confirmPasswordEdit_;

  QString current_;
  QString accepted_;
  FileCharset charset_;
};
