// The chart's data for a class of 2,000 (sorting, histogram ranges and
// statistics) and a full redraw of a 2,000-point chart.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "averages.h"
#include "bench_data.h"
#include "chart_drawing.h"
#include "chart_series.h"
#include "chart_source.h"
#include "gradebook.h"

namespace {

constexpr int kStudents = 2000;

// Averages spread over 0 to 110 in a scrambled order, labelled like students.
ChartItems ScrambledAverages() {
  ChartItems items;
  unsigned state = 12345;
  for (int i = 0; i < kStudents; ++i) {
    state = state * 1103515245u + 12345u;
    items.push_back({std::to_string(i), (state >> 8) % 11001 / 100.0});
  }
  return items;
}

// The worst order for the exchange sort: smallest first.
ChartItems AscendingAverages() {
  ChartItems items;
  for (int i = 0; i < kStudents; ++i) items.push_back({std::to_string(i), i * 0.05});
  return items;
}

const ChartItems kLetters = {{"A+", 97}, {"A", 93},  {"A-", 90}, {"B+", 87}, {"B", 83},
                             {"B-", 80}, {"C+", 77}, {"C", 73},  {"C-", 70}, {"D+", 67},
                             {"D", 63},  {"D-", 60}, {"F", 0}};

void BM_ChartSeries(benchmark::State& state, ChartItems (*make)(), ChartOptions options) {
  const ChartItems data = make();
  for (auto _ : state) {
    ChartSeries series = BuildChartSeries(data, kLetters, options);
    benchmark::DoNotOptimize(ChartPoints(series, true));
  }
}
BENCHMARK_CAPTURE(BM_ChartSeries, scrambled, ScrambledAverages, ChartOptions{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartSeries, ascending, AscendingAverages, ChartOptions{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartSeries, histogram_single_letter_stats, ScrambledAverages,
                  ChartOptions{true, true, true})
    ->Unit(benchmark::kMillisecond);

// What the chart window computes when a choice changes, on the benchmark
// class of 2,000 students and 300 grades: the values read from the gradebook
// (one grade's results computed anew, or every student's average), sorted,
// counted into the letter ranges, and their statistics.
Gradebook& BenchBook() {
  static Gradebook* book = [] {
    auto* made = new Gradebook;
    MakeBenchGradebook(*made, kStudents, 300);
    RefreshAverages(*made);
    MakeShortLabels(*made);
    return made;
  }();
  return *book;
}

void BM_ChartWindowData(benchmark::State& state, ChartChoice choice, ChartOptions options) {
  Gradebook* book = &BenchBook();
  const ChartItems ranges = LetterRanges(book->NumberToLetter);
  for (auto _ : state) {
    ChartData data = CollectChartData(*book, choice);
    ChartSeries series = BuildChartSeries(std::move(data.Items), ranges, options);
    benchmark::DoNotOptimize(ChartPoints(series, true));
  }
}
BENCHMARK_CAPTURE(BM_ChartWindowData, one_grade, ChartChoice{ChartDataType::Grade, 1},
                  ChartOptions{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartWindowData, all_students_histogram,
                  ChartChoice{ChartDataType::Student, 0}, ChartOptions{true, true, true})
    ->Unit(benchmark::kMillisecond);

// Once each time the window opens: the short labels of the class, whose
// names all start with "S" ("Student 1", ...), so that most labels are
// searched for among the candidates.
void BM_ChartShortLabels(benchmark::State& state) {
  const int students = static_cast<int>(state.range(0));
  Gradebook large;
  if (students != kStudents) MakeBenchGradebook(large, students, 10);
  Gradebook& book = students == kStudents ? BenchBook() : large;
  for (auto _ : state) MakeShortLabels(book);
}
BENCHMARK(BM_ChartShortLabels)->Arg(kStudents)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ChartRedraw(benchmark::State& state, ChartType type, bool horizontal) {
  const ChartSeries series = BuildChartSeries(ScrambledAverages(), kLetters, {});
  ChartContent content;
  content.Type = type;
  content.Horizontal = horizontal;
  content.Title = "All Students";
  content.BottomTitle = QString::fromStdString(series.StatisticsText());
  content.Sets.emplace_back();
  for (const ChartItem& point : ChartPoints(series, true)) {
    content.Sets[0].push_back(point.Value);
    content.PointLabels.append(QString::fromStdString(point.Label));
  }
  QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    DrawChart(painter, QRectF(0, 0, 1280, 800), content);
  }
}
BENCHMARK_CAPTURE(BM_ChartRedraw, bar_2d, ChartType::Bar2D, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartRedraw, bar_3d, ChartType::Bar3D, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartRedraw, bar_2d_horizontal, ChartType::Bar2D, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartRedraw, line, ChartType::Line, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartRedraw, area, ChartType::Area, false)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
