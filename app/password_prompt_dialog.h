#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// The prompt for the password of a protected gradebook file. It compares what
// is typed with the expected password exactly and answers a mismatch with
// "Password is incorrect" (Retry, Cancel), whichever way the user closes it.
// The typed text and the expected password are dropped when it closes.
class PasswordPromptDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordPromptDialog(QWidget* parent = nullptr);

  // Shows the prompt modally; true exactly when the expected password was
  // typed and OK pressed.
  bool Ask(const QString& expected);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* passwordEdit_;
  QString expected_;
};
