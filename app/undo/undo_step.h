#pragma once

#include <QString>
#include <QUndoCommand>

#include <string>
#include <vector>

#include "gradebook.h"
#include "sort_change.h"

class GradebookDocument;

// Where a step happened: the cell to make current after it is undone or
// redone. -1 keeps the current column or row.
struct CellPlace {
  int Col = -1;
  int Row = -1;
};

// One step of the document's undo history. A step stores only what it
// changed, makes the change in redo() and takes it back in undo(), each time
// recomputing what it must and announcing it through the document's signals,
// as the mutator that pushed it would. A step on students or grades takes the
// axis; its places are the student's row or the grade's column.
class UndoStep : public QUndoCommand {
 public:
  UndoStep(GradebookDocument& document, const QString& text, QUndoCommand* parent);

  virtual CellPlace Place() const { return place_; }

 protected:
  Gradebook& Book() const;

  // The cell that shows the student or grade at `place` (its row or column).
  static CellPlace PlaceOn(Axis axis, int place);
  // The checks of the Sort submenus, and both with the axis's on "by User Input".
  SortChecks Checks() const;
  static SortChecks WithUserInput(SortChecks checks, Axis axis);
  void SetChecks(const SortChecks& checks) const;
  // The document's signals for one axis.
  void EmitMoved(Axis axis, int from, int to) const;
  void EmitReordered(Axis axis, const std::vector<int>& order) const;
  void EmitNameChanged(Axis axis, int place) const;
  // Every average recomputed and announced.
  void RefreshAllAverages() const;

  GradebookDocument& document_;
  CellPlace place_;
};

// A name or text as a step names it: in quotes, cut short with an ellipsis.
QString QuotedForStep(const std::string& text);
