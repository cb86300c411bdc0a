#include "focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class ClosingWindowWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
    const auto* closing = static_cast<QWidget*>(watched);
    if (!closing->isWindow() || !closing->parentWidget()) return false;
    // Asked once the close is done, when a window manager would have chosen.
    const QPointer<QWidget> opener = closing->parentWidget()->window();
    QTimer::singleShot(0, this, [opener] {
      if (opener && opener->isVisible() && !QApplication::activeWindow()) opener->activateWindow();
    });
    return false;
  }
};

}  // namespace

void FocusReturn::WatchClosingWindows(QApplication& application) {
  application.installEventFilter(new ClosingWindowWatcher(&application));
}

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
