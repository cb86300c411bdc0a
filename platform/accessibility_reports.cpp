#include "accessibility_reports.h"

#include <QAccessible>

namespace {
AccessibilityListener listener = nullptr;

// The object kept quiet, and the handler that was in place before.
QObject* quietObject = nullptr;
QAccessible::UpdateHandler handlerBefore = nullptr;

void PassAllButQuiet(QAccessibleEvent* event) {
  // The focus is the user's to hear, whoever moved it.
  if (event->object() == quietObject && event->type() != QAccessible::Focus) return;
  // Hand the report on as Qt would have: the handler before, or the platform.
  QAccessible::installUpdateHandler(handlerBefore);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(PassAllButQuiet);
}
}  // namespace

void ListenToAccessibilityReports(AccessibilityListener newListener) {
  listener = newListener;
}

bool AccessibilityReportsWanted() {
  return listener || QAccessible::isActive();
}

void SendAccessibilityReport(QAccessibleEvent* event) {
  if (listener)
    listener(event);
  else
    QAccessible::updateAccessibility(event);
}

QuietAccessibility::QuietAccessibility(QObject* object) {
  if (quietObject || !QAccessible::isActive()) return;
  owner_ = true;
  quietObject = object;
  handlerBefore = QAccessible::installUpdateHandler(PassAllButQuiet);
}

QuietAccessibility::~QuietAccessibility() {
  if (!owner_) return;
  QAccessible::installUpdateHandler(handlerBefore);
  quietObject = nullptr;
}
