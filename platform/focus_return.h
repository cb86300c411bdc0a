#pragma once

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
  explicit FocusReturn(QWidget* asking);
  ~FocusReturn();

  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focused_;
};
