#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gradebook.h"
#include "keyboard_scheme.h"

class GradebookDocument;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QPainter;
class QRect;
class StringGrid;

// The rules of the grade grid: the two names modes, selecting, typing and
// committing cells, the keys, drawing and sizing. It shows the document's
// table in the grid, turns what the user does there into the document's
// mutators, and follows the document's signals; it never changes the
// gradebook itself.
//
// Layout of the table (column, row): (0, 0) "Average"; (1, 1) "Name"; row 0
// the class averages; column 0 the student averages; row 1 the grade names;
// column 1 the student names; the rest entries. In Edit Names mode one blank
// row and one blank column trail the last student and grade, and typing a
// name there adds a student or a grade at once.
class GradeGridController : public QObject {
  Q_OBJECT

 public:
  // Sets the grid up over the document's table; both outlive the controller.
  GradeGridController(GradebookDocument& document, StringGrid& grid, QObject* parent = nullptr);
  ~GradeGridController() override;

  StringGrid& Grid() const { return grid_; }
  // The student of a grid row and the grade of a grid column, counted as the
  // gradebook's face counts them; negative for the names and averages.
  static int StudentOfRow(int row) { return row - Gradebook::StudentRow(0); }
  static int GradeOfColumn(int column) { return column - Gradebook::GradeColumn(0); }
  int CurrentCol() const;
  int CurrentRow() const;
  // Makes (col, row) current without the selection rules (after a command).
  void MoveCurrentTo(int col, int row);
  // Makes (col, row) current as a click would; false when the rules refuse it.
  bool GoToCell(int col, int row);

  // The cell editor while it is open and has the window's focus (a cell is
  // being edited); nullptr otherwise.
  QLineEdit* OpenEditor() const;
  // Commits the current cell; false when it holds an entry that may not stay.
  bool CommitCurrentCell();
  // Switches the names mode (a step of the document's); the grid follows.
  void OnToggleNamesMode();
  void OnShowAverages(bool shown);
  void AutoSizeColumn(int column);
  void AutoSizeColumns();
  void FitRowHeight();
  // The keyboard Tab and Enter follow.
  void SetKeyboard(KeyboardScheme scheme) { keyboard_ = scheme; }
  // Editing on or off for the current column: off on a curved grade.
  void SetColumnEditing(int column);
  // The hint panel says again what to do in the current cell (after a
  // dialog, whose refusals and hints no longer apply).
  void ShowCellHint();
  // The font of the grid changed: rows are measured again.
  void FontChanged() {
    wantedRowHeight_ = -1;
    textWidths_.clear();
  }

 signals:
  // What the status line should say about the selected cell.
  void hintChanged(const QString& hint);
  // A move was refused, for this reason (also the hint): said to assistive tools.
  void moveRefused(const QString& reason);
  // The teacher switched the names mode (not a file opened in the other mode).
  void namesModeSwitched();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The grid set up for a names mode: fixed rows and columns, moving, the
  // current cell.
  void ShowNamesMode(bool edit);
  void ParkSelection();
  bool CanEnterCell(int col, int row);
  void RefuseMove(const QString& reason);
  void OnMoveBlocked(int col, int row);
  QString CellHint(int col, int row) const;
  void OnCellTextEdited(int col, int row, const QString& text);
  bool OnGridKey(QKeyEvent* event);
  bool OnDesktopKey(int key, Qt::KeyboardModifiers mods);
  // Every entry cell as the selected rectangle (Ctrl+A outside the editor).
  void SelectAllEntries();
  void PaintCellOverlay(QPainter& painter, int col, int row, const QRect& rect);
  void OnGridScrolled();
  void OnGridFocusLost();
  // A user's drag of a row or column: a move of the document.
  void OnStudentRowMoved(int from, int to);
  void OnGradeColumnMoved(int from, int to);
  void ReportInvalidEntry();
  // The width that fits the column's widest text (at least the default).
  int FittedWidth(int column);
  void OnColumnResized(int column);
  void OnColumnFitRequested(int column);
  int WantedRowHeight();
  // An entry cell of a curved grade: shown curved, not editable.
  bool CurvedEntry(int col, int row) const;

  // Following the document.
  void OnBookReplaced();
  void OnTableReset();
  void OnAveragesChanged(int col, int row);
  void OnCellsChanged(int col, int row);
  void OnEntriesRewritten(const std::vector<int>& columns);
  void OnGradeChanged(int col);
  void OnNamesModeChanged(bool edit);
  void OnStepReplayed(int col, int row);

  GradebookDocument& document_;
  StringGrid& grid_;
  bool averagesShown_ = true;
  KeyboardScheme keyboard_ = KeyboardScheme::Classic;
  int wantedRowHeight_ = -1;  // -1: measure again
  // The width of each text measured in the grid's font, kept across columns
  // and calls until the font changes: the same numbers and letters recur in
  // every column, so a large class is shaped a few thousand times, not once
  // per distinct text of each column.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, int, TextHash, std::equal_to<>> textWidths_;
  QFont textWidthsFont_;  // the font textWidths_ were measured in
  // Columns whose width the teacher dragged, with their fitted width then.
  std::map<int, int> draggedWidths_;

  // Transient flags (never saved):
  // - selectionIgnored_: set only inside ParkSelection; the selection rules
  //   allow every move and typing changes nothing but the cell.
  // - tidyingSuspended_: CommitCurrentCell does nothing and the blank-name
  //   rule of selection is off; set while a gradebook is shown anew and while
  //   the mode changes.
  // - invalidEntryAllowed_: an invalid entry does not block leaving a cell.
  bool selectionIgnored_ = false;
  bool tidyingSuspended_ = false;
  bool invalidEntryAllowed_ = false;
};
