#include "student_grade_commands.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QLineEdit>

#include "grade_dialog.h"
#include "gradebook.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"
#include "student_dialog.h"

// Every command here marks the gradebook modified once it has changed it. A
// student or grade added or edited through its dialog is a change like any
// other, and leaving it out of the save prompt would lose it on exit.

StudentGradeCommands::StudentGradeCommands(MainWindow& form) : QObject(&form), form_(form) {
  setObjectName("StudentGradeCommands");
  StudentPropertiesDialog = new StudentDialog(&form);
  GradePropertiesDialog = new GradeDialog(&form);

  const std::pair<QAction*, void (StudentGradeCommands::*)()> commands[] = {
      {form.NewStudent, &StudentGradeCommands::OnNewStudent},
      {form.NewGrade, &StudentGradeCommands::OnNewGrade},
      {form.StudentProperties, &StudentGradeCommands::OnStudentProperties},
      {form.GradeProperties, &StudentGradeCommands::OnGradeProperties},
      {form.DeleteStudent, &StudentGradeCommands::OnDeleteStudent},
      {form.DeleteGrade, &StudentGradeCommands::OnDeleteGrade},
  };
  for (const auto& [action, handler] : commands) {
    connect(action, &QAction::triggered, this, handler);
    action->setEnabled(true);
  }
}

void StudentGradeCommands::OnNewStudent() {
  StudentDialog& dlg = *StudentPropertiesDialog;
  dlg.setWindowTitle(tr("New Student Properties"));
  dlg.ResetStudent();
  dlg.SetActiveControl(dlg.NameEdit);
  if (dlg.exec() != QDialog::Accepted) return;

  StringGrid& grid = *form_.Grid();
  Gradebook& book = form_.Book();
  const int target = std::max(grid.Row(), 2);
  const int last = grid.RowCount();
  grid.SetRowCount(last + 1);
  grid.SetCellText(1, last, QString::fromStdString(dlg.WorkingStudent.Name));
  auto student = std::make_unique<Student>();
  CopyStudent(*student, dlg.WorkingStudent);
  book.Table.SetStudent(last, std::move(student));
  if (last != target) grid.MoveRow(last, target);
  grid.SetRow(target);
  book.SetStudentsInUserOrder(true);
  form_.AutoSizeColumn(1);
  form_.SetModified();
}

void StudentGradeCommands::OnNewGrade() {
  GradeDialog& dlg = *GradePropertiesDialog;
  dlg.setWindowTitle(tr("New Grade Properties"));
  PrepareGradeDialog();
  dlg.ResetGrade();
  if (dlg.exec() != QDialog::Accepted) return;
  ApplyAllGrades();

  StringGrid& grid = *form_.Grid();
  Gradebook& book = form_.Book();
  const int target = std::max(grid.Col(), 2);
  const int last = grid.ColCount();
  grid.SetColCount(last + 1);
  grid.SetCellText(last, 1, QString::fromStdString(dlg.WorkingGrade.Name));
  std::unique_ptr<Grade> grade = book.NewGrade();
  CopyGrade(*grade, dlg.WorkingGrade);
  book.Table.SetGrade(last, std::move(grade));
  if (last != target) grid.MoveColumn(last, target);
  grid.SetCol(target);
  book.SetGradesInUserOrder(true);
  // A curved new grade's column is read-only from the start; the values of
  // "All Grades" may have changed how every average is computed.
  form_.SetColumnEditing(grid.Col());
  form_.RefreshAverages();
  form_.AutoSizeColumns();
  form_.SetModified();
}

void StudentGradeCommands::OnStudentProperties() {
  StringGrid& grid = *form_.Grid();
  Gradebook& book = form_.Book();
  const int row = grid.Row();
  Student* student = row >= 2 ? book.StudentOf(row) : nullptr;
  if (student == nullptr) {
    OnNewStudent();
    return;
  }
  StudentDialog& dlg = *StudentPropertiesDialog;
  dlg.setWindowTitle(tr("Student Properties"));
  dlg.SetActiveControl(dlg.IDEdit);
  CopyStudent(dlg.WorkingStudent, *student);
  dlg.WorkingStudent.Name = book.Table.Cell(1, row);
  if (dlg.exec() != QDialog::Accepted) return;

  CopyStudent(*student, dlg.WorkingStudent);
  grid.SetCellText(1, row, QString::fromStdString(dlg.WorkingStudent.Name));
  form_.AutoSizeColumn(1);
  form_.SetModified();
}

void StudentGradeCommands::OnGradeProperties() {
  StringGrid& grid = *form_.Grid();
  Gradebook& book = form_.Book();
  const int col = grid.Col();
  Grade* grade = col >= 2 ? book.GradeOf(col) : nullptr;
  if (grade == nullptr) {
    OnNewGrade();
    return;
  }
  GradeDialog& dlg = *GradePropertiesDialog;
  dlg.setWindowTitle(tr("Grade Properties"));
  PrepareGradeDialog();
  CopyGrade(dlg.WorkingGrade, *grade);
  dlg.WorkingGrade.Name = book.Table.Cell(col, 1);
  const bool curve = dlg.WorkingGrade.Curve;
  if (dlg.exec() != QDialog::Accepted) return;
  ApplyAllGrades();

  CopyGrade(*grade, dlg.WorkingGrade);
  grid.SetCellText(col, 1, QString::fromStdString(grade->Name));
  if (grade->Curve != curve) form_.SetColumnEditing(col);
  form_.RefreshAverages();
  form_.AutoSizeColumn(col);
  grid.viewport()->update();
  form_.SetModified();
}

// Offered on a student row only, never on the trailing blank row, and never
// for the last row of a grid without one.
void StudentGradeCommands::OnDeleteStudent() {
  StringGrid& grid = *form_.Grid();
  Gradebook& book = form_.Book();
  const int row = grid.Row();
  if (row < 2 || grid.RowCount() <= 3) return;
  if (book.EditNamesMode && row == grid.RowCount() - 1) return;
  if (AskConfirmation(tr("Delete Student-") + grid.CellText(1, row), MessageButtons::OkCancel,
                      &form_) != MessageButton::Ok)
    return;

  book.Table.TakeStudent(row);
  DeleteGridRow(book.Table, row);
  grid.TableChanged();
  if (grid.Row() >= grid.RowCount()) grid.SetCurrentCellUnchecked(grid.Col(), grid.RowCount() - 1);
  // The averages must stop counting the deleted student at once: the mean of
  // the students' averages and every class average included it.
  form_.RefreshAverages();
  form_.SetModified();
}

void StudentGradeCommands::OnDeleteGrade() {
  StringGrid& grid = *form_.Grid();
  Gradebook& book = form_.Book();
  const int col = grid.Col();
  const int count = grid.ColCount();
  if (col < 2 || count <= 3) return;
  if (book.EditNamesMode && col == count - 1) return;
  if (AskConfirmation(tr("Delete Grade-") + grid.CellText(col, 1), MessageButtons::OkCancel,
                      &form_) != MessageButton::Ok)
    return;

  // Moved on the table itself: a deletion is no move of the user's, so the
  // grid's column-moved event (which records the user's order) must not run.
  book.Table.TakeGrade(col);
  book.Table.MoveColumn(col, count - 1);
  book.Table.SetColCount(count - 1);
  grid.TableChanged();
  if (grid.Col() >= grid.ColCount()) grid.SetCurrentCellUnchecked(grid.ColCount() - 1, grid.Row());
  form_.SetColumnEditing(grid.Col());
  // Every student's average counted the deleted grade; size the columns to
  // the new averages.
  form_.RefreshAverages();
  form_.AutoSizeColumns();
  form_.SetModified();
}

void StudentGradeCommands::PrepareGradeDialog() {
  const Gradebook& book = form_.Book();
  GradePropertiesDialog->AllGrades = {book.Settings.DefaultPoints, book.Settings.DefaultWeight,
                                      book.Settings.OmitZeros, book.PointsAreWeights};
  GradePropertiesDialog->CategoryNames.clear();
  book.Categories.FillNames(GradePropertiesDialog->CategoryNames);
}

void StudentGradeCommands::ApplyAllGrades() {
  Gradebook& book = form_.Book();
  const AllGradesValues& values = GradePropertiesDialog->AllGrades;
  book.Settings.DefaultPoints = values.DefaultPoints;
  book.Settings.DefaultWeight = values.DefaultWeight;
  book.Settings.OmitZeros = values.OmitZeros;
  book.PointsAreWeights = values.PointsAreWeights;
}
