/*
 * A widget that paints one laid-out page as white paper with a drop shadow, centred horizontally
 * on a dark background, at the scale given in pixels per millimetre. With no page set it shows a
 * centred message instead. SetPage resizes the widget to the paper plus its margin, so an
 * enclosing scroll area can scroll it.
 */
#include "preview_page_view.h"

#include <QPainter>
#include <cmath>

#include "report_painter.h"

namespace {
constexpr int kPaperMargin = 12;  // grey around the paper, in pixels
}

PreviewPageView::PreviewPageView(QWidget* parent) : QWidget(parent) {
  // paintEvent fills the whole rectangle itself.
  setAutoFillBackground(false);
}

void PreviewPageView::SetPage(const ReportPage* page, double pixelsPerMm) {
  page_ = page;
  pixelsPerMm_ = pixelsPerMm;
  resize(sizeHint());
  updateGeometry();
  update();
}

void PreviewPageView::SetMessage(const QString& message) {
  message_ = message;
  update();
}

// Rounded to whole pixels. For example, 210 mm at 3.78 px/mm is 793.8, so 794 px.
QSize PreviewPageView::PaperPixels() const {
  if (!page_) return QSize();
  return QSize(static_cast<int>(std::lround(page_->PaperMm.width() * pixelsPerMm_)),
               static_cast<int>(std::lround(page_->PaperMm.height() * pixelsPerMm_)));
}

QSize PreviewPageView::sizeHint() const {
  if (!page_) return QSize(200, 100);
  return PaperPixels() + QSize(2 * kPaperMargin, 2 * kPaperMargin);
}

void PreviewPageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Dark));
  if (!page_) {
    painter.setPen(palette().color(QPalette::BrightText));
    painter.drawText(rect(), Qt::AlignCenter, message_);
    return;
  }
  const QSize paper = PaperPixels();
  // The paper is centred across the widget's actual width, which can exceed the size hint. The top
  // keeps a fixed margin.
  const QPoint corner((width() - paper.width()) / 2, kPaperMargin);
  // A translucent shadow offset 3 px down and to the right, painted before the paper.
  painter.fillRect(QRect(corner + QPoint(3, 3), paper), QColor(0, 0, 0, 80));
  painter.fillRect(QRect(corner, paper), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Moves the origin to the paper's top left, which DrawReportPage expects, and clips so nothing
  // spills onto the grey.
  painter.translate(corner);
  painter.setClipRect(QRect(QPoint(0, 0), paper));
  DrawReportPage(painter, *page_, pixelsPerMm_);
}
