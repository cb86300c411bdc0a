/*
 * Renders chart content off screen and stores it in a file. WriteChartImage checks its inputs and
 * picks PNG or SVG by the path's ending. SvgBytes or PngBytes then draw the whole content through
 * DrawChart into an in-memory buffer. Only the finished bytes go to SaveFileAtomically. A
 * FileWriteError becomes a translated message, and success returns an empty text.
 */
#include "chart_image.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "byte_stream.h"
#include "chart_drawing.h"
#include "file_io.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("ChartImage", text);
}

QByteArray SvgBytes(const ChartContent& content, QSize size, int dotsPerInch) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // The view box equals the size, so the drawing's coordinates map one to one onto the SVG's
  // pixels.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(dotsPerInch);
  generator.setTitle(content.Title);
  generator.setDescription(content.BottomTitle);
  QPainter painter(&generator);
  DrawChart(painter, QRectF(QPointF(0, 0), size), content);
  // Ending the painter finishes the SVG document in the buffer, so the bytes read next are
  // complete.
  painter.end();
  return buffer.data();
}

QByteArray PngBytes(const ChartContent& content, QSize size, int dotsPerInch) {
  QImage image(size, QImage::Format_RGB32);
  // 0.0254 metres make an inch, so 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780 dots per
  // metre.
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // A new QImage holds undefined pixels, so the white ground must be laid before drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawChart(painter, QRectF(QPointF(0, 0), size), content);
  painter.end();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data();
}

}  // namespace

QString WriteChartImage(const ChartContent& content, QSize size, int dotsPerInch,
                        const QString& path) {
  // Both checks come before any drawing, so a bad call neither renders nor touches a file.
  if (path.isEmpty()) return Tr("No file name was given for the chart image.");
  if (size.isEmpty()) return Tr("The chart has no size to be drawn at.");
  // Any other ending, such as "chart.jpg" or none at all, gets SVG bytes.
  const bool png = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
  const QByteArray bytes =
      png ? PngBytes(content, size, dotsPerInch) : SvgBytes(content, size, dotsPerInch);
  try {
    // Only FileWriteError is turned into a message; other exceptions pass to the caller.
    SaveFileAtomically(QFile::encodeName(path).toStdString(),
                       std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  } catch (const FileWriteError& error) {
    return Tr("The chart image could not be written to %1: %2")
        .arg(path, QString::fromLocal8Bit(error.what()));
  }
  return {};
}
