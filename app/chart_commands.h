#pragma once

#include <QObject>

class ChartWindow;
class GradebookDocument;
class GradeGridController;
class QWidget;
struct MainActions;

// View › Chart/Statistics (and its pop-up item): the chart window, made on
// first use as a child of the main window and kept for the whole run, opened
// modally on the grade or student of the grid's current cell. Being a child,
// it takes the display font and look that the options give every window.
class ChartCommands : public QObject {
  Q_OBJECT

 public:
  ChartCommands(GradebookDocument& document, GradeGridController& grid, const MainActions& actions,
                QWidget* parent);

  void OnChartStatistics();
  // The window, once it has been opened.
  ChartWindow* Window() const { return window_; }

 private:
  // The chart shows the gradebook it was opened on: a new one closes it.
  void OnBookReplaced();

  GradebookDocument& document_;
  GradeGridController& grid_;
  QWidget* parent_;
  ChartWindow* window_ = nullptr;
};
