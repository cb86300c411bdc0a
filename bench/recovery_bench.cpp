// Recovery copies of the large gradebook (2,000 students, 300 grades) against
// a save, the document alone:
//   BM_RecoveryCopyOnWindowThread  what a copy holds the window's thread up
//                                  for (its longest as max_ms): the typing waits
//                                  this long at most
//   BM_RecoveryCopyWhole           a copy written to disk, start to end
//   (each also /encrypted: the gradebook protected, its copy sealed with a
//   key derived anew)
//   BM_TypingWhileEncryptedCopyIsWritten
//                                  keystrokes typed while the sealed copy is
//                                  written (its longest as max_ms)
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
  explicit KeptLargeBook(bool encrypted) {
    UseRecoveryFolder(folder.path());
    OpenBenchGradebook(document);
    if (encrypted) document.SetPassword("correct horse");
    keeper.SetClocks([this] { return now; }, [] { return int64_t(0); });
  }
  ~KeptLargeBook() { UseRecoveryFolder(QString()); }
  // One entry typed, and the clock moved to when its copy is due.
  void TypeAndPause() {
    Type();
    now += std::chrono::minutes(10);
  }
  void Type() {
    document.SetCellText(Gradebook::GradeColumn(0), Gradebook::StudentRow(typed % kStudents),
                         typed % 2 ? "77" : "78");
    ++typed;
  }
};

double Milliseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_RecoveryCopyOnWindowThread(benchmark::State& state) {
  KeptLargeBook kept(state.range(0) != 0);
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kept.TypeAndPause();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    kept.keeper.Poll();
    longest = std::max(longest, Milliseconds(start));
    state.PauseTiming();
    kept.keeper.WaitForWrites();
    state.ResumeTiming();
  }
  state.counters["max_ms"] = longest;
}
BENCHMARK(BM_RecoveryCopyOnWindowThread)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("encrypted")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RecoveryCopyWhole(benchmark::State& state) {
  KeptLargeBook kept(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    kept.TypeAndPause();
    state.ResumeTiming();
    kept.keeper.Poll();
    kept.keeper.WaitForWrites();
  }
}
BENCHMARK(BM_RecoveryCopyWhole)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("encrypted")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The copy of a protected gradebook is started, and entries are typed one
// after another (each with its averages) until it is written: the key's
// derivation runs beside the window's thread, never in a keystroke's way.
void BM_TypingWhileEncryptedCopyIsWritten(benchmark::State& state) {
  KeptLargeBook kept(true);
  bool written = false;
  QObject::connect(&kept.keeper, &RecoveryKeeper::copyWritten, [&] { written = true; });
  double longest = 0;
  int64_t keystrokes = 0;
  for (auto _ : state) {
    kept.TypeAndPause();
    written = false;
    kept.keeper.Poll();
    while (!written) {
      const auto start = std::chrono::steady_clock::now();
      kept.Type();
      longest = std::max(longest, Milliseconds(start));
      ++keystrokes;
      QCoreApplication::processEvents();
    }
  }
  state.counters["max_ms"] = longest;
  state.counters["keystrokes"] = static_cast<double>(keystrokes);
}
BENCHMARK(BM_TypingWhileEncryptedCopyIsWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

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
