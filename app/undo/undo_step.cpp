/*
 * Base helpers for undo steps: access to the document's book, the place to make current, the Sort
 * checks, the signals that depend on the axis, and the quoting of step labels. Each axis helper
 * picks the student or the grade variant of a document signal, so a step written once serves both
 * axes.
 */
#include "undo_step.h"

#include "averages.h"
#include "gradebook_document.h"

UndoStep::UndoStep(GradebookDocument& document, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent), document_(document) {}

Gradebook& UndoStep::Book() const {
  return document_.MutableBook();
}

CellPlace UndoStep::PlaceOn(Axis axis, int place) {
  // A student gives its row and keeps the current column; a grade gives its column and keeps the
  // current row.
  return axis == Axis::Students ? CellPlace{-1, place} : CellPlace{place, -1};
}

SortChecks UndoStep::Checks() const {
  return {document_.StudentSortOrder(), document_.GradeSortOrder()};
}

// checks is taken by value, so only the returned copy has the axis's order set to user input, and
// the other axis keeps its check.
SortChecks UndoStep::WithUserInput(SortChecks checks, Axis axis) {
  if (axis == Axis::Students) {
    checks.Students = StudentOrder::UserInput;
  } else {
    checks.Grades = GradeOrder::UserInput;
  }
  return checks;
}

void UndoStep::SetChecks(const SortChecks& checks) const {
  document_.SetSortOrders(checks.Students, checks.Grades);
}

void UndoStep::EmitMoved(Axis axis, int from, int to) const {
  if (axis == Axis::Students) {
    emit document_.studentMoved(from, to);
  } else {
    emit document_.gradeMoved(from, to);
  }
}

void UndoStep::EmitReordered(Axis axis, const std::vector<int>& order) const {
  if (axis == Axis::Students) {
    emit document_.studentsReordered(order);
  } else {
    emit document_.gradesReordered(order);
  }
}

void UndoStep::EmitNameChanged(Axis axis, int place) const {
  const Gradebook::CellAddress cell = Gradebook::NameCell(axis, place);
  emit document_.cellsChanged(cell.Col, cell.Row);
}

void UndoStep::RefreshAllAverages() const {
  RefreshAverages(Book());
  emit document_.averagesChanged(-1, -1);
}

QString QuotedForStep(const std::string& text) {
  constexpr int kLongest = 30;
  QString shown = QString::fromStdString(text).simplified();
  // The text is simplified first, which collapses runs of whitespace and trims the ends. A
  // 40-character name then keeps its first 29 characters plus an ellipsis, 30 in all, before the
  // quotes are added.
  if (shown.size() > kLongest) shown = shown.left(kLongest - 1) + QChar(0x2026);
  return QLatin1Char('"') + shown + QLatin1Char('"');
}
