#pragma once

#include <QPicture>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "chart_series.h"
#include "chart_source.h"
#include "report.h"
#include "report_parts.h"

// What the chart window shows, as the printed pages need it.
struct ChartPrintData {
  ChartSeries Series;
  ChartOptions Options;
  bool ItemsAreGrades = false;
  ChartChoice Choice;
  QString ItemText;       // the chosen grade or student as the list names it
  QString ChartTypeName;  // "2D bar", "3D bar", "Line" or "Area"
  bool Horizontal = false;
  std::vector<QString> FullNames;  // the full name of each value's student or grade
  // What the page header names.
  QString ClassName;
  QString Teacher;
  QString SchoolName;  // none when blank
};

// The header every chart page carries: the class, the teacher and the school.
class ChartPageHeader {
 public:
  // In `band`, whose design is `widthMm` wide.
  ChartPageHeader(Band& band, double widthMm);
  void Update(const ChartPrintData& data);

 private:
  std::optional<WrappingHeader> layout_;
  ReportLabel* className_;
  ReportLabel* teacher_;
  ReportLabel* schoolCaption_;
  ReportLabel* school_;
};

// The opening words of the description: the chart type, lying or upright
// bars, and whether it is a histogram.
QString ChartDescription(const QString& chartTypeName, bool horizontal, bool histogram);

// The lines of the description at the top of the description report.
QStringList ChartDescriptionLines(const ChartPrintData& data);

// The chart alone on a landscape page, stretched to its box.
class ChartPageReport {
 public:
  ChartPageReport(const QPicture& chart, const ChartPrintData& data);
  Report& GetReport() { return report_; }

 private:
  Report report_;
  ChartPrintData data_;
  std::optional<ChartPageHeader> header_;
  std::optional<PageFooterLine> footer_;
  bool printed_ = false;
};

// The description of the chart, then one line per histogram range (in
// histogram mode) and one line per value with its student's or grade's
// name, on portrait pages.
class ChartDescriptionReport {
 public:
  explicit ChartDescriptionReport(ChartPrintData data);
  Report& GetReport() { return report_; }

 private:
  void OnBeforePrint();
  bool NextRecord();

  ChartPrintData data_;
  Report report_;
  std::optional<ChartPageHeader> header_;
  std::optional<PageFooterLine> footer_;
  class ReportMemo* memo_ = nullptr;
  class ReportLabel* numberLabel_ = nullptr;
  class ReportLabel* initialsLabel_ = nullptr;
  class ReportLabel* dataLabel_ = nullptr;
  class ReportLabel* nameLabel_ = nullptr;
  int rangeCursor_ = 0;
  int dataCursor_ = 0;
  QString previousRangeEnd_;
};
