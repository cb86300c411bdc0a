// The grid widget alone, offscreen, over the large gradebook: painting the
// view, one keystroke in an entry cell with its repaint (also with a screen
// reader holding the cells in view), and a page down.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include "accessibility_reports.h"
#include "bench_data.h"
#include "gradebook.h"
#include "gradebook_table.h"
#include "string_grid.h"

namespace {

constexpr int kStudents = 2000;
constexpr int kGrades = 300;

struct GridFixture {
  Gradebook book;
  StringGrid grid;

  GridFixture() {
    MakeBenchGradebook(book, kStudents, kGrades);
    grid.SetTable(&TableOf(book));
    grid.SetOptions(GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                    GridOption::HorzLine | GridOption::Editing | GridOption::Tabs |
                    GridOption::AlwaysShowEditor);
    grid.SetFixedCols(2);
    grid.SetFixedRows(2);
    grid.resize(1200, 800);
    grid.show();
    grid.SetCurrentCellUnchecked(2, 2);
    grid.setFocus();
    QApplication::processEvents();
  }
};

void Press(QWidget* widget, Qt::Key key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

GridFixture& Fixture() {
  static GridFixture fixture;
  return fixture;
}

void BM_GridPaint(benchmark::State& state) {
  StringGrid& grid = Fixture().grid;
  for (auto _ : state) grid.viewport()->repaint();
}
BENCHMARK(BM_GridPaint)->Unit(benchmark::kMillisecond);

// The keystroke stores the text, reports it, and the view is repainted.
void BM_GridKeystroke(benchmark::State& state) {
  StringGrid& grid = Fixture().grid;
  grid.SetCurrentCellUnchecked(5, 10);
  int reports = 0;
  grid.SetOnSetEditText([&](int, int, const QString&) { ++reports; });
  for (auto _ : state) {
    Press(grid.Editor(), Qt::Key_5, "5");
    if (grid.Editor()->text().size() > 6) grid.Editor()->clear();
    grid.viewport()->repaint();
  }
  grid.SetOnSetEditText(nullptr);
  benchmark::DoNotOptimize(reports);
}
BENCHMARK(BM_GridKeystroke)->Unit(benchmark::kMillisecond);

// As above while assistive tools listen and hold every cell in view and the
// whole averages row and column: each keystroke compares their texts and
// announces the changed ones.
void BM_GridKeystrokeWithScreenReader(benchmark::State& state) {
  StringGrid& grid = Fixture().grid;
  grid.SetCurrentCellUnchecked(5, 10);
  ListenToAccessibilityReports([](QAccessibleEvent*) {});
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
  int held = 0;
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) {
      const bool inView = row < 60 && col < 30;
      if (inView || row == 0 || col == 0) held += table->cellAt(row, col) != nullptr;
    }
  // Typing rewrites the student's and the class average, as the window does.
  grid.SetOnSetEditText([&grid](int col, int row, const QString& text) {
    grid.Table()->SetCell(0, row, text.toStdString());
    grid.Table()->SetCell(col, 0, text.toStdString());
  });
  for (auto _ : state) {
    Press(grid.Editor(), Qt::Key_5, "5");
    if (grid.Editor()->text().size() > 6) grid.Editor()->clear();
    grid.viewport()->repaint();
  }
  grid.SetOnSetEditText(nullptr);
  ListenToAccessibilityReports(nullptr);
  state.counters["held cells"] = held;
}
BENCHMARK(BM_GridKeystrokeWithScreenReader)->Unit(benchmark::kMillisecond);

void BM_GridPageDown(benchmark::State& state) {
  StringGrid& grid = Fixture().grid;
  grid.SetCurrentCellUnchecked(5, 2);
  for (auto _ : state) {
    if (grid.Row() >= kStudents - 40) grid.SetCurrentCellUnchecked(5, 2);
    Press(grid.Editor(), Qt::Key_PageDown);
    grid.viewport()->repaint();
  }
}
BENCHMARK(BM_GridPageDown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
