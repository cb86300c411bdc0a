#include "accessibility_reports.h"

#include <QAccessible>

namespace {
AccessibilityListener listener = nullptr;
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
