#pragma once

#include <QObject>

#include "gradebook_check.h"

class CheckResultsDialog;
class GradebookDocument;
class GradeGridController;
class OptionsCommands;
class QAction;
class QWidget;
class StudentGradeCommands;
struct MainActions;

// Edit › Check Gradebook: checks the whole gradebook, lists what it found in
// the "Check Results" window and goes where the chosen problem is mended: the
// entry's cell, the grade's or the student's properties, or the category's
// cell of the options dialog. It owns the results window, made the first time
// it is needed so the start does not wait for it.
class CheckCommands : public QObject {
  Q_OBJECT

 public:
  CheckCommands(GradebookDocument& document, GradeGridController& grid,
                StudentGradeCommands& studentsAndGrades, OptionsCommands& options,
                const MainActions& actions, QWidget* parent);

  // Commits the cell being edited, checks, shows the results and then goes
  // to the problem chosen there.
  void OnCheckGradebook();
  // Goes where `problem` is mended.
  void GoToProblem(const ProblemLocation& problem);

  CheckResultsDialog* ResultsDialog();

 private:
  // Makes (col, row) current; where the grid refuses it (a blank name), the
  // name cell that explains why, when the names are edited in the grid.
  void GoNear(int col, int row);

  GradebookDocument& document_;
  GradeGridController& grid_;
  StudentGradeCommands& studentsAndGrades_;
  OptionsCommands& options_;
  QWidget* parent_;
  CheckResultsDialog* results_ = nullptr;
  QAction* password_;
};
