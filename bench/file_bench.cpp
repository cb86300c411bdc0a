// Opening (read, load, recompute) and saving the large gradebook, plain and
// encrypted, and the
// peak memory of an open in a fresh process:
//   file_bench                      the timings
//   file_bench --memory             peak resident memory of one open
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "averages.h"
#include "bench_data.h"
#include "csv_file.h"
#include "encrypted_file.h"
#include "file_io.h"
#include "grade_export.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "text_encoding.h"

namespace {

constexpr int kStudents = 2000;
constexpr int kGrades = 300;

std::string TempPath(const char* name) {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder ? folder : "/tmp") + "/quillmark-bench-" + std::to_string(::getpid()) +
         "-" + name;
}

// The large gradebook as the program saves it: averages current.
std::string LargeFile() {
  Gradebook book;
  MakeBenchGradebook(book, kStudents, kGrades);
  RefreshAverages(book);
  return WriteGradebook(book);
}

const std::string& LargeFileBytes() {
  static const std::string bytes = LargeFile();
  return bytes;
}

bool Accept(const std::string&) {
  return true;
}

void BM_OpenLargeGradebook(benchmark::State& state) {
  const std::string path = TempPath("open.gbd");
  SaveFileAtomically(path, LargeFileBytes());
  Gradebook book;  // each open replaces the book of the previous one
  for (auto _ : state) {
    const std::string data = ReadFileBytes(path);
    if (!TryReadGradebook(book, data, Accept)) state.SkipWithError("not loaded");
    RefreshAverages(book);
    benchmark::DoNotOptimize(book.StudentsMeanText());
  }
  state.counters["file_bytes"] = static_cast<double>(LargeFileBytes().size());
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenLargeGradebook)->Unit(benchmark::kMillisecond);

// The reading alone, from bytes in memory, without recomputing.
void BM_LoadLargeGradebookBytes(benchmark::State& state) {
  Gradebook book;
  for (auto _ : state) {
    if (!TryReadGradebook(book, LargeFileBytes(), Accept)) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(book.StudentsMeanText());
  }
}
BENCHMARK(BM_LoadLargeGradebookBytes)->Unit(benchmark::kMillisecond);

// Writing the bytes only, then the whole save: bytes, temporary file, flush
// to disk, rename.
void BM_SaveLargeGradebookBytes(benchmark::State& state) {
  Gradebook book;
  TryReadGradebook(book, LargeFileBytes(), Accept);
  for (auto _ : state) benchmark::DoNotOptimize(WriteGradebook(book));
}
BENCHMARK(BM_SaveLargeGradebookBytes)->Unit(benchmark::kMillisecond);

void BM_SaveLargeGradebook(benchmark::State& state) {
  Gradebook book;
  TryReadGradebook(book, LargeFileBytes(), Accept);
  const std::string path = TempPath("save.gbd");
  for (auto _ : state) SaveFileAtomically(path, WriteGradebook(book));
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveLargeGradebook)->Unit(benchmark::kMillisecond)->UseRealTime();

// The large class encrypted as the program saves a protected gradebook
// (kFileKeyDerivation: Argon2id, 3 passes over 64 MiB), opened as the window
// opens it: the key derived from the typed password, the file decrypted,
// read and recomputed. The derivation is most of the time.
void BM_OpenEncryptedLargeGradebook(benchmark::State& state) {
  Gradebook source;
  TryReadGradebook(source, LargeFileBytes(), Accept);
  source.Password = "correct horse";
  const std::string path = TempPath("encrypted.gbd");
  SaveFileAtomically(path, GradebookFileBytes(source));
  const EncryptedPasswordPrompt type = [](const PasswordTry& opens) {
    return opens("correct horse");
  };
  for (auto _ : state) {
    Gradebook book;  // no password in force: the prompt is answered
    const std::string data = ReadFileBytes(path);
    if (!TryReadGradebook(book, data, Accept, {}, type)) state.SkipWithError("not loaded");
    RefreshAverages(book);
    benchmark::DoNotOptimize(book.StudentsMeanText());
  }
  state.counters["passes"] = kFileKeyDerivation.Passes;
  state.counters["memory_MiB"] = static_cast<double>(kFileKeyDerivation.MemoryBytes >> 20);
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenEncryptedLargeGradebook)->Unit(benchmark::kMillisecond)->UseRealTime();

// The key derivation alone, as an open or a save of a protected gradebook
// does it: an empty text sealed with the file's parameters. Its time against
// BM_OpenEncryptedLargeGradebook is the derivation's share of opening.
void BM_DeriveFileKey(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EncryptGradebookBytes({}, "correct horse"));
}
BENCHMARK(BM_DeriveFileKey)->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving it encrypted: the 2.0 bytes, a key derived anew, sealed.
void BM_SaveEncryptedLargeGradebookBytes(benchmark::State& state) {
  Gradebook book;
  TryReadGradebook(book, LargeFileBytes(), Accept);
  book.Password = "correct horse";
  for (auto _ : state) benchmark::DoNotOptimize(GradebookFileBytes(book));
}
BENCHMARK(BM_SaveEncryptedLargeGradebookBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Export of the whole large gradebook to CSV, bytes and file, as
// `quillmark-cli export --whole` writes it.
void BM_ExportLargeGradebookCsv(benchmark::State& state) {
  Gradebook book;
  TryReadGradebook(book, LargeFileBytes(), Accept);
  RefreshAverages(book);
  const std::string path = TempPath("export.csv");
  for (auto _ : state)
    SaveFileAtomically(path, WriteCsv(ExportTexts(WholeGradebookTable(book, {}))));
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportLargeGradebookCsv)->Unit(benchmark::kMillisecond);

// What telling UTF-8 adds to opening: every text of the large class, its
// names beyond ASCII, decoded as a file in UTF-8 is read (detecting) and as
// a file read in a set known beforehand (fixed). The difference against
// BM_OpenLargeGradebook is the share of the detection.
void BM_DecodeLargeGradebookTexts(benchmark::State& state) {
  static const std::vector<std::string> texts = [] {
    Gradebook book;
    MakeBenchGradebook(book, kStudents, kGrades);
    std::vector<std::string> all;
    for (int s = 0; s < book.StudentCount(); ++s) {
      all.push_back("Zoë Ørsted " + book.StudentName(s));
      for (int g = 0; g < book.GradeCount(); ++g) all.push_back(book.EntryText(s, g));
    }
    return all;
  }();
  const bool detecting = state.range(0) != 0;
  for (auto _ : state) {
    TextDecoder decoder =
        detecting ? TextDecoder::Detecting(FileCharset()) : TextDecoder(FileCharset::Utf8());
    for (const std::string& text : texts) benchmark::DoNotOptimize(decoder.Decode(text));
  }
  state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_DecodeLargeGradebookTexts)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("detecting")
    ->Unit(benchmark::kMillisecond);

// In a fresh process: open the file and report the peak resident memory.
int OpenOnly(const char* path) {
  Gradebook book;
  const std::string data = ReadFileBytes(path);
  if (!TryReadGradebook(book, data, Accept)) return 1;
  RefreshAverages(book);
  return 0;
}

int MeasureMemory(const char* self) {
  const std::string path = TempPath("memory.gbd");
  SaveFileAtomically(path, LargeFileBytes());
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl(self, self, "--open-only", path.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  std::remove(path.c_str());
  const double sizeMb = static_cast<double>(LargeFileBytes().size()) / (1024 * 1024);
  const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
  std::printf(
      "large gradebook %d x %d: file %.2f MB; open in a fresh process: peak %.1f MB "
      "(limit 5 x file + 30 MB = %.1f MB)\n",
      kStudents, kGrades, sizeMb, peakMb, 5 * sizeMb + 30);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--open-only") == 0) return OpenOnly(argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "--memory") == 0) return MeasureMemory("/proc/self/exe");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
