#include "chart_commands.h"

#include <QAction>

#include "chart_window.h"
#include "grade_grid_controller.h"
#include "gradebook.h"
#include "gradebook_document.h"
#include "main_actions.h"

ChartCommands::ChartCommands(GradebookDocument& document, GradeGridController& grid,
                             const MainActions& actions, QWidget* parent)
    : QObject(parent), document_(document), grid_(grid), parent_(parent) {
  setObjectName(QStringLiteral("ChartCommands"));
  actions.ChartStatistics->setEnabled(true);
  connect(actions.ChartStatistics, &QAction::triggered, this, &ChartCommands::OnChartStatistics);
  connect(&document_, &GradebookDocument::bookReplaced, this, &ChartCommands::OnBookReplaced);
}

void ChartCommands::OnChartStatistics() {
  grid_.CommitCurrentCell();
  if (!window_) window_ = new ChartWindow(parent_);
  const Gradebook& book = document_.Book();
  // Grades are columns from 2 and students rows from 2: the lists count them from 1.
  const int column = grid_.CurrentCol();
  const int row = grid_.CurrentRow();
  ChartWindowStart start;
  if (column >= 2 && column - 2 < book.GradeCount()) start.CurrentGrade = column - 1;
  if (row >= 2 && row - 2 < book.StudentCount()) start.CurrentStudent = row - 1;
  document_.RefreshShortLabels();
  window_->Prepare(document_.Book(), start);
  window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
  window_->exec();
}

void ChartCommands::OnBookReplaced() {
  if (window_ && window_->isVisible()) window_->reject();
}
