#pragma once

#include <QFont>
#include <QString>

// The display font from its stored name and size: a font that is not
// installed, and the name "MS Sans Serif" that first runs of older
// installations carry, give the desktop's own interface font at the stored
// size; a size of 0 or less keeps that font's own size.
QFont ResolveDisplayFont(const QString& name, int pointSize);

// The family and the size in points of a font, as the settings keep them.
QString DisplayFontName(const QFont& font);
int DisplayFontSize(const QFont& font);
