// Every computation on any gradebook a file decodes to, each held to what it
// promises: averages and shares are finite, the check's places lie inside the
// gradebook and its counters agree with its list, the text losses predict
// exactly which texts a save in another character set changes and how they
// read, every chart series is complete and sorted, and every sort order is a
// permutation.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "averages.h"
#include "byte_stream.h"
#include "chart_series.h"
#include "chart_source.h"
#include "gradebook.h"
#include "gradebook_check.h"
#include "gradebook_file.h"
#include "sort_order.h"
#include "text_encoding.h"
#include "text_losses.h"

namespace {

// A broken promise: names it and stops, for the finding's report.
#define Require(condition)                                                  \
  do {                                                                      \
    if (!(condition)) {                                                     \
      std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__); \
      std::abort();                                                         \
    }                                                                       \
  } while (false)

// Sorts a copy and requires it to read 0, 1, …, count-1. For example, {2,0,1} with count 3 sorts
// to {0,1,2}, while a repeated or out-of-range index breaks the sequence.
bool IsPermutation(std::vector<int> order, int count) {
  if (static_cast<int>(order.size()) != count) return false;
  std::sort(order.begin(), order.end());
  for (int i = 0; i < count; ++i)
    if (order[i] != i) return false;
  return true;
}

// Only averages that exist are checked, so a student or grade without one passes. Shares must
// number one per grade and be finite.
void CheckAverages(const Gradebook& book) {
  for (int s = 0; s < book.StudentCount(); ++s)
    if (const auto average = book.StudentAverage(s)) Require(std::isfinite(*average));
  for (int g = 0; g < book.GradeCount(); ++g)
    if (const auto average = book.ClassAverage(g)) Require(std::isfinite(*average));
  const ShareResult shares = ComputeShares(book);
  Require(static_cast<int>(shares.Shares.size()) == book.GradeCount());
  // A share is negative where a category's percent is: the file's own numbers.
  for (const double share : shares.Shares) Require(std::isfinite(share));
}

// Each problem's place must lie inside the gradebook for its kind. Every problem that is not an
// Error counts as a warning, so the two counters must add up to the list's size.
void CheckPlaces(const Gradebook& book) {
  const CheckReport report = CheckGradebook(book);
  int errors = 0;
  for (const Problem& problem : report.Problems) {
    errors += problem.Level == Severity::Error;
    const ProblemLocation& at = problem.Location;
    const auto within = [](int i, int count) { return i >= 0 && i < count; };
    switch (at.Kind) {
      case ProblemKind::EntryCell:
        Require(within(at.Target, book.GradeCount()) && within(at.SubTarget, book.StudentCount()));
        break;
      case ProblemKind::Grade:
        Require(within(at.Target, book.GradeCount()));
        break;
      case ProblemKind::Student:
        Require(within(at.Target, book.StudentCount()));
        break;
      case ProblemKind::CategoryCell:
      case ProblemKind::Category:
        // Category places allow -1, and also 0 when there are no categories, since max(1, count)
        // keeps the bound at least 1.
        Require(at.Target >= -1 && at.Target < std::max(1, book.Categories.Count()));
        break;
      case ProblemKind::Description:
        // A description place has three possible targets, 0 to 2.
        Require(within(at.Target, 3));
        break;
      case ProblemKind::Letters:
        // SubTarget 0 selects the letter-to-number table and 1 the number-to-letter table; Target
        // must be a row of the selected table.
        Require(within(at.SubTarget, 2));
        Require(within(at.Target,
                       (at.SubTarget == 0 ? book.LetterToNumber : book.NumberToLetter).Count()));
        break;
      case ProblemKind::Password:
        break;
    }
  }
  Require(errors == report.ErrorCount);
  Require(static_cast<int>(report.Problems.size()) - errors == report.WarningCount);
}

// Every text a save keeps, with its place, in the order FindTextLosses
// names places.
using TextPlace = std::tuple<TextField, int, int, int>;
// Lists every text with its field and its student, grade and item indexes (-1 where unused). Two
// books of the same shape therefore give lists that line up place by place. A missing student or
// grade record adds an empty text.
std::vector<std::pair<TextPlace, std::string>> Texts(const Gradebook& book) {
  std::vector<std::pair<TextPlace, std::string>> texts;
  const auto add = [&](TextField field, const std::string& text, int s = -1, int g = -1,
                       int item = -1) {
    texts.push_back({{field, s, g, item}, text});
  };
  add(TextField::Password, book.Password);
  for (int i = 0; i < book.Categories.Count(); ++i)
    add(TextField::CategoryName, book.Categories.Item(i).Name, -1, -1, i);
  for (int i = 0; i < book.LetterToNumber.Count(); ++i)
    add(TextField::LetterToNumber, book.LetterToNumber.Text(i), -1, -1, i);
  for (int i = 0; i < book.NumberToLetter.Count(); ++i)
    add(TextField::NumberToLetter, book.NumberToLetter.Text(i), -1, -1, i);
  for (int s = 0; s < book.StudentCount(); ++s) {
    add(TextField::StudentName, book.StudentName(s), s);
    const Student* student = book.StudentAt(s);
    add(TextField::StudentId, student ? student->ID : std::string(), s);
    add(TextField::StudentNotes, student ? student->Notes : std::string(), s);
  }
  for (int g = 0; g < book.GradeCount(); ++g) {
    add(TextField::GradeName, book.GradeName(g), -1, g);
    const Grade* grade = book.GradeAt(g);
    add(TextField::GradeNotes, grade ? grade->Notes : std::string(), -1, g);
  }
  for (int s = 0; s < book.StudentCount(); ++s)
    for (int g = 0; g < book.GradeCount(); ++g) add(TextField::Entry, book.EntryText(s, g), s, g);
  add(TextField::Teacher, book.Teacher);
  add(TextField::ClassName, book.ClassName);
  add(TextField::ClassNumber, book.ClassNumber);
  return texts;
}

// Saves in the other character set, reads the bytes back and walks both text lists together. Each
// changed text must be the next listed loss, at the same place and with the same before and after
// texts, and no loss may be left over. This holds only if FindTextLosses lists losses in the order
// Texts does.
void CheckTextLosses(const Gradebook& book, const FileCharset& charset) {
  if (FindLetterClash(book, charset)) return;  // such a save is refused
  const std::vector<TextLoss> losses = FindTextLosses(book, charset);
  std::string saved;
  try {
    // A refused write breaks no promise here; only a write that succeeds must read back.
    saved = WriteGradebook(book, charset);
  } catch (const FileWriteError&) {
    return;
  }
  Gradebook again;
  Require(ReadGradebook(
              again, saved, [](const std::string&) { return true; }, charset) ==
          LoadResult::Loaded);
  const auto before = Texts(book);
  const auto after = Texts(again);
  Require(before.size() == after.size());
  size_t next = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    // The place must match even where the text differs, so both books kept the same shape.
    Require(before[i].first == after[i].first);
    if (before[i].second == after[i].second) continue;
    // A changed text is the next loss listed, and reads as it foretold.
    Require(next < losses.size());
    const TextLoss& loss = losses[next++];
    Require((TextPlace{loss.Field, loss.Student, loss.Grade, loss.Item} == before[i].first));
    Require(loss.Text == before[i].second && loss.Saved == after[i].second);
  }
  Require(next == losses.size());
}

void CheckCharts(Gradebook& book, uint8_t flags) {
  MakeShortLabels(book);
  const ChartItems ranges = LetterRanges(book.NumberToLetter);
  // Bits 0 to 2 fill the three ChartOptions flags in order, and bit 3 is passed to ChartPoints.
  const ChartOptions options{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
  const auto chart = [&](ChartDataType type, int item) {
    ChartData data = CollectChartData(book, {type, item});
    const size_t count = data.Items.size();
    for (const ChartItem& value : data.Items) Require(std::isfinite(value.Value));
    const ChartSeries series = BuildChartSeries(std::move(data.Items), ranges, options);
    // The series keeps every collected item, and unless it ranks by letters its values run from
    // highest to lowest.
    Require(series.Data.size() == count);
    Require(series.Statistics.Count == static_cast<int>(count));
    if (!series.LetterRanks)
      for (size_t i = 1; i < series.Data.size(); ++i)
        Require(series.Data[i - 1].Value >= series.Data[i].Value);
    const ChartItems points = ChartPoints(series, (flags & 8) != 0);
    // Points are either none or one per plotted item.
    Require(points.empty() || points.size() == series.Plotted().size());
    series.StatisticsText();
  };
  // Item 0 of each type is charted, then items 1 up to 3, bounded by the count: a book with two
  // grades charts grade items 0, 1 and 2.
  chart(ChartDataType::Grade, 0);
  chart(ChartDataType::Student, 0);
  for (int g = 0; g < std::min(book.GradeCount(), 3); ++g) chart(ChartDataType::Grade, g + 1);
  for (int s = 0; s < std::min(book.StudentCount(), 3); ++s) chart(ChartDataType::Student, s + 1);
}

void CheckSorting(const Gradebook& book) {
  // Every sort order must hold each index once, whatever the book's data.
  for (const StudentOrder order :
       {StudentOrder::UserInput, StudentOrder::Name, StudentOrder::Average, StudentOrder::Id})
    Require(IsPermutation(SortedStudents(book, order), book.StudentCount()));
  for (const GradeOrder order :
       {GradeOrder::UserInput, GradeOrder::Name, GradeOrder::Date, GradeOrder::Category})
    Require(IsPermutation(SortedGrades(book, order), book.GradeCount()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes' sum chooses the character set of the second save and the chart
  // options, so that the readers' test files serve as seeds unchanged.
  uint8_t choice = 0;
  // The sum wraps at 256: bytes 200 and 100 give 44. That picks set 44 modulo the number of
  // offered sets, and 44 >> 3 = 5 turns on the first and third chart options and leaves bit 3 off.
  for (size_t i = 0; i < size; ++i) choice = static_cast<uint8_t>(choice + data[i]);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Gradebook book;
  try {
    // A false result or a FileReadError means the bytes are no gradebook, and the input is
    // dropped.
    if (!TryReadGradebook(book, bytes, [](const std::string&) { return true; })) return 0;
  } catch (const FileReadError&) {
    return 0;
  }
  // Category indices are repaired and averages refreshed before any check, since the checks read
  // the book's stored averages.
  RepairCategoryIndices(book);
  RefreshAverages(book);
  CheckAverages(book);
  CheckPlaces(book);
  const auto& sets = FileCharset::Offered();
  // An offered set must be found again by its own name, or Require stops.
  const auto other = FileCharset::FromName(sets[choice % sets.size()].Name);
  Require(other.has_value());
  CheckTextLosses(book, *other);
  CheckSorting(book);
  // The shift leaves the sum's top five bits as the chart flags.
  CheckCharts(book, choice >> 3);
  return 0;
}
