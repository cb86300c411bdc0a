// Build step: renders an SVG icon as PNG files of the given sizes, for the
// hicolor icon theme. Usage: render_icon SVG OUTPUT_PATTERN SIZE...
// where OUTPUT_PATTERN holds "%1" for the size, as in "out/%1x%1/icon.png".
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  // Drawing into an image needs no display; the icons hold no text.
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() < 4) {
    std::fprintf(stderr, "usage: render_icon SVG OUTPUT_PATTERN SIZE...\n");
    return 2;
  }
  QSvgRenderer renderer(arguments[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a valid SVG file\n", qPrintable(arguments[1]));
    return 1;
  }
  for (qsizetype i = 3; i < arguments.size(); ++i) {
    bool isNumber = false;
    const int size = arguments[i].toInt(&isNumber);
    if (!isNumber || size <= 0) {
      std::fprintf(stderr, "%s: not a size\n", qPrintable(arguments[i]));
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QString output = arguments[2].arg(size);
    if (!QDir().mkpath(QFileInfo(output).path()) || !image.save(output, "PNG")) {
      std::fprintf(stderr, "%s: cannot be written\n", qPrintable(output));
      return 1;
    }
  }
  return 0;
}
