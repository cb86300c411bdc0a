#pragma once

#include <QCoreApplication>

#include <optional>
#include <string>

#include "undo_step.h"

// A name or entry typed into one cell. Successive keystrokes in the cell merge
// into one step until the cell is left (the document's typing session ends);
// a step whose text came back to what it was goes away. A name typed into the
// trailing blank row or column of Edit Names mode also makes the student or
// grade, which the step keeps while it is undone.
class EditCellStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(EditCellStep)

 public:
  static constexpr int kId = 1;

  EditCellStep(GradebookDocument& document, int col, int row, std::string before, std::string after,
               int typingSession, QUndoCommand* parent);
  ~EditCellStep() override;

  void redo() override;
  void undo() override;
  int id() const override { return kId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  QString StepText() const;
  // Puts the record kept (or a new one) on the line made.
  void PutRecord(Gradebook& book, Axis axis);
  bool IsEntry() const { return Gradebook::IsEntryCell(col_, row_); }

  int col_;
  int row_;
  std::string before_;
  std::string after_;
  int typingSession_;
  bool decided_ = false;      // whether it makes a record is known after the first redo
  bool replayed_ = false;     // the first redo is the user's own typing, shown already
  std::optional<Axis> made_;  // the axis of a student or grade made
  int countBefore_ = 0;       // places along it before the record was made
  bool recordMade_ = false;   // false: the row or column had one already
  bool userOrderBefore_ = false;
  TableLine record_;  // the record made, while undone
};
