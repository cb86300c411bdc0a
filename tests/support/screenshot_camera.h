#pragma once

#include <QDir>

class QWidget;

// Takes pictures of windows for looking them over: each one a PNG file named
// after it in the output folder, its path printed; a picture that cannot be
// written is reported on stderr and remembered as a failure.
class ScreenshotCamera {
 public:
  explicit ScreenshotCamera(const QDir& out) : out_(out) {}

  // Lets the widget settle for `settleMs`, then writes "<name>.png".
  bool Shoot(QWidget* widget, const char* name, int settleMs = 100);
  // Shows a dialog without a modal loop, takes it and hides it again.
  void ShootDialog(QWidget* dialog, const char* name);

  bool Failed() const { return failed_; }
  void Fail() { failed_ = true; }

 private:
  QDir out_;
  bool failed_ = false;
};
