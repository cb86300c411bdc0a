#pragma once

#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "averages.h"
#include "book_builder.h"
#include "gradebook.h"
#include "recording_device.h"
#include "report.h"
#include "report_layout.h"

// Reports laid out and recorded, and the texts of a recorded page looked up.

inline std::vector<RecordedPage> RecordReport(Report& report) {
  return RecordPages(LayOutReport(report));
}

inline const RecordedText* FindText(const RecordedPage& page, const QString& text) {
  for (const auto& recorded : page.Texts)
    if (recorded.Text == text) return &recorded;
  return nullptr;
}

inline QStringList TextsOf(const RecordedPage& page) {
  QStringList texts;
  for (const auto& text : page.Texts) texts << text.Text;
  return texts;
}

// Positions are compared to 0.1 mm.
inline bool Near(double a, double b) {
  return std::abs(a - b) < 0.05;
}

// A small letter table: A from 90, B from 80, C from 70, D from 60, F below.
inline void FillLetters(Gradebook& book) {
  book.LetterToNumber.Clear();
  book.NumberToLetter.Clear();
  const std::pair<const char*, double> letters[] = {
      {"A", 95}, {"B", 85}, {"C", 75}, {"D", 65}, {"F", 50}};
  for (const auto& [letter, value] : letters) book.LetterToNumber.Add(letter, value);
  const std::pair<const char*, double> thresholds[] = {
      {"A", 90}, {"B", 80}, {"C", 70}, {"D", 60}, {"F", 0}};
  for (const auto& [letter, value] : thresholds) book.NumberToLetter.Add(letter, value);
}

// A gradebook of `students` x `grades` with every entry filled ("50" ...),
// the averages computed, and the document values set.
inline void FillClass(Gradebook& book, int students, int grades) {
  std::vector<Grade> gradeRecords(static_cast<size_t>(grades), G{});
  std::vector<std::vector<std::string>> entries(static_cast<size_t>(students));
  for (int s = 0; s < students; ++s)
    for (int g = 0; g < grades; ++g)
      entries[static_cast<size_t>(s)].push_back(std::to_string(60 + (s * 7 + g * 3) % 40));
  FillBook(book, gradeRecords, entries);
  FillLetters(book);
  book.Teacher = "Ms. Quill";
  book.ClassName = "Biology 2";
  book.ClassNumber = "B-204";
  RefreshAverages(book);
}
