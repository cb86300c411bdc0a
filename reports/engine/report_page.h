#pragma once

#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "report_font.h"

// A laid-out page: everything it shows, placed in millimetres from the
// paper's top left corner. Drawing needs nothing else (see report_painter.h).

// One line of text. Positions are final: the layout has applied alignment,
// cut the text to its box and broken lines, so every device draws the same.
struct PageText {
  QString Text;
  ReportFont Font;
  QRectF BoxMm;        // the control's box, which the text never leaves
  double OriginXMm;    // start of the baseline; for turned text see Rotation
  double BaselineYMm;  // for text turned by 90 degrees, where it begins at the bottom
  int Rotation = 0;    // 0, or 90: turned counter-clockwise, reading upwards
  // The glyph runs the layout measured the text with, at kShapedPixelsPerPoint
  // pixels a point (report_font.h); drawing at that scale need not shape the
  // text again. Null where the text is to be drawn as text.
  std::shared_ptr<const QList<QGlyphRun>> Glyphs = nullptr;
};

enum class ShapeKind { Rectangle, HorizontalLine, VerticalLine };

struct PageShape {
  ShapeKind Kind = ShapeKind::Rectangle;
  QRectF BoxMm;  // a line runs through the middle of its box
  double PenWidthMm = 0;
};

// A picture stretched to fill its box: a bitmap or recorded drawing.
struct PageImage {
  QRectF BoxMm;
  std::shared_ptr<const QImage> Image;
  std::shared_ptr<const QPicture> Picture;
};

// A text that names the number of pages (see PageNumberLabel), which a run
// knows only at its end: the layouter lays it out again then.
struct PageCountText {
  size_t Text;      // its index in ReportPage::Texts
  QString Pattern;  // %1 the page's number, %2 the number of pages
  Qt::Alignment Alignment;
};

struct ReportPage {
  QSizeF PaperMm;  // in the page's orientation
  int Number = 0;  // from 1
  // The run's number of pages, when it is known as the page is laid out (a
  // run that counted its pages first); 0 until the run is finished.
  int Count = 0;
  std::vector<PageText> Texts;
  std::vector<PageShape> Shapes;
  std::vector<PageImage> Images;
  // Empty once the run that laid the page out is finished.
  std::vector<PageCountText> PageCountTexts;
};
