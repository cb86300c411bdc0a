#include "report_parts.h"

ReportLabel* AddAutoLabel(Band& band, double left, double top, const QString& text, bool bold,
                          double maxWidth, double points) {
  ReportFont font;
  font.Bold = bold;
  font.PointSize = points;
  auto* label = band.Add<ReportLabel>(QRectF(left, top, 0, 0), text, font);
  label->SetAutoSize(true);
  label->SetMaxWidth(maxWidth);
  return label;
}

QString FromModel(const std::string& text) {
  QString line = QString::fromStdString(text);
  for (QChar& c : line)
    if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
  return line;
}

ReportLabel* AddCentredLabel(Band& band, double left, double top, double width, const QString& text,
                             bool bold) {
  ReportFont font;
  font.Bold = bold;
  auto* label = band.Add<ReportLabel>(QRectF(left, top, width, 0), text, font);
  label->SetAlignment(Qt::AlignHCenter);
  return label;
}
