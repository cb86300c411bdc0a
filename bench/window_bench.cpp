// The main window driven offscreen on the large gradebook: opening it until
// the grid is shown with its columns sized, one keystroke in an entry cell
// until the averages are repainted, a page-down, Paste Entries of a column of
// scores, and the sort by name (in the window, and the collator's order alone).
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

#include "accessibility_reports.h"
#include "bench_data.h"
#include "clipboard_commands.h"
#include "file_commands.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_actions.h"
#include "main_window.h"
#include "name_collation.h"
#include "sort_order.h"
#include "string_grid.h"

namespace {

constexpr int kStudents = 2000;
constexpr int kGrades = 300;

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// The large gradebook, written once as a file.
const QString& LargeBookPath() {
  static const QString path = [] {
    Gradebook book;
    MakeBenchGradebook(book, kStudents, kGrades);
    const QString file = QDir(Folder().path()).filePath(QStringLiteral("large.gbd"));
    SaveFileAtomically(QFile::encodeName(file).toStdString(), WriteGradebook(book));
    return file;
  }();
  return path;
}

std::unique_ptr<MainWindow> ShownWindow() {
  auto form = std::make_unique<MainWindow>();
  form->resize(1280, 800);
  form->show();
  QApplication::processEvents();
  return form;
}

void Key(QWidget* target, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// The first entry cell of an uncurved grade, made current.
bool GoToEntryCell(MainWindow& form) {
  const Gradebook& book = form.Document().Book();
  for (int g = 0; g < book.GradeCount(); ++g) {
    const Grade* grade = book.GradeAt(g);
    if (grade && !grade->Curve)
      return form.Grid()->SetCurrentCell(Gradebook::GradeColumn(g), Gradebook::StudentRow(0));
  }
  return false;
}

void BM_OpenLargeGradebook(benchmark::State& state) {
  const QString path = LargeBookPath();
  auto form = ShownWindow();
  for (auto _ : state) {
    if (!form->Files().OpenFile(path)) state.SkipWithError("the gradebook did not open");
    form->Grid()->viewport()->repaint();
  }
  form->Document().SetModified(false);
}
BENCHMARK(BM_OpenLargeGradebook)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One keystroke in an entry cell, typed and rubbed out in turn. With
// `screenReader`, assistive tools listen and hold every cell in view and the
// whole averages row and column, as a screen reader that has read them does.
void TypeInEntryCell(benchmark::State& state, bool screenReader) {
  auto form = ShownWindow();
  form->Files().OpenFile(LargeBookPath());
  if (!GoToEntryCell(*form)) state.SkipWithError("no entry cell");
  QWidget* editor = form->Grid()->Editor();
  const int col = form->Grid()->Col();
  const int row = Gradebook::StudentRow(0);
  const std::string before = form->Document().Book().CellText(col, row);
  Key(editor, Qt::Key_5, QStringLiteral("5"));
  if (form->Document().Book().CellText(col, row) == before)
    state.SkipWithError("the keystroke did not reach the cell");
  Key(editor, Qt::Key_Backspace);
  if (screenReader) {
    ListenToAccessibilityReports([](QAccessibleEvent*) {});
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(form->Grid())->tableInterface();
    int held = 0;
    for (int row = 0; row < table->rowCount(); ++row)
      for (int c = 0; c < table->columnCount(); ++c)
        if ((row < 60 && c < 30) || row == 0 || c == 0) held += table->cellAt(row, c) != nullptr;
    state.counters["held cells"] = held;
  }
  bool typed = false;
  for (auto _ : state) {
    // Typing and rubbing out, so the entry stays short.
    if (typed) {
      Key(editor, Qt::Key_Backspace);
    } else {
      Key(editor, Qt::Key_5, QStringLiteral("5"));
    }
    typed = !typed;
    form->Grid()->viewport()->repaint();
  }
  ListenToAccessibilityReports(nullptr);
  form->Document().SetModified(false);
}

void BM_KeystrokeInEntryCell(benchmark::State& state) {
  TypeInEntryCell(state, false);
}
BENCHMARK(BM_KeystrokeInEntryCell)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInEntryCellWithScreenReader(benchmark::State& state) {
  TypeInEntryCell(state, true);
}
BENCHMARK(BM_KeystrokeInEntryCellWithScreenReader)->Unit(benchmark::kMillisecond);

void BM_PageDown(benchmark::State& state) {
  auto form = ShownWindow();
  form->Files().OpenFile(LargeBookPath());
  if (!GoToEntryCell(*form)) state.SkipWithError("no entry cell");
  StringGrid* grid = form->Grid();
  int key = Qt::Key_PageDown;
  Key(grid->Editor(), key);
  if (grid->Row() == 2) state.SkipWithError("page-down did not move the current cell");
  for (auto _ : state) {
    if (grid->Row() >= grid->RowCount() - 2) key = Qt::Key_PageUp;
    if (grid->Row() <= 2) key = Qt::Key_PageDown;
    Key(grid->Editor()->isVisible() ? static_cast<QWidget*>(grid->Editor()) : grid, key);
    grid->viewport()->repaint();
  }
  form->Document().SetModified(false);
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond);

// View › Sort Students on the large book, by name and back to the user's
// order in turns, until the grid is repainted.
void BM_SortStudentsInTheWindow(benchmark::State& state) {
  auto form = ShownWindow();
  form->Files().OpenFile(LargeBookPath());
  const MainActions& actions = form->Actions();
  bool byName = false;
  for (auto _ : state) {
    byName = !byName;
    (byName ? actions.SortStudentsByName : actions.SortStudentsByUserInput)->trigger();
    form->Grid()->viewport()->repaint();
  }
  // By name "Student 10" follows "Student 1"; in the order typed, "Student 2".
  if (byName && form->Document().Book().StudentName(1) == "Student 2")
    state.SkipWithError("the students were not sorted");
  form->Document().SetModified(false);
}
BENCHMARK(BM_SortStudentsInTheWindow)->Unit(benchmark::kMillisecond);

// Paste Entries of one grade's 2,000 scores from the first student down, as
// copied from a spreadsheet, until the grid is repainted; undone between runs.
void BM_PasteEntriesColumn(benchmark::State& state) {
  auto form = ShownWindow();
  form->Files().OpenFile(LargeBookPath());
  if (!GoToEntryCell(*form)) state.SkipWithError("no entry cell");
  const int col = form->Grid()->Col();
  QString scores;
  for (int s = 0; s < kStudents; ++s) scores += QString::number(50 + s % 51) + QLatin1Char('\n');
  for (auto _ : state) {
    form->Clipboard().PasteEntries(scores);
    form->Grid()->viewport()->repaint();
    state.PauseTiming();
    if (form->Document().Book().CellText(col, Gradebook::StudentRow(1)) != "51")
      state.SkipWithError("the scores were not pasted");
    form->Actions().Undo->trigger();
    state.ResumeTiming();
  }
  form->Document().SetModified(false);
}
BENCHMARK(BM_PasteEntriesColumn)->Unit(benchmark::kMillisecond);

// The order of the 2,000 names by the collator of the teacher's language
// (the names given accents and cases, so that it compares beyond the bytes),
// without the window.
void BM_SortStudentsByNameCollated(benchmark::State& state) {
  Gradebook book;
  MakeBenchGradebook(book, kStudents, 1);
  const char* const firsts[] = {"Łukasz", "lena", "Émile", "Zoë", "Ørjan", "marta", "Ana", "Ágota"};
  for (int s = 0; s < kStudents; ++s)
    book.SetStudentName(s, std::string(firsts[s % 8]) + " " + std::to_string(kStudents - s));
  const NameCompare compare = LocaleNameCompare(QLocale(QLocale::Polish));
  for (auto _ : state) benchmark::DoNotOptimize(SortedStudents(book, StudentOrder::Name, compare));
}
BENCHMARK(BM_SortStudentsByNameCollated)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MainWindow::PrepareApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
