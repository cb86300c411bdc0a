// The report engine on a table the size of a large class: 1,000 lines of a
// name, an average and 8 entry cells in column groups, laid out into pages
// and written to PDF, and the first page of the same run alone; then the
// gradebook report of 1,000 students x 40 grades, and its preview's first
// page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "bench_data.h"
#include "gradebook.h"
#include "gradebook_report.h"
#include "preview_window.h"
#include "report.h"
#include "report_layout.h"
#include "report_painter.h"
#include "report_printer.h"

namespace {

constexpr int kLines = 1000;
constexpr int kGroups = 5;  // 40 entries in groups of 8

struct TableReport {
  TableReport() {
    report.Page().TopMm = report.Page().BottomMm = 15;
    report.Page().LeftMm = 15;
    report.PageHeader().SetHeight(19.05);
    report.PageHeader().Add<ReportLabel>(QRectF(0, 3.39, 170.39, 0),
                                         QStringLiteral("Gradebook for Class"));
    report.ColumnHeader().SetHeight(32.17);
    Band& detail = report.Detail();
    detail.SetHeight(6.99);
    detail.Add<ReportShape>(QRectF(0, 0, 37.47, 6.99));
    name = detail.Add<ReportLabel>(QRectF(0.85, 1.69, 35.77, 0));
    name->SetAlignment(Qt::AlignRight);
    detail.Add<ReportShape>(QRectF(37.25, 0, 15.45, 6.99), ShapeKind::Rectangle, 2);
    average = detail.Add<ReportLabel>(QRectF(37.31, 1.59, 15.35, 0));
    average->SetAlignment(Qt::AlignHCenter);
    for (int k = 0; k < 8; ++k) {
      report.ColumnHeader().Add<ReportShape>(QRectF(52.49 + k * 15.24, 0, 15.45, 32.6));
      report.ColumnHeader().Add<RotatedLabel>(QRectF(58.0 + k * 15.24, 0, 4.02, 30.48),
                                              QStringLiteral("Homework %1").arg(k + 1));
      detail.Add<ReportShape>(QRectF(52.49 + k * 15.24, 0, 15.45, 6.99));
      entries[k] = detail.Add<ReportLabel>(QRectF(52.49 + k * 15.24, 1.59, 15.35, 0));
      entries[k]->SetAlignment(Qt::AlignHCenter);
    }
    report.OnBeforePrint = [this] { line = group = 0; };
    report.NextRecord = [this] {
      if (line == kLines) {
        if (++group == kGroups) return false;
        line = 0;
        report.NewColumn();
      }
      ++line;
      name->SetText(QStringLiteral("Student %1, Firstname").arg(line));
      average->SetText(QString::number(60 + line % 40));
      for (int k = 0; k < 8; ++k) entries[k]->SetText(QString::number((line * 7 + k) % 50));
      return true;
    };
  }
  Report report;
  ReportLabel* name;
  ReportLabel* average;
  ReportLabel* entries[8];
  int line = 0;
  int group = 0;
};

void BM_EngineTableToPdf(benchmark::State& state) {
  TableReport table;
  QTemporaryDir dir;
  // QM_BENCH_PDF keeps the file for a look.
  const QString path = qEnvironmentVariableIsSet("QM_BENCH_PDF")
                           ? qEnvironmentVariable("QM_BENCH_PDF")
                           : dir.filePath(QStringLiteral("table.pdf"));
  for (auto _ : state) {
    const auto pages = LayOutReport(table.report);
    benchmark::DoNotOptimize(WriteReportPdf(pages, path, QStringLiteral("Table")));
  }
}
BENCHMARK(BM_EngineTableToPdf)->Unit(benchmark::kMillisecond);

void BM_EngineTableLayout(benchmark::State& state) {
  TableReport table;
  for (auto _ : state) benchmark::DoNotOptimize(LayOutReport(table.report).size());
}
BENCHMARK(BM_EngineTableLayout)->Unit(benchmark::kMillisecond);

void BM_EngineTableFirstPage(benchmark::State& state) {
  TableReport table;
  for (auto _ : state) {
    ReportLayouter layouter(table.report);
    layouter.LayOutPages(1);
    benchmark::DoNotOptimize(layouter.Pages().size());
  }
}
BENCHMARK(BM_EngineTableFirstPage)->Unit(benchmark::kMillisecond);

// The gradebook report of a class of 1,000 students and 40 grades (five
// column groups in portrait, 180 pages), laid out and written to PDF.
const Gradebook& LargeClass() {
  static const Gradebook book = [] {
    Gradebook made;
    MakeBenchGradebook(made, 1000, 40);
    return made;
  }();
  return book;
}

void BM_GradebookReportToPdf(benchmark::State& state) {
  GradebookReport report;
  report.SetSource(LargeClass(), {});
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("gradebook.pdf"));
  size_t pages = 0;
  for (auto _ : state) {
    const auto laidOut = LayOutReport(report.Engine());
    pages = laidOut.size();
    benchmark::DoNotOptimize(WriteReportPdf(laidOut, path, QStringLiteral("Gradebook")));
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_GradebookReportToPdf)->Unit(benchmark::kMillisecond);

void BM_GradebookReportLayout(benchmark::State& state) {
  GradebookReport report;
  report.SetSource(LargeClass(), {});
  for (auto _ : state) benchmark::DoNotOptimize(LayOutReport(report.Engine()).size());
}
BENCHMARK(BM_GradebookReportLayout)->Unit(benchmark::kMillisecond);

// The preview window opened on the same report until its first page is
// painted.
void BM_GradebookPreviewFirstPage(benchmark::State& state) {
  GradebookReport report;
  report.SetSource(LargeClass(), {});
  ReportPrinter printer;
  for (auto _ : state) {
    PreviewWindow preview(report.Engine(), printer, QStringLiteral("Gradebook"));
    preview.resize(1200, 900);
    benchmark::DoNotOptimize(preview.findChild<QWidget*>(QStringLiteral("PageView"))->grab());
  }
}
BENCHMARK(BM_GradebookPreviewFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  EnsureReportFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
