// Undo and redo on the large gradebook (2,000 students, 300 grades), the
// document alone: one entry taken back and done again, and a sort of every
// student undone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_data.h"
#include "gradebook.h"
#include "gradebook_document.h"
#include "gradebook_file.h"

namespace {

constexpr int kStudents = 2000;
constexpr int kGrades = 300;

// The large gradebook opened into the document, as a file would be
// (`studentsInUserOrder`: the file's flag set).
void OpenBenchGradebook(GradebookDocument& document, bool studentsInUserOrder = false) {
  Gradebook book;
  MakeBenchGradebook(book, kStudents, kGrades);
  if (studentsInUserOrder) book.StudentsInUserOrder = true;
  document.Load(WriteGradebook(book), [](const std::string&) { return true; });
}

// The large gradebook with its averages, and one entry typed into it as a step.
struct TypedEntry {
  GradebookDocument document;
  TypedEntry() {
    OpenBenchGradebook(document);
    const Gradebook& book = document.Book();
    // The first grade without a curve (or the last), the student halfway down.
    int grade = 0;
    while (grade + 1 < book.GradeCount() && book.GradeAt(grade)->Curve) ++grade;
    const int student = (book.StudentCount() - 3) / 2;
    document.SetCellText(Gradebook::GradeColumn(grade), Gradebook::StudentRow(student),
                         book.EntryText(student, grade) == "77" ? "78" : "77");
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
  OpenBenchGradebook(document, true);
  document.Sort(StudentOrder::Name);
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
