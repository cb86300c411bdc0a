// Recovery copies of the large gradebook (2,000 students, 300 grades) against
// a save, the document alone:
//   BM_RecoveryCopyOnWindowThread  what a copy holds the window's thread up
//                                  for (its longest as max_ms): the typing waits
//                                  this long at most
//   BM_RecoveryCopyWhole           a copy written to disk, start to end
//   BM_SaveAsTheWindowSaves        a save: the checks of the text, the bytes and
//                                  the file, all on the window's thread
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>

#include "bench_data.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "recovery_folder.h"
#include "recovery_keeper.h"
#include "text_losses.h"

namespace {

constexpr int kStudents = 2000;
constexpr int kGrades = 300;

void OpenBenchGradebook(GradebookDocument& document) {
  Gradebook book;
  MakeBenchGradebook(book, kStudents, kGrades);
  document.Load(WriteGradebook(book), [](const std::string&) { return true; });
}

// A document with a keeper on a clock that jumps past every pause.
struct KeptLargeBook {
  QTemporaryDir folder;
  GradebookDocument document;
  RecoveryKeeper keeper{document};
  RecoveryKeeper::Time now{0};
  int typed = 0;
  KeptLargeBook() {
    UseRecoveryFolder(folder.path());
    OpenBenchGradebook(document);
    keeper.SetClocks([this] { return now; }, [] { return int64_t(0); });
  }
  ~KeptLargeBook() { UseRecoveryFolder(QString()); }
  // One entry typed, and the clock moved to when its copy is due.
  void TypeAndPause() {
    document.SetCellText(Gradebook::GradeColumn(0), Gradebook::StudentRow(typed % kStudents),
                         typed % 2 ? "77" : "78");
    ++typed;
    now += std::chrono::minutes(10);
  }
};

void BM_RecoveryCopyOnWindowThread(benchmark::State& state) {
  KeptLargeBook kept;
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kept.TypeAndPause();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    kept.keeper.Poll();
    longest = std::max(
        longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    state.PauseTiming();
    kept.keeper.WaitForWrites();
    state.ResumeTiming();
  }
  state.counters["max_ms"] = longest;
}
BENCHMARK(BM_RecoveryCopyOnWindowThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecoveryCopyWhole(benchmark::State& state) {
  KeptLargeBook kept;
  for (auto _ : state) {
    state.PauseTiming();
    kept.TypeAndPause();
    state.ResumeTiming();
    kept.keeper.Poll();
    kept.keeper.WaitForWrites();
  }
}
BENCHMARK(BM_RecoveryCopyWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveAsTheWindowSaves(benchmark::State& state) {
  QTemporaryDir folder;
  GradebookDocument document;
  OpenBenchGradebook(document);
  const std::string path = folder.filePath(QStringLiteral("large.gbd")).toStdString();
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindLetterClash(document.Book(), document.Charset()));
    benchmark::DoNotOptimize(FindTextLosses(document.Book(), document.Charset()));
    SaveFileAtomically(path, WriteGradebook(document.Book(), document.Charset()));
  }
}
BENCHMARK(BM_SaveAsTheWindowSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
