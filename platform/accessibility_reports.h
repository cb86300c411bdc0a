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

class QObject;

// While it lives, Qt's own reports about `object` but its focus (a text set
// or selected by the program, not by the user; a widget shown or hidden)
// reach no tool: the grid's editor taking the next cell's text would
// otherwise be read as "selected" before every cell.
class QuietAccessibility {
 public:
  explicit QuietAccessibility(QObject* object);
  ~QuietAccessibility();
  QuietAccessibility(const QuietAccessibility&) = delete;
  QuietAccessibility& operator=(const QuietAccessibility&) = delete;

 private:
  bool owner_ = false;  // nested scopes leave the outer one in charge
};
