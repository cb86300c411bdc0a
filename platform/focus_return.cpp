#include "focus_return.h"

#include <QApplication>

FocusReturn::FocusReturn(QWidget* asking)
    : window_(asking ? asking->window() : QApplication::activeWindow()) {
  QWidget* focused = QApplication::focusWidget();
  // A window that is not active keeps the control that will have its focus.
  if (window_ && (!focused || focused->window() != window_)) focused = window_->focusWidget();
  focused_ = focused;
}

FocusReturn::~FocusReturn() {
  if (!window_ || !window_->isVisible()) return;
  window_->activateWindow();
  if (focused_ && focused_->isVisible()) focused_->setFocus(Qt::ActiveWindowFocusReason);
}
