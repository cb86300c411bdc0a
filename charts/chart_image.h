#pragma once

#include <QSize>
#include <QString>

#include "chart_content.h"

// Writes a chart of `size` pixels at `dotsPerInch` to `path`: a PNG image
// when the name ends in ".png" (in any case), else an SVG drawing, saved by
// the rule of every output (SaveFileAtomically). Returns an empty text, or why the
// file could not be written.
QString WriteChartImage(const ChartContent& content, QSize size, int dotsPerInch,
                        const QString& path);
