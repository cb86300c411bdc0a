/*
 * Undo step for a score import the document already carried out. The first redo only announces it.
 * Undo writes each cell's old text back and pulls a newly made grade column into column_. Later
 * redos append that column, move it to result_.Column and rewrite the new texts.
 */
#include "import_scores_step.h"

#include "gradebook_document.h"

ImportScoresStep::ImportScoresStep(GradebookDocument& document, ScoreImportResult result,
                                   QUndoCommand* parent)
    : UndoStep(document, tr("Import Scores"), parent), result_(std::move(result)) {
  place_ = {result_.Column, result_.Changes.empty() ? -1 : result_.Changes.front().Row};
}

void ImportScoresStep::redo() {
  // done_ starts true, so only the first redo takes this branch.
  if (done_) {
    done_ = false;
    Announce();
    return;
  }
  Gradebook& book = Book();
  // The column first: the one kept holds the texts from before the import.
  if (result_.NewGrade)
    book.MoveLine(Axis::Grades, book.AppendLine(Axis::Grades, std::move(column_)), result_.Column);
  for (const ScoreCellChange& change : result_.Changes)
    book.SetCellText(result_.Column, change.Row, change.After);
  Announce();
}

void ImportScoresStep::undo() {
  Gradebook& book = Book();
  for (const ScoreCellChange& change : result_.Changes)
    book.SetCellText(result_.Column, change.Row, change.Before);
  if (result_.NewGrade) {
    // Moved to the end first because TakeLastLine removes only the last column.
    book.MoveLine(Axis::Grades, result_.Column, book.PlaceCount(Axis::Grades) - 1);
    column_ = book.TakeLastLine(Axis::Grades);
  }
  Announce();
}

void ImportScoresStep::Announce() const {
  emit document_.tableReset();
  RefreshAllAverages();
}
