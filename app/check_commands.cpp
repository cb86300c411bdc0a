#include "check_commands.h"

#include <QAction>
#include <QCoreApplication>

#include "check_results_dialog.h"
#include "entries.h"
#include "focus_return.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "options_commands.h"
#include "student_grade_commands.h"

namespace {

// The places of texts the file cannot keep, in the words the saving uses.
std::string TranslateTextPlace(const char* english) {
  return QCoreApplication::translate("TextLoss", english).toStdString();
}

bool HasGrade(const Gradebook& book, int grade) {
  return grade >= 0 && grade < book.GradeCount();
}

bool HasStudent(const Gradebook& book, int student) {
  return student >= 0 && student < book.StudentCount();
}

}  // namespace

CheckCommands::CheckCommands(GradebookDocument& document, GradeGridController& grid,
                             StudentGradeCommands& studentsAndGrades, OptionsCommands& options,
                             const MainActions& actions, QWidget* parent)
    : QObject(parent),
      document_(document),
      grid_(grid),
      studentsAndGrades_(studentsAndGrades),
      options_(options),
      parent_(parent),
      password_(actions.Password) {
  setObjectName("CheckCommands");
  connect(actions.CheckGradebook, &QAction::triggered, this, &CheckCommands::OnCheckGradebook);
  actions.CheckGradebook->setEnabled(true);
}

CheckResultsDialog* CheckCommands::ResultsDialog() {
  if (!results_) results_ = new CheckResultsDialog(parent_);
  return results_;
}

void CheckCommands::OnCheckGradebook() {
  grid_.CommitCurrentCell();
  document_.RepairCategoryIndices();
  CheckResultsDialog* results = ResultsDialog();
  results->LoadReport(CheckGradebook(document_.Book(), document_.Charset(), TranslateTextPlace));
  // Back from the results, and from the dialog Find opened, the window is
  // active again with its focus where it was.
  const FocusReturn back(parent_);
  results->exec();
  const std::optional<ProblemLocation> chosen = results->SelectedProblem();
  // Between checks the window holds nothing.
  results->LoadReport(CheckReport());
  if (chosen) GoToProblem(*chosen);
}

void CheckCommands::GoToProblem(const ProblemLocation& problem) {
  const Gradebook& book = document_.Book();
  switch (problem.Kind) {
    case ProblemKind::EntryCell:
      if (HasGrade(book, problem.Target) && HasStudent(book, problem.SubTarget))
        GoNear(Gradebook::GradeColumn(problem.Target), Gradebook::StudentRow(problem.SubTarget));
      break;
    case ProblemKind::Grade:
      if (HasGrade(book, problem.Target)) {
        // The grade's column on the first student's row (its name without
        // students), then its properties, which are the grade's even where
        // the grid refused the move.
        const int col = Gradebook::GradeColumn(problem.Target);
        GoNear(col, HasStudent(book, 0) ? Gradebook::StudentRow(0) : 1);
        studentsAndGrades_.EditGrade(col);
      }
      break;
    case ProblemKind::Student:
      if (HasStudent(book, problem.Target)) {
        const int row = Gradebook::StudentRow(problem.Target);
        GoNear(HasGrade(book, 0) ? Gradebook::GradeColumn(0) : 1, row);
        studentsAndGrades_.EditStudent(row, problem.SubTarget == kStudentNameField);
      }
      break;
    case ProblemKind::CategoryCell:
      options_.OnCategoryCell(problem.Target, problem.SubTarget);
      break;
    case ProblemKind::Category:
      break;  // a category as a whole has no place to go
    case ProblemKind::Description:
      options_.OnOptions(OptionsPage::Description);
      break;
    case ProblemKind::Letters:
      options_.OnOptions(OptionsPage::Letters);
      break;
    case ProblemKind::Password:
      if (password_->isEnabled()) password_->trigger();
      break;
  }
}

void CheckCommands::GoNear(int col, int row) {
  if (grid_.GoToCell(col, row)) return;
  const Gradebook& book = document_.Book();
  if (!book.EditNamesMode) return;
  // An entry under a grade or student without a name cannot be entered; its
  // blank name can, and mending it is the way in.
  for (const Axis axis : {Axis::Grades, Axis::Students}) {
    const int place = axis == Axis::Grades ? col : row;
    if (place < book.PlaceCount(axis) && IsBlank(book.NameAt(axis, place))) {
      const Gradebook::CellAddress name = Gradebook::NameCell(axis, place);
      grid_.GoToCell(name.Col, name.Row);
      return;
    }
  }
}
