/*
 * Gathers a chart's values from the gradebook and maps short labels back to full names.
 * CollectChartData branches on the type and the item: item 0 takes the class or student averages
 * over every record, and a positive item takes one grade's or one student's entry percentages from
 * a fresh average computation. The Abbreviation labels come from MakeShortLabels, and NameForLabel
 * searches those same labels, so they must be made before either is used.
 */
#include "chart_source.h"

#include <optional>

#include "averages.h"
#include "gradebook.h"

void MakeShortLabels(Gradebook& book) {
  book.AbbreviateStudents();
  book.AbbreviateGrades();
}

ChartData CollectChartData(const Gradebook& book, const ChartChoice& choice) {
  ChartData data;
  if (choice.Type == ChartDataType::Grade) {
    // All grades are labelled by grade, while one grade's results are labelled by student.
    data.ItemsAreGrades = choice.Item == 0;
    if (choice.Item == 0) {
      for (int j = 0; j < book.GradeCount(); ++j)
        if (const std::optional<double> average = book.ClassAverage(j))
          data.Items.push_back({book.GradeAt(j)->Abbreviation, *average});
      return data;
    }
    // Item counts from 1, so item 3 is the grade at index 2.
    const int gradeIndex = choice.Item - 1;
    const Grade* grade = book.GradeAt(gradeIndex);
    // A missing grade, an extra-credit grade or one without a class average gives empty data.
    if (!grade || grade->ExtraCredit || grade->OmitClassAverage) return data;
    const ClassAverageResult result = ComputeClassAverage(book, gradeIndex);
    for (int i = 0; i < book.StudentCount(); ++i) {
      const Student* student = book.StudentAt(i);
      // The result holds one entry per student position, read alongside the student at the same
      // index.
      const EntryPercent& entry = result.Entries[static_cast<size_t>(i)];
      if (student && entry.Counted) data.Items.push_back({student->Abbreviation, entry.Percent});
    }
    return data;
  }
  // This is the reverse of grades: all students are labelled by student, while one student's
  // results are labelled by grade.
  data.ItemsAreGrades = choice.Item != 0;
  if (choice.Item == 0) {
    for (int i = 0; i < book.StudentCount(); ++i)
      if (const std::optional<double> average = book.StudentAverage(i))
        data.Items.push_back({book.StudentAt(i)->Abbreviation, *average});
    return data;
  }
  const int studentIndex = choice.Item - 1;
  if (!book.StudentAt(studentIndex)) return data;
  const StudentAverageResult result = ComputeStudentAverage(book, studentIndex);
  for (int j = 0; j < book.GradeCount(); ++j) {
    const Grade* grade = book.GradeAt(j);
    const EntryPercent& entry = result.Entries[static_cast<size_t>(j)];
    // Grades that carry no weight for this student are left out, even when an entry is counted.
    if (grade && book.EffectiveWeight(*grade) > 0 && entry.Counted)
      data.Items.push_back({grade->Abbreviation, entry.Percent});
  }
  return data;
}

std::vector<std::string> GradeNames(const Gradebook& book) {
  std::vector<std::string> names;
  for (int j = 0; j < book.GradeCount(); ++j) names.push_back(book.GradeName(j));
  return names;
}

std::vector<std::string> StudentNames(const Gradebook& book) {
  std::vector<std::string> names;
  for (int i = 0; i < book.StudentCount(); ++i) names.push_back(book.StudentName(i));
  return names;
}

std::string NameForLabel(const Gradebook& book, bool itemsAreGrades, const std::string& label) {
  if (itemsAreGrades) {
    // The first record with a matching label wins, so a repeated label always resolves to the
    // earliest record.
    for (int j = 0; j < book.GradeCount(); ++j)
      if (const Grade* grade = book.GradeAt(j); grade && grade->Abbreviation == label)
        return book.GradeName(j);
  } else {
    for (int i = 0; i < book.StudentCount(); ++i)
      if (const Student* student = book.StudentAt(i); student && student->Abbreviation == label)
        return book.StudentName(i);
  }
  return {};
}

ChartItems LetterRanges(const LetterTable& numberToLetter) {
  ChartItems ranges;
  // Keeps the table's order, which BuildChartSeries takes as the ranges' highest-first order.
  for (int i = 0; i < numberToLetter.Count(); ++i)
    ranges.push_back({numberToLetter.Text(i), numberToLetter.ValueAt(i)});
  return ranges;
}
