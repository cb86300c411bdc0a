// Drawing of StringGrid. Only the shown cells are painted; grid lines and
// the fixed bands are drawn in a few long strokes rather than cell by cell.
#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "string_grid.h"

namespace {

// Mixes each colour channel linearly, so a share of 0 gives a, 1 gives b and 0.35 gives 65% of a
// plus 35% of b; alpha is not mixed and the result is opaque.
QColor Blend(const QColor& a, const QColor& b, double shareOfB) {
  const double k = 1.0 - shareOfB;
  return QColor::fromRgbF(static_cast<float>(a.redF() * k + b.redF() * shareOfB),
                          static_cast<float>(a.greenF() * k + b.greenF() * shareOfB),
                          static_cast<float>(a.blueF() * k + b.blueF() * shareOfB));
}

}  // namespace

// Reads the application palette, not this widget's. The black bottom and right edges are always
// drawn. The inner dark shadow and the light top and left edges stop a pixel or two short so they
// do not cover the shadow. save/restore hands the caller back its pen.
void StringGrid::DrawRaisedCell(QPainter& painter, const QRect& rect, bool threeD) {
  const QPalette palette = QApplication::palette();
  painter.save();
  painter.fillRect(rect, palette.color(QPalette::Button));
  const int l = rect.left();
  const int t = rect.top();
  const int r = rect.right();
  const int b = rect.bottom();
  painter.setPen(Qt::black);
  painter.drawLine(l, b, r, b);
  painter.drawLine(r, b, r, t);
  // The inner lines sit at b-1 and b-2, so a rect 2 pixels or less across would draw them over the
  // outer edges.
  if (threeD && rect.width() > 2 && rect.height() > 2) {
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(l, b - 1, r - 1, b - 1);
    painter.drawLine(r - 1, b - 1, r - 1, t);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(l, b - 2, l, t);
    painter.drawLine(l, t, r - 2, t);
  }
  painter.restore();
}

void StringGrid::paintEvent(QPaintEvent* event) {
  // Sizes are resynchronised before the spans are taken, so the shown columns and rows match the
  // current counts.
  if (colCount_ != ColCount() || rowCount_ != RowCount()) SyncSizes();
  QPainter painter(viewport());
  const QPalette& pal = palette();
  const QRect area = event->rect();
  // Everything exposed starts as the base colour, so the space past the last cell stays blank.
  painter.fillRect(area, pal.color(QPalette::Base));

  const std::vector<Span> cols = VisibleCols();
  const std::vector<Span> rows = VisibleRows();
  if (cols.empty() || rows.empty()) return;
  // Clamped to the viewport, so the fixed bands are never filled wider or taller than what is
  // shown.
  const int fixedWidth = std::min(FixedWidth(), viewport()->width());
  const int fixedHeight = std::min(FixedHeight(), viewport()->height());
  // The grid ends after the last shown cell's line.
  const int right = cols.back().start + (cols.back().size > 0 ? cols.back().size : -1);
  // The x of the last column's grid line: start 100 and size 64 give 164. A last span of size 0
  // gives start - 1.
  const int bottom = rows.back().start + (rows.back().size > 0 ? rows.back().size : -1);
  // The grid counts as focused while its in-cell editor holds the focus.
  const bool focused = hasFocus() || editor_->hasFocus();
  // With no range the rect is empty and contains no cell, so no cell gets the range tint.
  const QRect selection = HasRange() ? Selection() : QRect();

  // The fixed bands, with a light top-left and a shadowed bottom-right edge per cell.
  const QColor face = pal.color(QPalette::Button);
  // Filled to right + 1 so the band also covers the last grid line.
  if (fixedHeight > 0) painter.fillRect(QRect(0, 0, right + 1, fixedHeight), face);
  if (fixedWidth > 0) painter.fillRect(QRect(0, 0, fixedWidth, bottom + 1), face);
  QVector<QLine> lightEdges;
  QVector<QLine> darkEdges;

  const QFontMetrics metrics = fontMetrics();
  const int ascent = metrics.ascent();
  const int maxCharWidth = metrics.maxWidth();
  const QColor textColor = pal.color(QPalette::Text);
  const QColor fixedTextColor = pal.color(QPalette::ButtonText);
  painter.setPen(textColor);
  QColor pen = textColor;

  for (const Span& rs : rows) {
    // Zero-size rows and rows wholly outside the exposed area are skipped. Adding size keeps a row
    // whose bottom line touches the area's top.
    if (rs.size <= 0 || rs.start > area.bottom() || rs.start + rs.size < area.top()) continue;
    for (const Span& cs : cols) {
      if (cs.size <= 0 || cs.start > area.right() || cs.start + cs.size < area.left()) continue;
      const QRect rect(cs.start, rs.start, cs.size, rs.size);
      const bool fixed = cs.index < fixedCols_ || rs.index < fixedRows_;
      GridDrawStates state = fixed ? GridDrawStates{GridDrawState::Fixed} : GridDrawStates{};
      QColor color = fixed ? fixedTextColor : textColor;
      if (fixed) {
        // The bevel lines are gathered here and drawn in two strokes after the loop. Flat grids
        // and cells 2 pixels or less across get none.
        if (!flat_ && rect.width() > 2 && rect.height() > 2) {
          lightEdges.append(QLine(rect.left(), rect.top(), rect.right() - 1, rect.top()));
          lightEdges.append(QLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1));
          darkEdges.append(QLine(rect.left(), rect.bottom(), rect.right(), rect.bottom()));
          darkEdges.append(QLine(rect.right(), rect.top(), rect.right(), rect.bottom()));
        }
      } else if (selection.contains(cs.index, rs.index) && (cs.index != col_ || rs.index != row_)) {
        painter.fillRect(rect, Blend(pal.color(QPalette::Base), pal.color(QPalette::Highlight),
                                     focused ? 0.35 : 0.2));
      } else if (cs.index == col_ && rs.index == row_) {
        state |= GridDrawState::Selected;
        const QColor highlight = pal.color(QPalette::Highlight);
        if (focused) state |= GridDrawState::Focused;
        // A full highlight only while focused with the editor hidden. Otherwise a faint tint, so
        // an open editor or the unfocused state is not hidden under a solid colour.
        if (focused && !editor_->isVisible()) {
          painter.fillRect(rect, highlight);
          color = pal.color(QPalette::HighlightedText);
        } else {
          painter.fillRect(rect, Blend(pal.color(QPalette::Base), highlight, 0.18));
        }
      }

      const std::string& stored = T().Cell(cs.index, rs.index);
      // When onDisplayText_ is set it is asked for every cell, even one with no stored text, and
      // its text replaces the stored one.
      if (onDisplayText_ || !stored.empty()) {
        const QString text =
            onDisplayText_ ? onDisplayText_(cs.index, rs.index) : QString::fromStdString(stored);
        if (!text.isEmpty()) {
          // The pen changes only when the colour does, not once per cell.
          if (color != pen) {
            painter.setPen(color);
            pen = color;
          }
          // Text starts 2 pixels in from the top-left corner; clip only what may not fit.
          const int room = rect.width() - 3;
          // The cheap bound is checked first: only when the character count times the widest
          // character exceeds the room is the real width measured. For example, width 64 gives
          // room 61, and 5 characters at 10 pixels make 50, so there is no clip and no measuring.
          const bool clip = static_cast<int>(text.size()) * maxCharWidth > room &&
                            metrics.horizontalAdvance(text) > room;
          if (clip) painter.setClipRect(rect);
          painter.drawText(QPoint(rect.left() + 2, rect.top() + 2 + ascent), text);
          if (clip) painter.setClipping(false);
        }
      }

      // The callback runs after the text, clipped to the cell, with the text colour as pen and no
      // brush. save/restore stops its changes from reaching the next cell.
      if (onDrawCell_) {
        painter.save();
        painter.setClipRect(rect);
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        onDrawCell_(painter, cs.index, rs.index, rect, state);
        painter.restore();
      }
    }
  }
  // Dark edges are appended alongside light ones, so a non-empty light list means the dark list is
  // filled too.
  if (!lightEdges.isEmpty()) {
    painter.setPen(pal.color(QPalette::Light));
    painter.drawLines(lightEdges);
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawLines(darkEdges);
  }

  // Grid lines at each shown column's right and row's bottom edge: darker
  // across the fixed bands, light across the body.
  const QColor bodyLine = Blend(pal.color(QPalette::Base), pal.color(QPalette::Text), 0.16);
  const QColor fixedLine = Blend(face, pal.color(QPalette::Text), 0.55);
  QVector<QLine> bodyLines;
  QVector<QLine> fixedLines;
  // Body lines start below the fixed rows. Clamping to bottom + 1 keeps a grid shorter than the
  // fixed band from giving a start past its end.
  const int bodyTop = std::min(fixedHeight, bottom + 1);
  const int bodyLeft = std::min(fixedWidth, right + 1);
  for (const Span& cs : cols) {
    if (cs.size <= 0) continue;
    const int x = cs.start + cs.size;
    const bool fixedCol = cs.index < fixedCols_;
    // Across the fixed rows every column's line is a fixed line. Below them, fixed columns follow
    // FixedVertLine and the others VertLine.
    if (HasOption(GridOption::FixedVertLine) && bodyTop > 0)
      fixedLines.append(QLine(x, 0, x, bodyTop - 1));
    if (HasOption(fixedCol ? GridOption::FixedVertLine : GridOption::VertLine) && bottom >= bodyTop)
      (fixedCol ? fixedLines : bodyLines).append(QLine(x, bodyTop, x, bottom));
  }
  for (const Span& rs : rows) {
    if (rs.size <= 0) continue;
    const int y = rs.start + rs.size;
    const bool fixedRow = rs.index < fixedRows_;
    if (HasOption(GridOption::FixedHorzLine) && bodyLeft > 0)
      fixedLines.append(QLine(0, y, bodyLeft - 1, y));
    if (HasOption(fixedRow ? GridOption::FixedHorzLine : GridOption::HorzLine) && right >= bodyLeft)
      (fixedRow ? fixedLines : bodyLines).append(QLine(bodyLeft, y, right, y));
  }
  // Body lines go first, so fixed lines win where the two meet.
  painter.setPen(bodyLine);
  painter.drawLines(bodyLines);
  painter.setPen(fixedLine);
  painter.drawLines(fixedLines);

  // Frozen columns beyond the fixed ones look like the rest: a double line
  // at their edge shows where the scrolling columns slide under them.
  if (frozenCols_ > fixedCols_ && FirstScrollingCol() < ColCount()) {
    const int edge = FrozenWidth() - 1;
    if (edge > 0 && edge < viewport()->width())
      painter.fillRect(QRect(edge - 1, 0, 2, bottom + 1), fixedLine);
  }

  // The current cell's frame, over the grid lines around it.
  const QRect current = CellRect(col_, row_);
  // The outer rect's outline falls on the grid lines around the cell. When focused, the inner one
  // thickens the frame to two pixels inside the cell. Fixed cells get no frame.
  if (!current.isEmpty() && col_ >= fixedCols_ && row_ >= fixedRows_) {
    QColor frame = pal.color(QPalette::Highlight);
    if (!focused) frame = Blend(pal.color(QPalette::Base), frame, 0.55);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(current.adjusted(-1, -1, 0, 0));
    if (focused) painter.drawRect(current.adjusted(0, 0, -1, -1));
  }

  // Where a dragged row or column will land.
  if (drag_ && drag_->from != drag_->to) {
    painter.setPen(QPen(pal.color(QPalette::Highlight), 3));
    if (drag_->rows && RowY(drag_->to) >= 0) {
      const int y = RowY(drag_->to) + (drag_->to > drag_->from ? RowHeight(drag_->to) : 0);
      painter.drawLine(0, y, right, y);
    } else if (!drag_->rows && ColumnX(drag_->to) >= 0) {
      const int x = ColumnX(drag_->to) + (drag_->to > drag_->from ? ColWidth(drag_->to) : 0);
      painter.drawLine(x, 0, x, bottom);
    }
  }
}
