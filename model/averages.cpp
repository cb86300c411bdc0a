#include "averages.h"

#include <cmath>

#include "entries.h"
#include "gradebook.h"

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

// Reads one entry as a percentage of `grade`, curve included. A number or a
// curve cannot be scaled under a grade of 0 points, and a percentage too large
// for a double cannot be averaged: such an entry is invalid (as is one that is
// not a number or a known letter). A letter is already a percentage and still
// counts under 0 points; its curve then adds nothing.
EntryKind ReadPercent(const Gradebook& book, const Grade& grade, int column, int row,
                      double& percent) {
  const EntryKind kind = book.Table.Entry(column, row, percent, book.LetterToNumber);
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

}  // namespace

std::string ComputeStudentAverage(Gradebook& book, int row) {
  Student* s = book.StudentOf(row);
  if (!s) return {};
  s->Average = 0;
  s->AverageValid = false;
  s->InvalidEntry = false;
  const int lastColumn = book.LastGradeColumn();
  if (lastColumn < 2) return {};

  CategoryList& categories = book.Categories;
  const int slots = categories.CategorySlots();
  for (int i = 0; i < slots; ++i) {
    Category& cat = categories.CategoryAt(i);
    cat.Count = 0;
    cat.Lowest = nullptr;
    cat.WeightSum = 0;
    cat.WeightedSum = 0;
    cat.UnequalWeights = false;
  }
  categories.TotalPercent = 0;

  for (int c = 2; c <= lastColumn; ++c) {
    // The cells of a row lie in different columns' storage: ask early.
    if (c + kPrefetchColumns <= lastColumn) book.Table.PrefetchCell(c + kPrefetchColumns, row);
    Grade* g = book.GradeOf(c);
    if (!g) continue;
    const double w = book.EffectiveWeight(*g);
    g->HasEntry = false;
    // A grade of weight 0 (or less) takes no part, not even as invalid.
    if (!(w > 0)) continue;
    const EntryKind kind = ReadPercent(book, *g, c, row, g->Value);
    if (kind == EntryKind::Number || kind == EntryKind::Letter) {
      Category& cat = categories.CategoryAt(g->CategoryIndex);
      g->HasEntry = true;
      if (!g->ExtraCredit) {
        if (cat.DropLowest && (!cat.Lowest || cat.Lowest->Value > g->Value)) cat.Lowest = g;
        cat.Count += 1;
        cat.WeightSum += w;
      }
      cat.WeightedSum += w * g->Value;
    } else if (kind == EntryKind::Invalid) {
      s->InvalidEntry = true;
    }
  }

  for (int i = 0; i < slots; ++i) {
    Category& cat = categories.CategoryAt(i);
    if (cat.DropLowest && cat.Count > 1) {
      const double lw = book.EffectiveWeight(*cat.Lowest);
      cat.WeightSum -= lw;
      cat.WeightedSum -= lw * cat.Lowest->Value;
    }
    if (cat.Count > 0) {
      s->Average += cat.WeightedSum * cat.Percent / cat.WeightSum;
      categories.TotalPercent += cat.Percent;
    }
  }

  if (categories.TotalPercent > 0) {
    s->Average /= categories.TotalPercent;
    s->AverageValid = true;
  }
  // Valid entries whose weighted sums leave the range of a double give no
  // average rather than an infinite one.
  if (s->AverageValid && !std::isfinite(s->Average)) {
    s->Average = 0;
    s->AverageValid = false;
    s->InvalidEntry = true;
  }
  if (!s->AverageValid) s->Average = 0;
  return AverageText(book, s->InvalidEntry, s->AverageValid, s->Average);
}

std::string ComputeClassAverage(Gradebook& book, int column) {
  Grade* g = book.GradeOf(column);
  if (!g) return {};
  g->ClassAverage = 0;
  g->ClassAverageValid = false;
  g->InvalidEntry = false;
  const int lastRow = book.LastStudentRow();
  if (lastRow < 2) return {};
  if (g->ExtraCredit || g->OmitClassAverage) return {};

  // With OmitZeros a percentage of exactly 0 is taken as "not handed in": it
  // stays out of the divisor wherever it stands in the column.
  const bool omitZeros = book.Settings.OmitZeros;
  double sum = 0;
  int n = 0;
  for (int r = 2; r <= lastRow; ++r) {
    // Ask for later rows early so that the walk does not wait for memory.
    if (r + kPrefetchRows <= lastRow) {
      book.Table.PrefetchCell(column, r + kPrefetchRows);
      Prefetch(book.StudentOf(r + kPrefetchRows));
    }
    Student* s = book.StudentOf(r);
    if (!s) continue;
    s->HasEntry = false;
    const EntryKind kind = ReadPercent(book, *g, column, r, s->Value);
    if (kind == EntryKind::Number || kind == EntryKind::Letter) {
      s->HasEntry = true;
      sum += s->Value;
      if (!omitZeros || s->Value != 0) ++n;
    } else if (kind == EntryKind::Invalid) {
      g->InvalidEntry = true;
    }
  }
  if (n > 0) {
    g->ClassAverage = SafeMean(sum, n, [&](auto add) {
      for (int r = 2; r <= lastRow; ++r)
        if (Student* s = book.StudentOf(r); s && s->HasEntry) add(s->Value);
    });
    g->ClassAverageValid = true;
  }
  return AverageText(book, g->InvalidEntry, g->ClassAverageValid, g->ClassAverage);
}

void UpdateStudentsAverage(Gradebook& book) {
  std::string text;
  const int lastRow = book.LastStudentRow();
  if (lastRow > 2) {
    double sum = 0;
    int n = 0;
    for (int r = 2; r <= lastRow; ++r) {
      const Student* s = book.StudentOf(r);
      if (s && s->AverageValid) {
        sum += s->Average;
        ++n;
      }
    }
    if (n >= 2) {
      const double mean = SafeMean(sum, n, [&](auto add) {
        for (int r = 2; r <= lastRow; ++r)
          if (const Student* s = book.StudentOf(r); s && s->AverageValid) add(s->Average);
      });
      text = AverageText(book, false, true, mean);
    }
  }
  book.Table.SetCell(0, 1, std::move(text));
}

void UpdateGradesAverage(Gradebook& book) {
  std::string text;
  const int lastColumn = book.LastGradeColumn();
  if (lastColumn > 2) {
    double sum = 0;
    int n = 0;
    for (int c = 2; c <= lastColumn; ++c) {
      const Grade* g = book.GradeOf(c);
      if (g && g->ClassAverageValid) {
        sum += g->ClassAverage;
        ++n;
      }
    }
    if (n >= 2) {
      const double mean = SafeMean(sum, n, [&](auto add) {
        for (int c = 2; c <= lastColumn; ++c)
          if (const Grade* g = book.GradeOf(c); g && g->ClassAverageValid) add(g->ClassAverage);
      });
      text = AverageText(book, false, true, mean);
    }
  }
  book.Table.SetCell(1, 0, std::move(text));
}

void ComputeShares(Gradebook& book) {
  CategoryList& categories = book.Categories;
  categories.HasExtraCredit = false;
  categories.TotalPercent = 0;
  const int slots = categories.CategorySlots();
  for (int i = 0; i < slots; ++i) {
    Category& cat = categories.CategoryAt(i);
    cat.Count = 0;
    cat.WeightSum = 0;
    cat.WeightedSum = 0;
    cat.Lowest = nullptr;
    cat.UnequalWeights = false;
    categories.TotalPercent += cat.Percent;
  }
  const int lastColumn = book.LastGradeColumn();
  if (lastColumn < 2) return;

  for (int c = 2; c <= lastColumn; ++c) {
    Grade* g = book.GradeOf(c);
    if (!g) continue;
    const double w = book.EffectiveWeight(*g);
    if (g->ExtraCredit) {
      categories.HasExtraCredit = true;
    } else if (w > 0) {
      Category& cat = categories.CategoryAt(g->CategoryIndex);
      cat.WeightSum += w;
      if (cat.DropLowest) {
        if (!cat.Lowest) {
          cat.Lowest = g;
        } else if (w != book.EffectiveWeight(*cat.Lowest)) {
          cat.UnequalWeights = true;
          if (w < book.EffectiveWeight(*cat.Lowest)) cat.Lowest = g;
        }
      }
      cat.Count += 1;
    }
  }

  // One grade of a drop-lowest category is dropped for every student, so
  // the smallest weight leaves the category's total.
  for (int i = 0; i < slots; ++i) {
    Category& cat = categories.CategoryAt(i);
    if (cat.DropLowest && cat.Count > 0) cat.WeightSum -= book.EffectiveWeight(*cat.Lowest);
  }

  for (int c = 2; c <= lastColumn; ++c) {
    Grade* g = book.GradeOf(c);
    if (!g) continue;
    const Category& cat = categories.CategoryAt(g->CategoryIndex);
    const double w = book.EffectiveWeight(*g);
    // A grade of weight 0 or less never counts, so it carries no share.
    if (cat.WeightSum == 0 || categories.TotalPercent == 0 || !(w > 0)) {
      g->Share = 0;
    } else {
      g->Share = w * cat.Percent / (cat.WeightSum * categories.TotalPercent);
    }
  }
}

void RefreshAverages(Gradebook& book) {
  const int lastRow = book.LastStudentRow();
  for (int r = 2; r <= lastRow; ++r)
    if (book.StudentOf(r)) book.Table.SetCell(0, r, ComputeStudentAverage(book, r));
  UpdateStudentsAverage(book);
  const int lastColumn = book.LastGradeColumn();
  for (int c = 2; c <= lastColumn; ++c)
    if (book.GradeOf(c)) book.Table.SetCell(c, 0, ComputeClassAverage(book, c));
  UpdateGradesAverage(book);
}

void RefreshAfterEdit(Gradebook& book, int column, int row) {
  if (row >= 2 && row <= book.LastStudentRow() && book.StudentOf(row)) {
    book.Table.SetCell(0, row, ComputeStudentAverage(book, row));
    UpdateStudentsAverage(book);
  }
  if (column >= 2 && column <= book.LastGradeColumn() && book.GradeOf(column)) {
    book.Table.SetCell(column, 0, ComputeClassAverage(book, column));
    UpdateGradesAverage(book);
  }
}
