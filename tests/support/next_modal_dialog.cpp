/*
 * Polls every 5 ms for the active modal dialog named `objectName_` and runs the script on it once.
 * A 5-second single-shot watchdog stops the polling, flags a time-out and hides the dialog if it
 * is still open.
 */
#include "next_modal_dialog.h"

#include <QApplication>
#include <QDialog>

NextModalDialog::NextModalDialog(const QString& objectName, std::function<void(QDialog&)> script)
    : objectName_(objectName), script_(std::move(script)) {
  poll_.setInterval(5);
  QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
  poll_.start();
  watchdog_.setSingleShot(true);
  QObject::connect(&watchdog_, &QTimer::timeout, [this] {
    poll_.stop();
    // A dialog that opened and was closed by the script is not a time-out.
    if (dialog_ == nullptr || dialog_->isVisible()) timedOut_ = true;
    if (dialog_ != nullptr) dialog_->hide();
  });
  watchdog_.start(5000);
}

void NextModalDialog::Look() {
  auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (modal == nullptr || !modal->isVisible() || modal->objectName() != objectName_) return;
  poll_.stop();
  dialog_ = modal;
  script_(*modal);
}
