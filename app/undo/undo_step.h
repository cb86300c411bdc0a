#pragma once

#include <QString>
#include <QUndoCommand>

#include <string>

class Gradebook;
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
// as the mutator that pushed it would.
class UndoStep : public QUndoCommand {
 public:
  UndoStep(GradebookDocument& document, const QString& text, QUndoCommand* parent);

  virtual CellPlace Place() const { return place_; }

 protected:
  Gradebook& Book() const;

  GradebookDocument& document_;
  CellPlace place_;
};

// A name or text as a step names it: in quotes, cut short with an ellipsis.
QString QuotedForStep(const std::string& text);
