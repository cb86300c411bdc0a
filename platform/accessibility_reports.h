#pragma once

class QAccessibleEvent;

// The program's own reports to assistive tools (focus on a grid cell, a
// changed text, a changed title) go through here: to Qt while its
// accessibility is active, or to a listener in its stead. Tests listen where
// no desktop bridge makes Qt's accessibility active; nullptr ends listening.
using AccessibilityListener = void (*)(QAccessibleEvent* event);
void ListenToAccessibilityReports(AccessibilityListener listener);

// Whether reports are heard at all: skip the work of making them when not.
bool AccessibilityReportsWanted();
void SendAccessibilityReport(QAccessibleEvent* event);
