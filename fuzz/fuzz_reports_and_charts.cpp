// The three reports and every chart drawn from any gradebook a file decodes
// to, as the print command and the chart window draw them (Qt on the offscreen
// platform). Nothing is compared: a layout or drawing that never ends is
// caught by the time limit per input (scripts/fuzz), a fault by the
// sanitizers. Each report's first pages are drawn; the chart at a small size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "averages.h"
#include "byte_stream.h"
#include "chart_drawing.h"
#include "chart_series.h"
#include "chart_source.h"
#include "criteria_report.h"
#include "fuzzed_gradebook.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "gradebook_report.h"
#include "progress_report.h"
#include "report_font.h"
#include "report_layout.h"
#include "report_painter.h"

namespace {

constexpr size_t kPagesDrawn = 3;

void DrawPages(Report& report) {
  const std::vector<ReportPage> pages = LayOutReport(report);
  QPicture picture;
  QPainter painter(&picture);
  for (size_t i = 0; i < pages.size() && i < kPagesDrawn; ++i) DrawReportPage(painter, pages[i]);
}

void DrawReports(const Gradebook& book, uint8_t choice) {
  GradebookReport gradebook;
  gradebook.SetSource(book, {(choice & 1) != 0, (choice & 2) != 0, PrintGrade((choice >> 2) & 3),
                             (choice & 16) != 0, (choice & 32) != 0, QStringLiteral("School")});
  DrawPages(gradebook.Engine());
  CriteriaReport criteria;
  criteria.SetSource(book);
  DrawPages(criteria.Engine());
  ProgressReport progress;
  progress.SetSource(book, {(choice & 2) != 0, true, std::nullopt});
  DrawPages(progress.Engine());
}

void DrawCharts(Gradebook& book, uint8_t choice) {
  MakeShortLabels(book);
  const ChartItems ranges = LetterRanges(book.NumberToLetter);
  const ChartOptions options{(choice & 1) != 0, (choice & 2) != 0, (choice & 4) != 0};
  QImage image(240, 160, QImage::Format_RGB32);
  const auto draw = [&](ChartDataType type, int item) {
    const ChartSeries series =
        BuildChartSeries(CollectChartData(book, {type, item}).Items, ranges, options);
    ChartContent content;
    const ChartType types[] = {ChartType::Bar2D, ChartType::Bar3D, ChartType::Line,
                               ChartType::Area};
    content.Type = types[(choice >> 3) % 4];
    content.Horizontal = (choice & 64) != 0;
    content.Title = QStringLiteral("Chart");
    content.BottomTitle = QString::fromStdString(series.StatisticsText());
    content.Sets.emplace_back();
    for (const ChartItem& point : ChartPoints(series, (choice & 128) != 0)) {
      content.Sets[0].push_back(point.Value);
      content.PointLabels.append(QString::fromStdString(point.Label));
    }
    QPainter painter(&image);
    DrawChart(painter, QRectF(0, 0, image.width(), image.height()), content);
  };
  draw(ChartDataType::Grade, 0);
  draw(ChartDataType::Student, 0);
  if (book.GradeCount() > 0) draw(ChartDataType::Grade, 1);
  if (book.StudentCount() > 0) draw(ChartDataType::Student, 1);
}

}  // namespace

// The font configuration and Qt keep caches to the end of the process, which
// the leak checker would report as leaks of every input.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(*argc, *argv);  // lives as long as the fuzzer
  EnsureReportFonts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t choice = FuzzedChoice(data, size);
  Gradebook book;
  if (!ReadFuzzedGradebook(data, size, book)) return 0;
  RefreshAverages(book);
  DrawReports(book, choice);
  DrawCharts(book, choice);
  return 0;
}
