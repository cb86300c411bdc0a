#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

class QLineEdit;

// The prompt for the password of a protected gradebook file. Whichever way the
// user closes it, what was typed is checked; a refusal is answered with an
// error (Retry, Cancel). The typed text is dropped when it closes.
class PasswordPromptDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordPromptDialog(QWidget* parent = nullptr);

  // A file of the older kind: true exactly when the expected password was
  // typed and OK pressed; a mismatch says "Password is incorrect".
  bool Ask(const QString& expected);
  // An encrypted file: `opens` tries each typed password (a key derivation,
  // under a wait cursor); true when one opened it and OK was pressed.
  bool AskToOpen(const std::function<bool(const std::string& password)>& opens);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Run(std::function<bool(const QString& typed)> accepts, const QString& refusal);

  QLineEdit* passwordEdit_;
  std::function<bool(const QString& typed)> accepts_;
  QString refusal_;
};
