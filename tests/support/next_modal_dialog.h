#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

// Drives the next modal dialog of a test as the user meets it: once a dialog
// named `objectName` is the active modal window, `script` runs on it from
// within its own event loop. A dialog that does not open, or is still open
// when the watchdog's time is up, is reported by TimedOut(); one still open is
// hidden, which ends its loop, so a test never hangs.
class NextModalDialog {
 public:
  NextModalDialog(const QString& objectName, std::function<void(QDialog&)> script);

  bool TimedOut() const { return timedOut_; }
  // The dialog the script ran on; nullptr until it opened.
  QDialog* Dialog() const { return dialog_; }

 private:
  void Look();

  QString objectName_;
  std::function<void(QDialog&)> script_;
  QPointer<QDialog> dialog_;
  QTimer poll_;
  QTimer watchdog_;
  bool timedOut_ = false;
};
