#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "chart_types.h"

// The texts of a chart whose size can be set apart.
enum class ChartFontUse { Title = 0, OtherTitles = 1, Labels = 2, Legend = 3, All = 4 };

// Everything a chart shows: what the chart control holds and draws, apart from
// the widget so that the same drawing serves the screen, images and printing.
struct ChartContent {
  ChartType Type = ChartType::Line;
  bool Horizontal = false;  // bars lying on their side
  QString Title;
  QString BottomTitle;
  std::vector<std::vector<double>> Sets;  // the values, set by set, point by point
  QStringList PointLabels;                // one per point
  QFont Font;                             // the base font of every text
  // Size of each kind of text in percent of the base font (title, other
  // titles, point labels, legend).
  int FontPercent[4] = {100, 100, 100, 100};

  int PointCount() const { return static_cast<int>(PointLabels.size()); }
};
