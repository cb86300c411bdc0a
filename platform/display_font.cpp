/*
 * Maps stored font settings to an installed font and reads a font back as a family and a point
 * size.
 */
#include "display_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

QFont ResolveDisplayFont(const QString& name, int pointSize) {
  const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const bool known = !name.isEmpty() && name != QLatin1String("MS Sans Serif") &&
                     QFontDatabase::families().contains(name, Qt::CaseInsensitive);
  QFont font(known ? name : desktop.family());
  font.setPointSize(pointSize > 0 ? pointSize : DisplayFontSize(desktop));
  return font;
}

QString DisplayFontName(const QFont& font) {
  return font.family();
}

int DisplayFontSize(const QFont& font) {
  // A font sized in pixels reports -1 points, so the size is read from the resolved font instead.
  return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}
