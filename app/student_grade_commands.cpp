/*
 * Connects six actions to handlers. New and Properties open a dialog made on first use, fill it
 * from the gradebook, and on OK apply the result through the document. Delete asks for
 * confirmation first. GradeGridController::StudentOfRow and GradeOfColumn map table rows and
 * columns to students and grades. Properties on a row or column without one falls back to New.
 * After a change, the grid's current cell moves to the new row or column, or that column's editing
 * is set again.
 */
#include "student_grade_commands.h"

#include <algorithm>

#include <QAction>

#include "grade_dialog.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "message_box.h"
#include "student_dialog.h"
#include "undo/undo_step.h"

// Every change here goes through the document's mutators, each OK one undo
// step, which marks the gradebook modified: a student or grade added or
// edited through its dialog must not be lost without the save prompt.

StudentGradeCommands::StudentGradeCommands(GradebookDocument& document, GradeGridController& grid,
                                           const MainActions& actions, QWidget* parent)
    : QObject(parent), document_(document), grid_(grid), parent_(parent) {
  setObjectName("StudentGradeCommands");

  // Each action is paired with a member handler, so one loop connects and enables them all.
  const std::pair<QAction*, void (StudentGradeCommands::*)()> commands[] = {
      {actions.NewStudent, &StudentGradeCommands::OnNewStudent},
      {actions.NewGrade, &StudentGradeCommands::OnNewGrade},
      {actions.StudentProperties, &StudentGradeCommands::OnStudentProperties},
      {actions.GradeProperties, &StudentGradeCommands::OnGradeProperties},
      {actions.DeleteStudent, &StudentGradeCommands::OnDeleteStudent},
      {actions.DeleteGrade, &StudentGradeCommands::OnDeleteGrade},
  };
  for (const auto& [action, handler] : commands) {
    connect(action, &QAction::triggered, this, handler);
    action->setEnabled(true);
  }
}

StudentDialog& StudentGradeCommands::StudentDialogMade() {
  // Made once with parent_ as its parent and reused on every later call. Each use reloads it with
  // LoadFields.
  if (!studentDialog_) studentDialog_ = new StudentDialog(parent_);
  return *studentDialog_;
}

GradeDialog& StudentGradeCommands::GradeDialogMade() {
  if (!gradeDialog_) gradeDialog_ = new GradeDialog(parent_);
  return *gradeDialog_;
}

void StudentGradeCommands::OnNewStudent() {
  StudentDialog& dlg = StudentDialogMade();
  dlg.setWindowTitle(tr("New Student Properties"));
  // A default Student gives empty fields, and the cursor starts in the name.
  dlg.LoadFields(Student(), StudentDialog::FirstField::Name);
  if (dlg.exec() != QDialog::Accepted) return;

  // The target row is held at 2 or more: current row 0 inserts at row 2, and current row 7 inserts
  // at row 7. The current cell then moves to the new row in the same column.
  const int target = std::max(grid_.CurrentRow(), 2);
  document_.InsertStudent(target, dlg.StoreFields());
  grid_.MoveCurrentTo(grid_.CurrentCol(), target);
}

void StudentGradeCommands::OnNewGrade() {
  GradeDialog& dlg = GradeDialogMade();
  dlg.setWindowTitle(tr("New Grade Properties"));
  GradeValues values = GradeValuesFor(Grade());
  // The new grade's properties come from the defaults for all grades, not from the blank Grade.
  values.Properties = NewGradeFromDefaults(values.AllGrades);
  dlg.LoadFields(values);
  if (dlg.exec() != QDialog::Accepted) return;
  const GradeValues edited = dlg.StoreFields();

  // Same clamp as for students: current column 1 inserts at column 2.
  const int target = std::max(grid_.CurrentCol(), 2);
  // One OK, one step.
  document_.BeginStep(tr("New Grade %1").arg(QuotedForStep(edited.Properties.Name)));
  document_.ApplyAllGrades(edited.AllGrades);
  document_.InsertGrade(target, edited.Properties);
  document_.EndStep();
  // Only the column moves, to the inserted grade; the row stays.
  grid_.MoveCurrentTo(target, grid_.CurrentRow());
  // A curved new grade's column is read-only from the start.
  grid_.SetColumnEditing(grid_.CurrentCol());
}

void StudentGradeCommands::OnStudentProperties() {
  EditStudent(grid_.CurrentRow());
}

void StudentGradeCommands::EditStudent(int row, bool atName) {
  const Gradebook& book = document_.Book();
  // StudentAt returns null for a row that maps to no student, and then the command becomes New
  // Student.
  const Student* student = book.StudentAt(GradeGridController::StudentOfRow(row));
  if (student == nullptr) {
    OnNewStudent();
    return;
  }
  StudentDialog& dlg = StudentDialogMade();
  dlg.setWindowTitle(tr("Student Properties"));
  Student shown;
  CopyStudent(shown, *student);
  // The name shown comes from book.StudentName, not from the copied Student.
  shown.Name = book.StudentName(GradeGridController::StudentOfRow(row));
  dlg.LoadFields(shown, atName ? StudentDialog::FirstField::Name : StudentDialog::FirstField::Id);
  if (dlg.exec() != QDialog::Accepted) return;
  // Applied by table row, as InsertStudent and RemoveStudent also take rows.
  document_.ApplyStudentProperties(row, dlg.StoreFields());
}

void StudentGradeCommands::OnGradeProperties() {
  EditGrade(grid_.CurrentCol());
}

void StudentGradeCommands::EditGrade(int col) {
  const Gradebook& book = document_.Book();
  // A column with no grade turns Grade Properties into New Grade.
  const Grade* grade = book.GradeAt(GradeGridController::GradeOfColumn(col));
  if (grade == nullptr) {
    OnNewGrade();
    return;
  }
  GradeDialog& dlg = GradeDialogMade();
  dlg.setWindowTitle(tr("Grade Properties"));
  GradeValues values = GradeValuesFor(*grade);
  values.Properties.Name = book.GradeName(GradeGridController::GradeOfColumn(col));
  dlg.LoadFields(values);
  if (dlg.exec() != QDialog::Accepted) return;
  const GradeValues edited = dlg.StoreFields();
  // Two mutators run for one OK, so they are wrapped in a single undo step.
  document_.BeginStep(tr("Grade Properties %1").arg(QuotedForStep(edited.Properties.Name)));
  document_.ApplyAllGrades(edited.AllGrades);
  document_.ApplyGradeProperties(col, edited.Properties);
  document_.EndStep();
}

// Offered on a student only, never on the trailing blank row of Edit Names
// mode, and never for the last student in Move Names mode.
void StudentGradeCommands::OnDeleteStudent() {
  const Gradebook& book = document_.Book();
  const int row = grid_.CurrentRow();
  const int student = GradeGridController::StudentOfRow(row);
  // Rows that map outside the students, below zero or past the last, return without asking.
  if (student < 0 || student >= book.StudentCount()) return;
  // Outside Edit Names mode the only remaining student cannot be deleted: with a count of 1,
  // nothing happens.
  if (!book.EditNamesMode && book.StudentCount() <= 1) return;
  const std::string& name = book.StudentName(student);
  if (AskConfirmation(DeleteQuestion(DeletedItem::Student, QString::fromStdString(name)),
                      MessageButtons::OkCancel, parent_) != MessageButton::Ok)
    return;
  document_.RemoveStudent(row);
}

void StudentGradeCommands::OnDeleteGrade() {
  const Gradebook& book = document_.Book();
  const int col = grid_.CurrentCol();
  const int grade = GradeGridController::GradeOfColumn(col);
  if (grade < 0 || grade >= book.GradeCount()) return;
  // Likewise, outside Edit Names mode a gradebook keeps at least one grade.
  if (!book.EditNamesMode && book.GradeCount() <= 1) return;
  const std::string& name = book.GradeName(grade);
  if (AskConfirmation(DeleteQuestion(DeletedItem::Grade, QString::fromStdString(name)),
                      MessageButtons::OkCancel, parent_) != MessageButton::Ok)
    return;
  document_.RemoveGrade(col);
  // Another grade stands in the current column now.
  grid_.SetColumnEditing(grid_.CurrentCol());
}

GradeValues StudentGradeCommands::GradeValuesFor(const Grade& grade) const {
  const Gradebook& book = document_.Book();
  GradeValues values;
  CopyGrade(values.Properties, grade);
  // The four all-grades values are read from the gradebook each time, so the dialog always starts
  // from the current defaults.
  values.AllGrades = {book.Settings.DefaultPoints, book.Settings.DefaultWeight,
                      book.Settings.OmitZeros, book.PointsAreWeights};
  // The dialog's category list is filled from the gradebook's categories.
  book.Categories.FillNames(values.CategoryNames);
  return values;
}
