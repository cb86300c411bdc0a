#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Gives a window its focus back when the dialogs it opened have closed. Made
// before a dialog opens, it remembers the window that asks and the control
// that has the focus there; when it goes, that window is made active again
// and the control takes the focus back. Otherwise a window manager may leave
// no window active (and without one none is), so a screen reader hears no key
// and a mnemonic such as Alt+C types its letter into the open field.
class FocusReturn {
 public:
  // The same for every window of the application: when a window that another
  // opened closes and leaves no window active, its opener is made active
  // again (it gives the focus back to the control that had it).
  static void WatchClosingWindows(QApplication& application);

  explicit FocusReturn(QWidget* asking);
  ~FocusReturn();

  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focused_;
};
