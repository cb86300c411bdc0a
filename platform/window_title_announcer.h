#pragma once

#include <QObject>

// Tells assistive tools when a window's or dialog's title changes (Qt itself
// does not), so a screen reader that keeps names does not read an old title:
// the main window after open and save, a reused dialog given a new title.
class WindowTitleAnnouncer : public QObject {
  Q_OBJECT

 public:
  // Watches every window of the application; owned by `application`.
  static void Install(QObject* application);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
