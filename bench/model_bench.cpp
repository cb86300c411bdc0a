#include <benchmark/benchmark.h>

#include <string>

#include "averages.h"
#include "bench_data.h"
#include "gradebook.h"

namespace {

// The class of 35 x 25 and the large book of 2,000 x 300.
void BookSizes(benchmark::internal::Benchmark* b) {
  b->Args({35, 25})->Args({2000, 300})->ArgNames({"students", "grades"});
}

void BM_RefreshAverages(benchmark::State& state) {
  TGradebook book;
  MakeBenchGradebook(book, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    RefreshAverages(book);
    benchmark::DoNotOptimize(book.Table.Cell(0, 1));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_RefreshAverages)->Apply(BookSizes)->Unit(benchmark::kMillisecond);

// What the grid does after one entry is typed: that student's average, the
// mean of the students, that grade's class average, the mean of the grades.
// Each iteration edits another cell, so no column stays warm in the cache.
void BM_RecomputeAfterEdit(benchmark::State& state) {
  const int students = static_cast<int>(state.range(0));
  const int grades = static_cast<int>(state.range(1));
  TGradebook book;
  MakeBenchGradebook(book, students, grades);
  RefreshAverages(book);
  const std::string texts[] = {"7", "B+", "", "abs", "9 late"};
  long i = 0;
  for (auto _ : state) {
    const int row = 2 + static_cast<int>((i * 7919) % students);
    const int column = 2 + static_cast<int>((i * 104729) % grades);
    book.Table.SetCell(column, row, texts[i % 5]);
    book.Table.SetCell(0, row, ComputeStudentAverage(book, row));
    UpdateStudentsAverage(book);
    book.Table.SetCell(column, 0, ComputeClassAverage(book, column));
    UpdateGradesAverage(book);
    ++i;
  }
}
BENCHMARK(BM_RecomputeAfterEdit)->Apply(BookSizes)->Unit(benchmark::kMicrosecond);

void BM_MakeBenchGradebook(benchmark::State& state) {
  for (auto _ : state) {
    TGradebook book;
    MakeBenchGradebook(book, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(book.Table.Cell(2, 2));
  }
}
BENCHMARK(BM_MakeBenchGradebook)->Args({2000, 300})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
