#pragma once

#include <QDialog>
#include <QString>

#include "text_encoding.h"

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

  // The character set of the file the password goes into: a password it
  // cannot keep is refused.
  void SetFileCharset(const FileCharset& charset) { charset_ = charset; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* newPasswordEdit_;
  QLineEdit* confirmPasswordEdit_;
  QString accepted_;
  FileCharset charset_;
};
