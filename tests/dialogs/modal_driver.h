#pragma once

#include <functional>

#include <QDialog>
#include <QTimer>

// Drives a modal dialog from a test: the script runs once the dialog's own
// event loop is running. A dialog still open after the watchdog's time is
// hidden (which ends its event loop) and reported, so a test never hangs.
class ModalDriver {
 public:
  ModalDriver(QDialog& dialog, std::function<void()> script) : dialog_(dialog) {
    QTimer::singleShot(0, &dialog, std::move(script));
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, &dialog, [this] {
      if (dialog_.isVisible()) {
        timedOut_ = true;
        dialog_.hide();
      }
    });
    watchdog_.start(5000);
  }

  bool TimedOut() const { return timedOut_; }

 private:
  QDialog& dialog_;
  QTimer watchdog_;
  bool timedOut_ = false;
};
