/*
 * Installs one application-wide event filter that reports each top-level widget's title change to
 * assistive tools as a name change, when reports are wanted.
 */
#include "window_title_announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

#include "accessibility_reports.h"

void WindowTitleAnnouncer::Install(QObject* application) {
  // A second Install on the same object finds the existing direct child and adds nothing.
  if (application->findChild<WindowTitleAnnouncer*>(QString(), Qt::FindDirectChildrenOnly)) return;
  application->installEventFilter(new WindowTitleAnnouncer(application));
}

bool WindowTitleAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow() && AccessibilityReportsWanted()) {
    QAccessibleEvent changed(watched, QAccessible::NameChanged);
    SendAccessibilityReport(&changed);
  }
  return QObject::eventFilter(watched, event);
}
