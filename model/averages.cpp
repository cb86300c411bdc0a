#include "averages.h"

#include <algorithm>
#include <cmath>

#include "entries.h"
#include "gradebook.h"
#include "gradebook_table.h"

namespace {

// The text of an average cell: "*" when an entry was invalid, then the value
// and, with letters shown, "=" and its letter.
std::string AverageText(const Gradebook& book, bool invalid, bool valid, double value) {
  std::string text;
  if (valid) {
    text = FormatNumber(value);
    if (book.ShowLetters) text.append("=").append(book.NumberToLetter.LetterFor(value));
  }
  if (invalid) text.insert(text.begin(), '*');
  return text;
}

// The slot of a grade's category: 0 with no categories (the default one) or
// an index outside the list, as CategoryList::CategoryAt reads it.
int CategorySlot(const CategoryList& categories, int index) {
  return index < 0 || index >= categories.Count() ? 0 : index;
}

// Reads one entry as a percentage of `grade`, curve included. A number or a
// curve cannot be scaled under a grade of 0 points, and a percentage too large
// for a double cannot be averaged: such an entry is invalid (as is one that is
// not a number or a known letter). A letter is already a percentage and still
// counts under 0 points; its curve then adds nothing.
EntryKind ReadPercent(const Gradebook& book, const Grade& grade, int column, int row,
                      double& percent) {
  const EntryKind kind = TableOf(book).Entry(column, row, percent, book.LetterToNumber);
  if (kind != EntryKind::Number && kind != EntryKind::Letter) return kind;
  const bool scalable = grade.Points != 0;
  if (kind == EntryKind::Number) {
    if (!scalable) return EntryKind::Invalid;
    percent = percent * 100 / grade.Points;
  }
  if (grade.Curve && scalable) percent += grade.CurveAmount * 100 / grade.Points;
  if (!std::isfinite(percent)) return EntryKind::Invalid;
  return kind;
}

constexpr int kPrefetchRows = 16;
constexpr int kPrefetchColumns = 8;

inline void Prefetch(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

// The mean of `count` finite values summed into `sum`; when the sum itself
// left the range of a double the mean is taken from the scaled values.
template <typename Values>
double SafeMean(double sum, int count, const Values& values) {
  if (std::isfinite(sum)) return sum / count;
  double mean = 0;
  values([&](double v) { mean += v / count; });
  return mean;
}

// The student average into `result`, whose vectors are reused, so that a
// refresh of every student allocates them once.
void ComputeStudentAverageInto(const Gradebook& book, int student, StudentAverageResult& result) {
  const int gradeCount = book.GradeCount();
  result.Value = 0;
  result.Valid = false;
  result.InvalidEntry = false;
  result.Text.clear();
  result.Entries.assign(static_cast<size_t>(std::max(gradeCount, 0)), EntryPercent{});
  result.TotalPercent = 0;
  const CategoryList& categories = book.Categories;
  const int slots = categories.CategorySlots();
  result.Categories.assign(static_cast<size_t>(slots), CategoryTotals{});
  if (!book.StudentAt(student) || gradeCount < 1) return;

  const int row = Gradebook::StudentRow(student);
  const int lastColumn = book.LastGradeColumn();
  for (int grade = 0; grade < gradeCount; ++grade) {
    const int column = Gradebook::GradeColumn(grade);
    // The cells of a row lie in different columns' storage: ask early.
    if (column + kPrefetchColumns <= lastColumn)
      TableOf(book).PrefetchCell(column + kPrefetchColumns, row);
    const Grade* g = book.GradeOf(column);
    if (!g) continue;
    const double w = book.EffectiveWeight(*g);
    // A grade of weight 0 (or less) takes no part, not even as invalid.
    if (!(w > 0)) continue;
    EntryPercent& entry = result.Entries[static_cast<size_t>(grade)];
    const EntryKind kind = ReadPercent(book, *g, column, row, entry.Percent);
    if (kind == EntryKind::Number || kind == EntryKind::Letter) {
      const int slot = CategorySlot(categories, g->CategoryIndex);
      CategoryTotals& totals = result.Categories[static_cast<size_t>(slot)];
      entry.Counted = true;
      if (!g->ExtraCredit) {
        if (categories.CategoryAt(slot).DropLowest &&
            (totals.Lowest < 0 ||
             result.Entries[static_cast<size_t>(totals.Lowest)].Percent > entry.Percent))
          totals.Lowest = grade;
        totals.Count += 1;
        totals.WeightSum += w;
      }
      totals.WeightedSum += w * entry.Percent;
    } else {
      entry.Percent = 0;
      if (kind == EntryKind::Invalid) result.InvalidEntry = true;
    }
  }

  double average = 0;
  for (int slot = 0; slot < slots; ++slot) {
    const Category& cat = categories.CategoryAt(slot);
    CategoryTotals& totals = result.Categories[static_cast<size_t>(slot)];
    if (cat.DropLowest && totals.Count > 1) {
      const double lw = book.EffectiveWeight(*book.GradeAt(totals.Lowest));
      totals.WeightSum -= lw;
      totals.WeightedSum -= lw * result.Entries[static_cast<size_t>(totals.Lowest)].Percent;
    }
    if (totals.Count > 0) {
      average += totals.WeightedSum * cat.Percent / totals.WeightSum;
      result.TotalPercent += cat.Percent;
    }
  }

  if (result.TotalPercent > 0) {
    average /= result.TotalPercent;
    result.Valid = true;
  }
  // Valid entries whose weighted sums leave the range of a double give no
  // average rather than an infinite one.
  if (result.Valid && !std::isfinite(average)) {
    result.Valid = false;
    result.InvalidEntry = true;
  }
  result.Value = result.Valid ? average : 0;
  result.Text = AverageText(book, result.InvalidEntry, result.Valid, result.Value);
}

void ComputeClassAverageInto(const Gradebook& book, int grade, ClassAverageResult& result) {
  const int studentCount = book.StudentCount();
  result.Value = 0;
  result.Valid = false;
  result.InvalidEntry = false;
  result.Text.clear();
  result.Entries.assign(static_cast<size_t>(std::max(studentCount, 0)), EntryPercent{});
  const Grade* g = book.GradeAt(grade);
  if (!g || studentCount < 1) return;
  if (g->ExtraCredit || g->OmitClassAverage) return;

  // With OmitZeros a percentage of exactly 0 is taken as "not handed in": it
  // stays out of the divisor wherever it stands in the column.
  const bool omitZeros = book.Settings.OmitZeros;
  const int column = Gradebook::GradeColumn(grade);
  const int lastRow = book.LastStudentRow();
  double sum = 0;
  int n = 0;
  for (int student = 0; student < studentCount; ++student) {
    const int row = Gradebook::StudentRow(student);
    // Ask for later rows early so that the walk does not wait for memory.
    if (row + kPrefetchRows <= lastRow) TableOf(book).PrefetchCell(column, row + kPrefetchRows);
    if (!book.StudentOf(row)) continue;
    EntryPercent& entry = result.Entries[static_cast<size_t>(student)];
    const EntryKind kind = ReadPercent(book, *g, column, row, entry.Percent);
    if (kind == EntryKind::Number || kind == EntryKind::Letter) {
      entry.Counted = true;
      sum += entry.Percent;
      if (!omitZeros || entry.Percent != 0) ++n;
    } else {
      entry.Percent = 0;
      if (kind == EntryKind::Invalid) result.InvalidEntry = true;
    }
  }
  if (n > 0) {
    result.Value = SafeMean(sum, n, [&](auto add) {
      for (const EntryPercent& entry : result.Entries)
        if (entry.Counted) add(entry.Percent);
    });
    result.Valid = true;
  }
  result.Text = AverageText(book, result.InvalidEntry, result.Valid, result.Value);
}

// The mean of the valid values among `count` optional ones, when at least two
// of `count` (more than one) are valid.
template <typename Average>
std::optional<double> MeanOfValid(int count, const Average& average) {
  if (count < 2) return std::nullopt;
  double sum = 0;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (const std::optional<double> value = average(i)) {
      sum += *value;
      ++n;
    }
  }
  if (n < 2) return std::nullopt;
  return SafeMean(sum, n, [&](auto add) {
    for (int i = 0; i < count; ++i)
      if (const std::optional<double> value = average(i)) add(*value);
  });
}

std::string MeanText(const Gradebook& book, const std::optional<double>& mean) {
  return mean ? AverageText(book, false, true, *mean) : std::string();
}

void WriteStudentResult(Gradebook& book, int student, StudentAverageResult& result) {
  const int row = Gradebook::StudentRow(student);
  Student* s = book.StudentOf(row);
  s->Average = result.Value;
  s->AverageValid = result.Valid;
  TableOf(book).SetCell(0, row, std::move(result.Text));
}

void WriteClassResult(Gradebook& book, int grade, ClassAverageResult& result) {
  const int column = Gradebook::GradeColumn(grade);
  Grade* g = book.GradeOf(column);
  g->ClassAverage = result.Value;
  g->ClassAverageValid = result.Valid;
  TableOf(book).SetCell(column, 0, std::move(result.Text));
}

void WriteStudentsMean(Gradebook& book) {
  TableOf(book).SetCell(0, 1, MeanText(book, ComputeStudentsMean(book)));
}

void WriteGradesMean(Gradebook& book) {
  TableOf(book).SetCell(1, 0, MeanText(book, ComputeGradesMean(book)));
}

}  // namespace

StudentAverageResult ComputeStudentAverage(const Gradebook& book, int student) {
  StudentAverageResult result;
  ComputeStudentAverageInto(book, student, result);
  return result;
}

ClassAverageResult ComputeClassAverage(const Gradebook& book, int grade) {
  ClassAverageResult result;
  ComputeClassAverageInto(book, grade, result);
  return result;
}

// The means read the records straight, as StudentAverage and ClassAverage
// would: they run after every edit, over records that lie apart in memory.
std::optional<double> ComputeStudentsMean(const Gradebook& book) {
  const int count = book.StudentCount();
  return MeanOfValid(count, [&](int i) -> std::optional<double> {
    if (i + kPrefetchRows < count)
      Prefetch(book.StudentOf(Gradebook::StudentRow(i + kPrefetchRows)));
    const Student* s = book.StudentOf(Gradebook::StudentRow(i));
    if (!s || !s->AverageValid) return std::nullopt;
    return s->Average;
  });
}

std::optional<double> ComputeGradesMean(const Gradebook& book) {
  return MeanOfValid(book.GradeCount(), [&](int j) -> std::optional<double> {
    const Grade* g = book.GradeOf(Gradebook::GradeColumn(j));
    if (!g || !g->ClassAverageValid) return std::nullopt;
    return g->ClassAverage;
  });
}

ShareResult ComputeShares(const Gradebook& book) {
  ShareResult result;
  const CategoryList& categories = book.Categories;
  const int slots = categories.CategorySlots();
  result.Categories.assign(static_cast<size_t>(slots), CategoryShare{});
  for (int slot = 0; slot < slots; ++slot)
    result.TotalPercent += categories.CategoryAt(slot).Percent;
  const int gradeCount = book.GradeCount();
  if (gradeCount < 1) return result;
  result.Shares.assign(static_cast<size_t>(gradeCount), 0);

  std::vector<double> lowestWeight(static_cast<size_t>(slots), 0);
  for (int grade = 0; grade < gradeCount; ++grade) {
    const Grade* g = book.GradeAt(grade);
    if (!g) continue;
    const double w = book.EffectiveWeight(*g);
    if (g->ExtraCredit) {
      result.HasExtraCredit = true;
    } else if (w > 0) {
      const int slot = CategorySlot(categories, g->CategoryIndex);
      CategoryShare& cat = result.Categories[static_cast<size_t>(slot)];
      double& lowest = lowestWeight[static_cast<size_t>(slot)];
      cat.WeightSum += w;
      if (categories.CategoryAt(slot).DropLowest) {
        if (cat.Lowest < 0) {
          cat.Lowest = grade;
          lowest = w;
        } else if (w != lowest) {
          cat.UnequalWeights = true;
          if (w < lowest) {
            cat.Lowest = grade;
            lowest = w;
          }
        }
      }
      cat.Count += 1;
    }
  }

  // One grade of a drop-lowest category is dropped for every student, so
  // the smallest weight leaves the category's total.
  for (int slot = 0; slot < slots; ++slot) {
    CategoryShare& cat = result.Categories[static_cast<size_t>(slot)];
    if (categories.CategoryAt(slot).DropLowest && cat.Count > 0)
      cat.WeightSum -= lowestWeight[static_cast<size_t>(slot)];
  }

  for (int grade = 0; grade < gradeCount; ++grade) {
    const Grade* g = book.GradeAt(grade);
    if (!g) continue;
    const int slot = CategorySlot(categories, g->CategoryIndex);
    const CategoryShare& cat = result.Categories[static_cast<size_t>(slot)];
    const double w = book.EffectiveWeight(*g);
    // A grade of weight 0 or less never counts, so it carries no share.
    if (cat.WeightSum == 0 || result.TotalPercent == 0 || !(w > 0)) continue;
    const double percent = categories.CategoryAt(slot).Percent;
    double share = w * percent / (cat.WeightSum * result.TotalPercent);
    // Products beyond a double (huge weights or percents) are taken apart;
    // what is still not a number has no share, as such a sum has no average.
    if (!std::isfinite(share)) share = (w / cat.WeightSum) * (percent / result.TotalPercent);
    result.Shares[static_cast<size_t>(grade)] = std::isfinite(share) ? share : 0;
  }
  return result;
}

void RefreshAverages(Gradebook& book) {
  StudentAverageResult student;
  for (int i = 0; i < book.StudentCount(); ++i) {
    if (!book.StudentAt(i)) continue;
    ComputeStudentAverageInto(book, i, student);
    WriteStudentResult(book, i, student);
  }
  WriteStudentsMean(book);
  ClassAverageResult grade;
  for (int j = 0; j < book.GradeCount(); ++j) {
    if (!book.GradeAt(j)) continue;
    ComputeClassAverageInto(book, j, grade);
    WriteClassResult(book, j, grade);
  }
  WriteGradesMean(book);
}

void RefreshAfterEdit(Gradebook& book, int column, int row) {
  const int student = row - Gradebook::StudentRow(0);
  if (book.StudentAt(student)) {
    StudentAverageResult result;
    ComputeStudentAverageInto(book, student, result);
    WriteStudentResult(book, student, result);
    WriteStudentsMean(book);
  }
  const int grade = column - Gradebook::GradeColumn(0);
  if (book.GradeAt(grade)) {
    ClassAverageResult result;
    ComputeClassAverageInto(book, grade, result);
    WriteClassResult(book, grade, result);
    WriteGradesMean(book);
  }
}
