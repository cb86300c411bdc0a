#include "chart_source.h"

#include "averages.h"
#include "gradebook.h"

ChartData CollectChartData(Gradebook& book, const ChartChoice& choice) {
  book.AbbreviateStudents();
  book.AbbreviateGrades();
  ChartData data;
  const int lastGrade = book.LastGradeColumn();
  const int lastStudent = book.LastStudentRow();
  if (choice.Type == ChartDataType::Grade) {
    data.ItemsAreGrades = choice.Item == 0;
    if (choice.Item == 0) {
      for (int c = 2; c <= lastGrade; ++c) {
        const Grade* grade = book.GradeOf(c);
        if (grade && grade->ClassAverageValid)
          data.Items.push_back({grade->Abbreviation, grade->ClassAverage});
      }
      return data;
    }
    const int column = choice.Item + 1;
    const Grade* grade = column <= lastGrade ? book.GradeOf(column) : nullptr;
    if (!grade || grade->ExtraCredit || grade->OmitClassAverage) return data;
    ComputeClassAverage(book, column);
    for (int r = 2; r <= lastStudent; ++r) {
      const Student* student = book.StudentOf(r);
      if (student && student->HasEntry)
        data.Items.push_back({student->Abbreviation, student->Value});
    }
    return data;
  }
  data.ItemsAreGrades = choice.Item != 0;
  if (choice.Item == 0) {
    for (int r = 2; r <= lastStudent; ++r) {
      const Student* student = book.StudentOf(r);
      if (student && student->AverageValid)
        data.Items.push_back({student->Abbreviation, student->Average});
    }
    return data;
  }
  const int row = choice.Item + 1;
  if (row > lastStudent || !book.StudentOf(row)) return data;
  ComputeStudentAverage(book, row);
  for (int c = 2; c <= lastGrade; ++c) {
    const Grade* grade = book.GradeOf(c);
    if (grade && book.EffectiveWeight(*grade) > 0 && grade->HasEntry)
      data.Items.push_back({grade->Abbreviation, grade->Value});
  }
  return data;
}

std::vector<std::string> GradeNames(const Gradebook& book) {
  std::vector<std::string> names;
  for (int c = 2; c <= book.LastGradeColumn(); ++c) names.push_back(book.Table.Cell(c, 1));
  return names;
}

std::vector<std::string> StudentNames(const Gradebook& book) {
  std::vector<std::string> names;
  for (int r = 2; r <= book.LastStudentRow(); ++r) names.push_back(book.Table.Cell(1, r));
  return names;
}

std::string NameForLabel(const Gradebook& book, bool itemsAreGrades, const std::string& label) {
  if (itemsAreGrades) {
    for (int c = 2; c <= book.LastGradeColumn(); ++c)
      if (const Grade* grade = book.GradeOf(c); grade && grade->Abbreviation == label)
        return book.Table.Cell(c, 1);
  } else {
    for (int r = 2; r <= book.LastStudentRow(); ++r)
      if (const Student* student = book.StudentOf(r); student && student->Abbreviation == label)
        return book.Table.Cell(1, r);
  }
  return {};
}

ChartItems LetterRanges(const LetterTable& numberToLetter) {
  ChartItems ranges;
  for (int i = 0; i < numberToLetter.Count(); ++i)
    ranges.push_back({numberToLetter.Text(i), numberToLetter.ValueAt(i)});
  return ranges;
}
