#pragma once

// Byte strings, gradebooks and version 1.0 files shared by the file tests and
// the fuzz seeds.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "book_builder.h"
#include "byte_stream.h"
#include "gradebook.h"
#include "stream_blocks.h"

namespace fixtures {

// A byte string written as numbers, for bytes that have no readable form.
inline std::string Bytes(std::initializer_list<int> values) {
  std::string result;
  for (int v : values) result += static_cast<char>(v);
  return result;
}

// Everything the file holds: categories, both letter tables, notes with line
// breaks, a password, text beyond ASCII (all of it with a Windows-1252 form),
// curves, extra credit and flags away from their defaults.
inline void MakeRichGradebook(Gradebook& book, bool editNames) {
  NewBook(book, editNames);
  book.Password = "sécret";
  book.Teacher = "Zoë Müller";
  book.ClassName = "Physik – Klasse 7b";
  book.ClassNumber = "7b-€";
  book.PointsAreWeights = true;
  book.ShowLetters = true;
  book.GradesInUserOrder = false;
  book.StudentsInUserOrder = true;
  book.Categories.Add(Category{"Tests", 60, false});
  book.Categories.Add(Category{"Quizzes", 40, true});
  book.LetterToNumber.Add("A", 95);
  book.LetterToNumber.Add("B+", 88);
  book.LetterToNumber.Add("É", 72.5);
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("B", 80);
  book.NumberToLetter.Add("F", 0);

  Grade& quiz = AddGrade(book, "Quiz 1", 20, 1, 1);
  quiz.Curve = true;
  quiz.CurveAmount = 2.5;
  AddGrade(book, "Test – €", 100, 2, 0).Notes = "Chapters 1–3\r\nopen book\nno calculators";
  AddGrade(book, "Bonus", 10, 0.5, 0).ExtraCredit = true;

  AddStudent(book, "Ånne Øster", "S-001", "Moved in March.\r\nNeeds a seat at the front.");
  AddStudent(book, "Bob Smith");
  AddStudent(book, "Çelik, Ümit", "S-003");

  const char* entries[3][3] = {{"18", "B+", "5"}, {" absent", "abs", "9 late"}, {"", "100", "É"}};
  for (int s = 0; s < 3; ++s)
    for (int g = 0; g < 3; ++g) book.SetEntry(s, g, entries[s][g]);
  // Averages as a file may hold them, written without computing.
  SetStudentsMeanText(book, "77.5");
  SetStudentAverageText(book, 0, "81=B");
}

// A version 1.0 file, field by field.
struct Version1File {
  using TextList = std::vector<std::string>;
  std::string Password;
  std::string Teacher = "Mr Old";
  std::string ClassName = "History";
  std::string ClassNumber = "H1";
  bool PointsAreWeights = false;
  std::string Ignored = "ignored";
  TextList DropLowest = {"Drop the Lowest", "No", "Yes"};
  bool ShowLetters = true;
  TextList CategoryNames = {"Category", "Tests", "Quizzes"};
  TextList CategoryPercents = {"Percent", "70", "30"};
  TextList LetterLetters = {"Letter", "A", "B", ""};
  TextList LetterNumbers = {"Number", "95", "85"};
  TextList ThresholdLetters = {"Letter", "A", "B", "F", ""};
  TextList ThresholdNumbers = {"Number", "90", "80", "0"};
  TextList GradeCategories = {"Category", "Tests", "quizzes "};
  TextList GradeWeights = {"Weight", "2", "1"};
  TextList GradePoints = {"Points", "50", "10"};
  bool NamesFixed = true;
  // Move Names mode: the names row and two students, two grades.
  std::vector<TextList> Rows = {
      {"", "Name", "Test 1", "Quiz 1"}, {"", "Ann", "45", "9"}, {"", "Ben", "B", ""}};
  int16_t ColCount = 4;
  int RowValue = -1;  // the row value R as written; -1: the number of rows

  std::string Bytes() const {
    ByteWriter writer;
    std::string complemented;
    for (char c : Password) complemented += static_cast<char>(255 - static_cast<unsigned char>(c));
    WriteShortBytes(writer, complemented);
    WriteShortString(writer, "1.0");
    WriteShortString(writer, Teacher);
    WriteShortString(writer, ClassName);
    WriteShortString(writer, ClassNumber);
    writer.WriteFlag(PointsAreWeights);
    WriteShortString(writer, Ignored);
    WriteStringList(writer, DropLowest);
    writer.WriteFlag(ShowLetters);
    for (const TextList* list :
         {&CategoryNames, &CategoryPercents, &LetterLetters, &LetterNumbers, &ThresholdLetters,
          &ThresholdNumbers, &GradeCategories, &GradeWeights, &GradePoints})
      WriteStringList(writer, *list);
    writer.WriteFlag(NamesFixed);
    writer.WriteInt16(
        static_cast<int16_t>(RowValue >= 0 ? RowValue : static_cast<int>(Rows.size())));
    writer.WriteInt16(ColCount);
    for (const TextList& row : Rows) WriteStringList(writer, row);
    return writer.TakeBytes();
  }
};

}  // namespace fixtures
