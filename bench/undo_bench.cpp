// Undo and redo on the large gradebook (2,000 students, 300 grades), the
// document alone: one entry taken back and done again, and a sort of every
// student undone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_data.h"
#include "gradebook.h"
#include "gradebook_document.h"

namespace {

constexpr int kStudents = 2000;
constexpr int kGrades = 300;

// The large gradebook with its averages, and one entry typed into it as a step.
struct TypedEntry {
  GradebookDocument document;
  TypedEntry() {
    MakeBenchGradebook(document.MutableBook(), kStudents, kGrades);
    document.RefreshAverages();
    const Gradebook& book = document.Book();
    int col = 2;
    while (col < book.LastGradeColumn() && book.GradeOf(col)->Curve) ++col;
    const int row = book.LastStudentRow() / 2;
    document.SetCellText(col, row, book.Table.Cell(col, row) == "77" ? "78" : "77");
    document.EndTyping();
  }
};

void BM_UndoOneEntry(benchmark::State& state) {
  TypedEntry typed;
  for (auto _ : state) {
    typed.document.Undo();
    state.PauseTiming();
    typed.document.Redo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoOneEntry)->Unit(benchmark::kMicrosecond);

void BM_RedoOneEntry(benchmark::State& state) {
  TypedEntry typed;
  for (auto _ : state) {
    state.PauseTiming();
    typed.document.Undo();
    state.ResumeTiming();
    typed.document.Redo();
  }
}
BENCHMARK(BM_RedoOneEntry)->Unit(benchmark::kMicrosecond);

// The students sorted by name (leaving the user's order), then the sort undone.
void BM_UndoSortStudents(benchmark::State& state) {
  GradebookDocument document;
  MakeBenchGradebook(document.MutableBook(), kStudents, kGrades);
  document.MutableBook().StudentsInUserOrder = true;
  document.RefreshAverages();
  document.SortStudents(StudentOrder::Name);
  if (!document.History().canUndo()) state.SkipWithError("the sort changed nothing");
  for (auto _ : state) {
    document.Undo();
    state.PauseTiming();
    document.Redo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoSortStudents)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
