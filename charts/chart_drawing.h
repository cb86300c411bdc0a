#pragma once

#include <QRectF>

#include "chart_content.h"

class QPainter;

// Draws the chart into `area` of any paint device: the window, an image, an
// SVG file or a printed page. Only what the content holds is drawn; a chart
// without points shows its titles alone.
void DrawChart(QPainter& painter, const QRectF& area, const ChartContent& content);
