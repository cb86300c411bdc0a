#include <benchmark/benchmark.h>

#include <string>

#include "averages.h"
#include "bench_data.h"
#include "gradebook.h"
#include "sort_order.h"

namespace {

// The class of 35 x 25 and the large book of 2,000 x 300.
void BookSizes(benchmark::internal::Benchmark* b) {
  b->Args({35, 25})->Args({2000, 300})->ArgNames({"students", "grades"});
}

void BM_RefreshAverages(benchmark::State& state) {
  Gradebook book;
  MakeBenchGradebook(book, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    RefreshAverages(book);
    benchmark::DoNotOptimize(book.StudentsMeanText());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_RefreshAverages)->Apply(BookSizes)->Unit(benchmark::kMillisecond);

// What the grid does after one entry is typed: that student's average, the
// mean of the students, that grade's class average, the mean of the grades.
void RecomputeAfterEdit(Gradebook& book, int column, int row) {
  RefreshAfterEdit(book, column, row);
}

const std::string kTexts[] = {"7", "B+", "", "abs", "9 late"};

// Each edit in another column and row, so that no column is warm in the cache.
void BM_RecomputeAfterEdit(benchmark::State& state) {
  const int students = static_cast<int>(state.range(0));
  const int grades = static_cast<int>(state.range(1));
  Gradebook book;
  MakeBenchGradebook(book, students, grades);
  RefreshAverages(book);
  long i = 0;
  for (auto _ : state) {
    const int student = static_cast<int>((i * 7919) % students);
    const int grade = static_cast<int>((i * 104729) % grades);
    book.SetEntry(student, grade, kTexts[i % 5]);
    RecomputeAfterEdit(book, Gradebook::GradeColumn(grade), Gradebook::StudentRow(student));
    ++i;
  }
}
BENCHMARK(BM_RecomputeAfterEdit)->Apply(BookSizes)->Unit(benchmark::kMicrosecond);

// Typing one grade's entries student after student (Enter moves down).
void BM_RecomputeAfterEditDownColumn(benchmark::State& state) {
  const int students = static_cast<int>(state.range(0));
  const int grades = static_cast<int>(state.range(1));
  Gradebook book;
  MakeBenchGradebook(book, students, grades);
  RefreshAverages(book);
  const int grade = grades / 2;
  long i = 0;
  for (auto _ : state) {
    const int student = static_cast<int>(i % students);
    book.SetEntry(student, grade, kTexts[i % 5]);
    RecomputeAfterEdit(book, Gradebook::GradeColumn(grade), Gradebook::StudentRow(student));
    ++i;
  }
}
BENCHMARK(BM_RecomputeAfterEditDownColumn)->Apply(BookSizes)->Unit(benchmark::kMicrosecond);

void BM_MakeBenchGradebook(benchmark::State& state) {
  for (auto _ : state) {
    Gradebook book;
    MakeBenchGradebook(book, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(book.EntryText(0, 0));
  }
}
BENCHMARK(BM_MakeBenchGradebook)->Args({2000, 300})->Unit(benchmark::kMillisecond);

// A sort of the large book's students from their own order (the exchange
// sort and the rows put in place), by name, by average and by ID.
void BM_SortStudents(benchmark::State& state) {
  Gradebook book;
  MakeBenchGradebook(book, static_cast<int>(state.range(0)), 300);
  RefreshAverages(book);
  const auto order = static_cast<StudentOrder>(state.range(1));
  for (auto _ : state) {
    book.ReorderStudents(SortedStudents(book, order));
    state.PauseTiming();
    book.ReorderStudents(SortedStudents(book, StudentOrder::UserInput));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortStudents)
    ->ArgsProduct({{2000},
                   {static_cast<int>(StudentOrder::Name), static_cast<int>(StudentOrder::Average),
                    static_cast<int>(StudentOrder::Id)}})
    ->ArgNames({"students", "order"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
