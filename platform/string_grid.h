#pragma once

#include <QAbstractScrollArea>
#include <QFlags>
#include <QHash>
#include <QRect>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "cell_table.h"

class QLineEdit;
class QKeyEvent;
class QPainter;
class StringGridAccessible;

// Options of a StringGrid; combine them with `|`.
enum class GridOption : unsigned {
  FixedVertLine = 1u << 0,
  FixedHorzLine = 1u << 1,
  VertLine = 1u << 2,
  HorzLine = 1u << 3,
  RangeSelect = 1u << 4,       // accepted for completeness; the grid selects one cell
  RowMoving = 1u << 5,         // rows move by dragging a cell of a fixed column
  ColMoving = 1u << 6,         // columns move by dragging a cell of a fixed row
  Editing = 1u << 7,           // cells may be edited in place
  Tabs = 1u << 8,              // Tab and Shift+Tab move between cells
  AlwaysShowEditor = 1u << 9,  // the editor is shown as soon as a cell is entered
  // With Tabs: Tab after the last cell and Shift+Tab before the first leave
  // the grid for the next or previous control, as a grid in a dialog does.
  TabsLeaveAtEnds = 1u << 10,
};
Q_DECLARE_FLAGS(GridOptions, GridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(GridOptions)

// State of a cell handed to the draw-cell hook; combine with `|`.
enum class GridDrawState : unsigned {
  Selected = 1u << 0,  // the current cell
  Focused = 1u << 1,   // the current cell while the grid has the focus
  Fixed = 1u << 2,     // a cell of a fixed row or column
};
Q_DECLARE_FLAGS(GridDrawStates, GridDrawState)
Q_DECLARE_OPERATORS_FOR_FLAGS(GridDrawStates)

// A string grid over a CellTable: fixed rows and columns that do not scroll, a
// current cell that the host may refuse to move to, an in-place editor, row and
// column moving, and hooks for keys and drawing. The grid never copies the
// texts: it paints and edits the table's cells directly and paints only the
// visible ones.
//
// The table is not owned. Until SetTable is called (and after SetTable(nullptr))
// the grid shows a small table of its own, which suits dialogs that need no
// store elsewhere. Whoever changes the table behind the grid's back (counts,
// texts, moved rows) calls TableChanged() afterwards, or InvalidateCell for a
// single text.
//
// Current cell: SetCol/SetRow/SetCurrentCell consult the select-cell callback
// like a click does; SetCurrentCellUnchecked does not. The current cell is
// never a fixed cell.
//
// Showing a cell differently from its stored text (a curved entry, say): set a
// display-text callback, or paint over the cell in the draw-cell hook.
class StringGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // May refuse the move to (col, row) by returning false. Asked for every move
  // into a body cell, the current one included; never for fixed or missing cells.
  using SelectCellFn = std::function<bool(int col, int row)>;
  // Called after the user changed the editor's text; the cell already holds it.
  using SetEditTextFn = std::function<void(int col, int row, const QString& text)>;
  // Called once per key press, before the grid or its editor handles the key;
  // returning true consumes it. Keys neither uses go on to the window (Enter to
  // a dialog's default button, Escape to its Cancel).
  using KeyDownFn = std::function<bool(QKeyEvent* event)>;
  // Called after the grid drew the cell, with the painter clipped to `rect`, its
  // pen in the cell's text colour and the grid's font. Cell text is drawn 2
  // pixels right of and below the top-left corner.
  using DrawCellFn = std::function<void(QPainter& painter, int col, int row, const QRect& rect,
                                        GridDrawStates state)>;
  // The text drawn for a cell in place of its stored text.
  using DisplayTextFn = std::function<QString(int col, int row)>;
  // Whether the editor may be shown on (col, row); the grid's GridOption::Editing still rules.
  using CanEditCellFn = std::function<bool(int col, int row)>;
  // A user's drag of a row or column, handed to the host instead of moving:
  // the host moves its data and calls FollowRowMove or FollowColumnMove.
  using MoveFn = std::function<void(int from, int to)>;

  explicit StringGrid(QWidget* parent = nullptr);
  ~StringGrid() override;

  // The table shown; nullptr returns to the grid's own table.
  void SetTable(CellTable* table);
  CellTable* Table() const { return table_; }
  // Re-reads the table's counts and texts after changes made behind the grid.
  void TableChanged();

  int ColCount() const;
  int RowCount() const;
  // Resize the table (cells beyond the new count are dropped by the table).
  void SetColCount(int count);
  void SetRowCount(int count);

  // Texts, converted from and to the table's UTF-8. SetCellText repaints the
  // cell and the editor when it is the current cell; no callback runs.
  QString CellText(int col, int row) const;
  void SetCellText(int col, int row, const QString& text);
  // The text of (col, row) changed behind the grid: repaints the cell and
  // tells assistive tools, when they hold it.
  void InvalidateCell(int col, int row);
  // The text drawn in the cell: the display-text callback's, else the stored one.
  QString DisplayText(int col, int row) const;

  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int count);
  void SetFixedRows(int count);
  // Columns from the left that stay in view while the others scroll: the
  // fixed ones always do; frozen ones beyond them are ordinary cells (a
  // names column that is typed into). 0 (the default): only the fixed.
  int FrozenCols() const { return frozenCols_; }
  void SetFrozenCols(int count);

  GridOptions Options() const { return options_; }
  void SetOptions(GridOptions options);
  void SetOption(GridOption option, bool on);
  bool HasOption(GridOption option) const { return options_.testFlag(option); }

  // The current cell.
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Checked moves: the select-cell callback may refuse; true when the cell moved
  // (or already was current).
  bool SetCol(int col);
  bool SetRow(int row);
  bool SetCurrentCell(int col, int row);
  // Moves without asking the select-cell callback.
  void SetCurrentCellUnchecked(int col, int row);
  // The selected rectangle of cells, from the anchor (where Shift+arrows or a
  // drag began) to the current cell; one cell when nothing is extended. The
  // editor stays closed over a rectangle of more than one cell.
  QRect Selection() const;
  bool HasRange() const { return anchorCol_ != col_ || anchorRow_ != row_; }
  // The selected cells as the grid shows them: one line a row, cells
  // separated by tabs (tabs and line breaks inside a text become spaces).
  QString SelectionText() const;

  // Scrolling: the first non-fixed column and row shown.
  int LeftCol() const { return leftCol_; }
  int TopRow() const { return topRow_; }
  void SetLeftCol(int col);
  void SetTopRow(int row);
  // Non-fixed columns and rows shown in full.
  int VisibleColCount() const;
  int VisibleRowCount() const;

  // Sizes in pixels; a size of 0 hides the column or row with its grid line.
  // Setting a default size resets every column's or row's size. Defaults: 64
  // wide, the font's height + 4 high.
  int DefaultColWidth() const { return defaultColWidth_; }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  int ColWidth(int col) const;
  int RowHeight(int row) const;
  void SetColWidth(int col, int width);
  void SetRowHeight(int row, int height);
  // Flat look: fixed cells without the light and shadow edges ("2D tables").
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // Width of a grid line in pixels; the line's room is kept when it is not drawn.
  int GridLineWidth() const { return 1; }

  // The cell's rectangle in viewport coordinates; empty when it is not shown.
  QRect CellRect(int col, int row) const;
  // Where the cell lies in viewport coordinates whether shown or scrolled out
  // (then outside the viewport); empty only for a hidden column or row.
  QRect CellPlacement(int col, int row) const;
  // The cell under a viewport point; false (and -1, -1) outside every cell.
  bool MouseToCell(const QPoint& point, int& col, int& row) const;

  // Moves a row or column with its texts and records, like a user's drag, and
  // emits rowMoved/columnMoved. Sizes move along; the current cell stays on
  // the row or column it was on.
  void MoveRow(int from, int to);
  void MoveColumn(int from, int to);
  // After the table moved a row or column itself: sizes, the current cell and
  // the editor follow, as in MoveRow; no signal.
  void FollowRowMove(int from, int to);
  void FollowColumnMove(int from, int to);
  // After the table put its rows from `first` in a new order at once (row
  // first + k holds what row first + order[k] held): sizes, the current cell
  // and the editor follow their rows, as after moves; no signal. Columns
  // likewise.
  void FollowRowOrder(int first, const std::vector<int>& order);
  void FollowColumnOrder(int first, const std::vector<int>& order);

  // Headers for assistive tools: the texts of the header row name the
  // columns, those of the header column the rows (-1, the default: the last
  // fixed row or column). The cell where they cross is their caption, which
  // tools see neither focusable nor editable.
  void SetHeaderRow(int row);
  void SetHeaderCol(int col);
  int HeaderRow() const;
  int HeaderCol() const;
  // The name tools hear for a column's (row's) header in place of its header
  // cell's text: "Average" over a column of averages whose header cell holds
  // a number. An empty name gives the text back.
  void SetColumnHeaderName(int col, const QString& name);
  void SetRowHeaderName(int row, const QString& name);
  QString ColumnHeaderName(int col) const;  // the name, else the header cell's text
  QString RowHeaderName(int row) const;
  // Where a cell stands, as its headers name it ("Quiz 2, Bob"); blank
  // headers are left out.
  QString CellPlace(int col, int row) const;
  // Texts were changed behind the grid's back, the counts kept: repaints and
  // tells assistive tools of every shown text that changed.
  void TextsChanged();

  // The in-place editor.
  // Shows the editor on the current cell when editing is allowed there.
  void ShowEditor();
  // Hides the editor until ShowEditor or the next change of the current cell.
  void HideEditor();
  bool EditorMode() const;  // the editor is shown
  // The editor's text as it stands becomes the one Escape goes back to: the
  // host calls it when it commits the cell. Escape while the editor holds
  // other text puts that text back (through the set-edit-text callback) and
  // closes the editor; otherwise Escape goes on to the window.
  void AcceptEdit();
  QLineEdit* Editor() const { return editor_; }

  void SetOnSelectCell(SelectCellFn fn) { onSelectCell_ = std::move(fn); }
  void SetOnSetEditText(SetEditTextFn fn) { onSetEditText_ = std::move(fn); }
  // On: the editor's text reaches the table only through the set-edit-text
  // callback, which stores it (a host that keeps the text before it, for
  // undo). Off, the default: the cell holds the new text before the callback.
  void SetHostStoresEdits(bool on) { hostStoresEdits_ = on; }
  void SetOnKeyDown(KeyDownFn fn) { onKeyDown_ = std::move(fn); }
  void SetOnDrawCell(DrawCellFn fn) { onDrawCell_ = std::move(fn); }
  void SetOnDisplayText(DisplayTextFn fn) { onDisplayText_ = std::move(fn); }
  void SetOnCanEditCell(CanEditCellFn fn) { onCanEditCell_ = std::move(fn); }
  void SetOnRowDragged(MoveFn fn) { onRowDragged_ = std::move(fn); }
  void SetOnColumnDragged(MoveFn fn) { onColumnDragged_ = std::move(fn); }

  // Paints a cell as a raised button face inside `rect`: a black bottom and
  // right edge, and in 3D a shadow inside it and a light top and left edge.
  static void DrawRaisedCell(QPainter& painter, const QRect& rect, bool threeD = true);

 signals:
  void rowMoved(int from, int to);
  void columnMoved(int from, int to);
  void topLeftChanged();
  // The current cell changed (after the select-cell callback allowed it).
  void currentCellChanged(int col, int row);
  void cellDoubleClicked(int col, int row);
  // The user dragged the edge of a column's header to a new width (already
  // set), or double-clicked that edge to have the column fitted.
  void columnResized(int col);
  void columnFitRequested(int col);
  // The focus entered the grid (or its editor) from outside, or left both.
  void entered();
  void exited();
  // A key asked to move past the movable cells, onto (col, row): a fixed
  // cell or a place outside the table. Nothing moved.
  void moveBlocked(int col, int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  struct Drag {  // a fixed cell being dragged to move its row (or column)
    bool rows = true;
    int from = -1;
    int to = -1;
  };
  struct Resize {  // a column's header edge being dragged
    int col = -1;
    int startX = 0;
    int startWidth = 0;
  };
  struct Span {  // a shown column or row: index, first pixel, size
    int index;
    int start;
    int size;
  };

  class ScrollBatch {  // holds back topLeftChanged until the last scroll of a step
   public:
    explicit ScrollBatch(StringGrid* grid);
    ~ScrollBatch();
    ScrollBatch(const ScrollBatch&) = delete;
    ScrollBatch& operator=(const ScrollBatch&) = delete;

   private:
    StringGrid* grid_;
  };

  CellTable& T() const { return *table_; }
  void SyncSizes();
  void SizesChanged();
  void UpdateScrollBars();
  void ReadScrollPosition();
  int MaxLeftCol() const;
  int MaxTopRow() const;
  int FixedWidth() const;
  // The columns that do not scroll: the fixed and the frozen ones.
  int FirstScrollingCol() const { return std::min(std::max(fixedCols_, frozenCols_), ColCount()); }
  int FrozenWidth() const;
  int FixedHeight() const;
  int ColumnX(int col) const;  // -1 when not shown
  int RowY(int row) const;
  std::vector<Span> VisibleCols() const;
  std::vector<Span> VisibleRows() const;
  bool TrySelect(int col, int row);
  // The column whose right edge lies under `point` in the fixed rows; -1 if none.
  int ColumnEdgeAt(const QPoint& point) const;
  // `extend`: the anchor stays, so the selection grows to (col, row).
  bool MoveCurrent(int col, int row, bool checked, bool extend = false);
  void ScrollInView(int col, int row);
  void UpdateEditor();
  bool CanShowEditor() const;
  void EditorEdited(const QString& text);
  void LoadEditorText(const QString& text);
  bool CancelEdit();
  bool HandleKey(QKeyEvent* event);
  bool HandleEditorKey(QKeyEvent* event);
  void SendHookedKey(QKeyEvent* event);
  void FocusChanged(bool in, Qt::FocusReason reason);
  // Assistive tools (string_grid_accessible.cpp): the focus is reported on the
  // current cell once the events of the moment (Qt's own for the editor among
  // them) are out; changed texts are reported for the cells tools hold.
  void NotifyAccessibleFocus();
  void SendAccessibleFocus();
  void AnnounceTextChanges();
  void AnnounceTextChange(int col, int row);  // the one cell only
  void UpdateEditorName();
  StringGridAccessible* Accessible();

  CellTable ownTable_{5, 5};
  CellTable* table_ = &ownTable_;
  int colCount_ = 0;  // the counts last seen in the table
  int rowCount_ = 0;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int frozenCols_ = 0;
  GridOptions options_ = GridOption::FixedVertLine | GridOption::FixedHorzLine |
                         GridOption::VertLine | GridOption::HorzLine;
  int col_ = 1;
  int row_ = 1;
  int anchorCol_ = 1;
  int anchorRow_ = 1;
  bool selecting_ = false;  // the left button is down on a body cell
  int leftCol_ = 1;
  int topRow_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  QLineEdit* editor_ = nullptr;
  bool editorHidden_ = false;     // HideEditor until the next cell
  bool editorRequested_ = false;  // ShowEditor without GridOption::AlwaysShowEditor
  int editorCol_ = -1;            // the cell the editor was last loaded from
  QString editorOrigin_;          // the text Escape puts back
  int editorRow_ = -1;
  bool hookedKey_ = false;  // a key on its way into the editor after the hook
  bool updatingScrollBars_ = false;
  int scrollBatch_ = 0;
  bool topLeftPending_ = false;
  bool hadFocus_ = false;
  bool accessibleFocusPending_ = false;
  int headerRow_ = -1;
  int headerCol_ = -1;
  QHash<int, QString> columnHeaderNames_;
  QHash<int, QString> rowHeaderNames_;
  bool flat_ = false;
  std::unique_ptr<Drag> drag_;
  std::unique_ptr<Resize> resize_;

  SelectCellFn onSelectCell_;
  SetEditTextFn onSetEditText_;
  bool hostStoresEdits_ = false;
  KeyDownFn onKeyDown_;
  DrawCellFn onDrawCell_;
  DisplayTextFn onDisplayText_;
  CanEditCellFn onCanEditCell_;
  MoveFn onRowDragged_;
  MoveFn onColumnDragged_;

  friend class StringGridAccessible;
};
