/*
 * Saves widget grabs as PNG files in the output folder after letting events settle. ShootDialog
 * wraps a Shoot in a show and hide without a modal loop. Any failure sets `failed_`, and nothing
 * clears it.
 */
#include "screenshot_camera.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cstdio>

bool ScreenshotCamera::Shoot(QWidget* widget, const char* name, int settleMs) {
  // Pending events run first, then the wait lets layout and painting finish before the grab.
  QApplication::processEvents();
  QTest::qWait(settleMs);
  const QString path = out_.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  if (!widget->grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    failed_ = true;
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

void ScreenshotCamera::ShootDialog(QWidget* dialog, const char* name) {
  dialog->show();
  // An unexposed dialog is still shot, but the run counts as failed.
  if (!QTest::qWaitForWindowExposed(dialog)) failed_ = true;
  Shoot(dialog, name);
  dialog->hide();
}
