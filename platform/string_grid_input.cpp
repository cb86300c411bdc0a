// Input of StringGrid: the in-place editor, keys, focus and the mouse.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cstdlib>

#include "accessibility_reports.h"
#include "string_grid.h"

// ---- The editor ----

bool StringGrid::CanShowEditor() const {
  if (!HasOption(GridOption::Editing) || editorHidden_ || !isEnabled()) return false;
  if (!HasOption(GridOption::AlwaysShowEditor) && !editorRequested_) return false;
  if (col_ < fixedCols_ || row_ < fixedRows_ || col_ >= ColCount() || row_ >= RowCount())
    return false;
  if (HasRange()) return false;
  return !onCanEditCell_ || onCanEditCell_(col_, row_);
}

// The editor stands in for the grid as its focus proxy while it is shown, so
// focus goes straight to it and never bounces (which would lose its selection).
void StringGrid::UpdateEditor() {
  if (!editor_) return;
  // The program, not the user, moves, fills and selects the editor: nothing
  // of it is for tools to read but the focus.
  const QuietAccessibility quiet(editor_);
  const QRect rect = CanShowEditor() ? CellRect(col_, row_) : QRect();
  if (rect.isEmpty()) {
    if (editor_->isVisible()) {
      const bool hadFocus = hasFocus();
      setFocusProxy(nullptr);
      if (hadFocus) setFocus(Qt::OtherFocusReason);
      editor_->hide();
    }
    return;
  }
  const QString text = CellText(col_, row_);
  const bool newCell = editorCol_ != col_ || editorRow_ != row_;
  // On another cell the editor starts afresh: its own undo must not bring
  // back what was typed in the cell before.
  if (newCell || editor_->text() != text) LoadEditorText(text);
  if (newCell) editor_->selectAll();
  editorCol_ = col_;
  editorRow_ = row_;
  UpdateEditorName();
  editor_->setGeometry(rect);
  if (!editor_->isVisible()) {
    const bool hadFocus = hasFocus();
    editor_->show();
    setFocusProxy(editor_);
    if (hadFocus) editor_->setFocus(Qt::OtherFocusReason);
  }
}

void StringGrid::ShowEditor() {
  editorHidden_ = false;
  editorRequested_ = true;
  UpdateEditor();
  if (editor_->isVisible() && hasFocus()) editor_->setFocus(Qt::OtherFocusReason);
}

void StringGrid::HideEditor() {
  editorHidden_ = true;
  editorRequested_ = false;
  UpdateEditor();
  InvalidateCell(col_, row_);
}

bool StringGrid::EditorMode() const {
  return editor_->isVisible();
}

void StringGrid::LoadEditorText(const QString& text) {
  editor_->setText(text);
  editorOrigin_ = text;
}

void StringGrid::AcceptEdit() {
  editorOrigin_ = editor_->text();
}

// Escape: the cell gets back the text it had when the editing began, as if
// typed, and the editor closes until the next cell, a typed key or F2.
bool StringGrid::CancelEdit() {
  if (!editor_->isVisible() || editor_->text() == editorOrigin_) return false;
  const QString origin = editorOrigin_;
  editor_->setText(origin);
  const QPointer<StringGrid> alive(this);
  EditorEdited(origin);
  if (alive) HideEditor();
  return true;
}

// The cell holds the new text before the host hears of it, unless the host
// stores it itself.
void StringGrid::EditorEdited(const QString& text) {
  const int col = col_;
  const int row = row_;
  if (!hostStoresEdits_ || !onSetEditText_) T().SetCell(col, row, text.toStdString());
  const QPointer<StringGrid> alive(this);
  if (onSetEditText_) onSetEditText_(col, row, text);
  if (!alive) return;
  // The host usually rewrites other cells (averages) straight into the table.
  viewport()->update();
  AnnounceTextChanges();
}

// ---- Keys ----

// The editor's keys: the host's hook first, then the grid's moves; the editor
// keeps Left/Right/Home/End while the caret can still move inside the text.
bool StringGrid::HandleEditorKey(QKeyEvent* event) {
  const int length = static_cast<int>(editor_->text().size());
  const int start =
      editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
  const int end =
      editor_->hasSelectedText() ? start + static_cast<int>(editor_->selectedText().size()) : start;
  const bool leftSide = start == 0 && (end == 0 || end == length);
  const bool rightSide = end == length && (start == 0 || start == end);
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      if (!ctrl && !leftSide) return false;
      break;
    case Qt::Key_Right:
      if (!ctrl && !rightSide) return false;
      break;
    case Qt::Key_Home:
      if (!ctrl && !leftSide) return false;
      break;
    case Qt::Key_End:
      if (!ctrl && !rightSide) return false;
      break;
    default:
      break;
  }
  return HandleKey(event);
}

// The grid's own moves; true when the key was used.
bool StringGrid::HandleKey(QKeyEvent* event) {
  if (colCount_ != ColCount() || rowCount_ != RowCount()) SyncSizes();
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // Shift with a move extends the selection from its anchor.
  bool extend = event->modifiers() & Qt::ShiftModifier;
  const int firstCol = std::min(fixedCols_, ColCount() - 1);
  const int firstRow = std::min(fixedRows_, RowCount() - 1);
  const int lastCol = ColCount() - 1;
  const int lastRow = RowCount() - 1;
  int col = col_;
  int row = row_;
  const ScrollBatch batch(this);
  switch (event->key()) {
    case Qt::Key_Up:
      row = row_ - 1;
      break;
    case Qt::Key_Down:
      row = row_ + 1;
      break;
    case Qt::Key_Left:
      col = col_ - 1;
      break;
    case Qt::Key_Right:
      col = col_ + 1;
      break;
    case Qt::Key_PageUp: {
      const int page = std::max(VisibleRowCount(), 1);
      row = std::max(row_ - page, firstRow);
      SetTopRow(topRow_ - page);
      break;
    }
    case Qt::Key_PageDown: {
      const int page = std::max(VisibleRowCount(), 1);
      row = std::min(row_ + page, lastRow);
      SetTopRow(topRow_ + page);
      break;
    }
    case Qt::Key_Home:
      col = firstCol;
      if (ctrl) row = firstRow;
      break;
    case Qt::Key_End:
      col = lastCol;
      if (ctrl) row = lastRow;
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      extend = false;
      // Ctrl+Tab belongs to the window (a dialog's pages).
      if (!HasOption(GridOption::Tabs) || ctrl) return false;
      const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
      if (!back) {
        if (col_ < lastCol) {
          col = col_ + 1;
        } else if (row_ < lastRow) {
          col = firstCol;
          row = row_ + 1;
        } else if (HasOption(GridOption::TabsLeaveAtEnds)) {
          return QAbstractScrollArea::focusNextPrevChild(true);
        }
      } else {
        if (col_ > firstCol) {
          col = col_ - 1;
        } else if (row_ > firstRow) {
          col = lastCol;
          row = row_ - 1;
        } else if (HasOption(GridOption::TabsLeaveAtEnds)) {
          return QAbstractScrollArea::focusNextPrevChild(false);
        }
      }
      break;
    }
    case Qt::Key_F2:
      ShowEditor();
      return true;
    default:
      return false;
  }
  if (col < firstCol || col > lastCol || row < firstRow || row > lastRow) {
    if (col != col_ || row != row_) emit moveBlocked(col, row);
    return true;
  }
  if (col != col_ || row != row_ || (!extend && HasRange())) MoveCurrent(col, row, true, extend);
  return true;
}

// Keys reach the editor first when it is shown (it has the focus); the editor
// filter below runs the hook and the grid's moves, then lets the editor type
// the key with `hookedKey_` set. What the editor leaves unused travels up
// through the grid, which passes it on to the window untouched.
void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (hookedKey_) {
    event->ignore();
    return;
  }
  // Keys sent to the grid itself while its editor is shown belong to the editor.
  if (editor_->isVisible()) {
    QCoreApplication::sendEvent(editor_, event);
    event->accept();
    return;
  }
  if (onKeyDown_ && onKeyDown_(event)) {
    event->accept();
    return;
  }
  if (HandleKey(event)) {
    event->accept();
    return;
  }
  // Typing into a cell without the editor opens the editor with the key.
  if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      HasOption(GridOption::Editing)) {
    // Typing over a selected rectangle types into its current cell.
    if (HasRange()) MoveCurrent(col_, row_, false);
    editorHidden_ = false;
    editorRequested_ = true;
    UpdateEditor();
    if (editor_->isVisible()) {
      editor_->setFocus(Qt::OtherFocusReason);
      editor_->selectAll();
      QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
      SendHookedKey(&copy);
      event->accept();
      return;
    }
  }
  QAbstractScrollArea::keyPressEvent(event);
}

// Lets the editor type a key that has been through the hook and the grid.
void StringGrid::SendHookedKey(QKeyEvent* event) {
  const QPointer<StringGrid> alive(this);  // the window may act on the key and close
  hookedKey_ = true;
  QCoreApplication::sendEvent(editor_, event);
  if (alive) hookedKey_ = false;
}

// Tab moves between cells rather than to the next control when asked to.
bool StringGrid::focusNextPrevChild(bool next) {
  if (HasOption(GridOption::Tabs)) return false;
  return QAbstractScrollArea::focusNextPrevChild(next);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_) return QAbstractScrollArea::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (hookedKey_) return false;
      if (onKeyDown_ && onKeyDown_(key)) return true;
      if (!editor_->isVisible()) return true;  // the hook moved on or hid the editor
      if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && CancelEdit())
        return true;
      if (HandleEditorKey(key)) return true;
      SendHookedKey(key);
      key->accept();
      return true;
    }
    case QEvent::ShortcutOverride: {
      // Keys the grid moves with must reach it even where a shortcut would take them.
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
          !(key->modifiers() & Qt::ControlModifier))
        event->accept();
      return false;
    }
    case QEvent::FocusIn:
      FocusChanged(true, static_cast<QFocusEvent*>(event)->reason());
      break;
    case QEvent::FocusOut:
      FocusChanged(false, static_cast<QFocusEvent*>(event)->reason());
      break;
    case QEvent::MouseButtonDblClick:
      emit cellDoubleClicked(col_, row_);
      break;
    default:
      break;
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

// ---- Focus ----

void StringGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  FocusChanged(true, event->reason());
  if (focusProxy() == editor_ && editor_->isVisible()) editor_->setFocus(Qt::OtherFocusReason);
  InvalidateCell(col_, row_);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  FocusChanged(false, event->reason());
  InvalidateCell(col_, row_);
}

// entered/exited follow the focus into and out of the grid and its editor
// together; switching windows is neither.
void StringGrid::FocusChanged(bool in, Qt::FocusReason reason) {
  if (in) {
    // Also between the grid and its editor and on the window's return: Qt
    // reports the widget, tools should hear the cell.
    NotifyAccessibleFocus();
    if (!hadFocus_) {
      hadFocus_ = true;
      emit entered();
    }
    return;
  }
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  QWidget* next = QApplication::focusWidget();
  if (next == this || next == editor_) return;
  if (hadFocus_) {
    hadFocus_ = false;
    emit exited();
  }
}

// ---- Mouse ----

int StringGrid::ColumnEdgeAt(const QPoint& point) const {
  constexpr int kReach = 3;  // pixels either side of the line
  if (point.y() < 0 || point.y() >= FixedHeight()) return -1;
  for (const Span& span : VisibleCols()) {
    const int edge = span.start + span.size;
    if (span.size > 0 && std::abs(point.x() - edge) <= kReach) return span.index;
  }
  return -1;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  if (!hasFocus() && !editor_->hasFocus()) setFocus(Qt::MouseFocusReason);
  if (const int edge = ColumnEdgeAt(event->position().toPoint()); edge >= 0) {
    resize_ =
        std::make_unique<Resize>(Resize{edge, event->position().toPoint().x(), ColWidth(edge)});
    return;
  }
  int col = -1;
  int row = -1;
  if (!MouseToCell(event->position().toPoint(), col, row)) return;
  const bool fixedCol = col < fixedCols_;
  const bool fixedRow = row < fixedRows_;
  if (fixedCol || fixedRow) {
    if (fixedCol && !fixedRow && HasOption(GridOption::RowMoving)) {
      drag_ = std::make_unique<Drag>(Drag{true, row, row});
    } else if (fixedRow && !fixedCol && HasOption(GridOption::ColMoving)) {
      drag_ = std::make_unique<Drag>(Drag{false, col, col});
    }
    return;
  }
  selecting_ = true;
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  if (!MoveCurrent(col, row, true, extend)) return;
  // A click on the current cell opens an editor that was closed (Escape).
  if (!extend && editorHidden_) {
    editorHidden_ = false;
    UpdateEditor();
    if (editor_->isVisible()) editor_->selectAll();
  }
  if (editor_->isVisible()) editor_->setFocus(Qt::MouseFocusReason);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (resize_) {
    constexpr int kNarrowest = 8;
    SetColWidth(resize_->col, std::max(kNarrowest, resize_->startWidth + at.x() - resize_->startX));
    event->accept();
    return;
  }
  // The pointer shows where a column's width can be dragged.
  if (!drag_ && !selecting_)
    viewport()->setCursor(ColumnEdgeAt(at) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
  if (!drag_) {
    // Dragging over body cells selects the rectangle from where it began.
    int col = -1;
    int row = -1;
    if (selecting_ && (event->buttons() & Qt::LeftButton) &&
        MouseToCell(event->position().toPoint(), col, row) && col >= fixedCols_ &&
        row >= fixedRows_ && (col != col_ || row != row_))
      MoveCurrent(col, row, true, true);
    event->accept();
    return;
  }
  const QPoint point = event->position().toPoint();
  // Dragging beyond the edge scrolls.
  if (drag_->rows) {
    if (point.y() >= viewport()->height()) SetTopRow(topRow_ + 1);
    if (point.y() < FixedHeight()) SetTopRow(topRow_ - 1);
  } else {
    if (point.x() >= viewport()->width()) SetLeftCol(leftCol_ + 1);
    if (point.x() < FrozenWidth()) SetLeftCol(leftCol_ - 1);
  }
  int to = drag_->to;
  if (drag_->rows) {
    const std::vector<Span> rows = VisibleRows();
    for (const Span& span : rows)
      if (span.index >= fixedRows_ && point.y() >= span.start) to = span.index;
    if (point.y() < FixedHeight()) to = topRow_;
  } else {
    const std::vector<Span> cols = VisibleCols();
    for (const Span& span : cols)
      if (span.index >= fixedCols_ && point.x() >= span.start) to = span.index;
    if (point.x() < FixedWidth()) to = leftCol_;
  }
  if (to != drag_->to) {
    drag_->to = to;
    viewport()->update();
  }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  selecting_ = false;
  if (resize_) {
    const int col = resize_->col;
    const bool changed = ColWidth(col) != resize_->startWidth;
    resize_.reset();
    if (changed) emit columnResized(col);
    return;
  }
  if (!drag_) {
    event->setAccepted(event->button() == Qt::LeftButton);
    return;
  }
  const Drag drag = *drag_;
  drag_.reset();
  viewport()->update();
  if (drag.from == drag.to) return;
  if (drag.rows) {
    if (onRowDragged_)
      onRowDragged_(drag.from, drag.to);
    else
      MoveRow(drag.from, drag.to);
  } else if (onColumnDragged_) {
    onColumnDragged_(drag.from, drag.to);
  } else {
    MoveColumn(drag.from, drag.to);
  }
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (const int edge = ColumnEdgeAt(event->position().toPoint()); edge >= 0) {
      emit columnFitRequested(edge);
      return;
    }
  }
  int col = -1;
  int row = -1;
  if (event->button() == Qt::LeftButton && MouseToCell(event->position().toPoint(), col, row))
    emit cellDoubleClicked(col, row);
}
