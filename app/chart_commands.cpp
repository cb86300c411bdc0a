/*
 * Opens the chart window modally from the Chart/Statistics action, starting on the grid's current
 * grade and student. It also rejects an open window when the document's gradebook is replaced. The
 * window is made the first time and reused on each later opening.
 */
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
  // Commits the edit in progress so the chart includes the entry being typed.
  grid_.CommitCurrentCell();
  if (!window_) window_ = new ChartWindow(parent_);
  const Gradebook& book = document_.Book();
  // The lists offer "All" first, so they count grades and students from 1.
  const int grade = GradeGridController::GradeOfColumn(grid_.CurrentCol());
  const int student = GradeGridController::StudentOfRow(grid_.CurrentRow());
  ChartWindowStart start;
  // Example: a current cell in grade 2's column gives CurrentGrade 3, since item 1 is "All". A
  // column that holds no grade leaves the start's own value.
  if (grade >= 0 && grade < book.GradeCount()) start.CurrentGrade = grade + 1;
  if (student >= 0 && student < book.StudentCount()) start.CurrentStudent = student + 1;
  document_.RefreshShortLabels();
  window_->SetSchoolName(document_.SchoolName());
  window_->Prepare(document_.Book(), start);
  // Adds maximized to the current state rather than replacing it, so other state flags stay.
  window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
  window_->exec();
}

void ChartCommands::OnBookReplaced() {
  if (window_ && window_->isVisible()) window_->reject();
}
