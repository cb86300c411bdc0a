#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "text_encoding.h"

class CategoryList;
class Gradebook;
class LetterTable;

// The texts of a gradebook that saving in a character set would change: a
// character the set has no byte for becomes "?", and a short text (every
// text but notes) keeps at most 255 bytes: 255 characters of a single-byte
// set, fewer of UTF-8 beyond ASCII (cut between characters). Nothing is changed silently:
// the callers show these before they write.

// Where a text lies.
enum class TextField {
  Password,
  Teacher,
  ClassName,
  ClassNumber,
  CategoryName,    // Item: the category
  LetterToNumber,  // Item: the entry of the letters-to-numbers table
  NumberToLetter,  // Item: the entry of the numbers-to-letters table
  StudentName,     // Student
  StudentId,       // Student
  StudentNotes,    // Student
  GradeName,       // Grade
  GradeNotes,      // Grade
  Entry,           // Student and Grade
};

struct TextLoss {
  TextField Field = TextField::Teacher;
  // Counted from 0 as the gradebook's face counts them; -1 where unused.
  int Student = -1;
  int Grade = -1;
  int Item = -1;
  std::string Text;           // as the program holds it
  std::string Saved;          // as it reads after saving
  bool Cut = false;           // over 255 bytes in the set
  size_t KeptCharacters = 0;  // when cut: the characters that remain
};

// Every text that would read differently after saving `book` in `charset`,
// in file order (the password first, then categories, letters, students,
// grades, entries row by row, the description).
std::vector<TextLoss> FindTextLosses(const Gradebook& book, const FileCharset& charset);
// The same for a category file and a letter-table file, which hold these
// texts alone (described as a gradebook's are, without a gradebook).
std::vector<TextLoss> FindCategoryLosses(const CategoryList& categories,
                                         const FileCharset& charset);
std::vector<TextLoss> FindLetterTableLosses(const LetterTable& letterToNumber,
                                            const LetterTable& numberToLetter,
                                            const FileCharset& charset);

// Two letters of the letters-to-numbers table that differ now but would be
// the same letter after saving (both "?", say), so the averages would change
// after reopening: such a gradebook must not be saved in `charset`.
struct LetterClash {
  int First = 0;  // entries of the table
  int Second = 0;
  std::string FirstText;
  std::string SecondText;
  std::string Saved;  // what both would read
};
std::optional<LetterClash> FindLetterClash(const Gradebook& book, const FileCharset& charset);

// The place of a text in words ("the name of student 2", "the entry of Ann
// for Quiz 1"). `translate` is given the English pattern first ("%1" and
// "%2" stand for the numbers and names filled in after it).
using TranslateFn = std::function<std::string(const char* english)>;
std::string DescribeTextPlace(const Gradebook& book, const TextLoss& loss,
                              const TranslateFn& translate = {});

// The first `limit` losses a line each, "place: “text” will read “saved”"
// (a password's text is never shown), then how many more there are.
std::string DescribeTextLosses(const Gradebook& book, const std::vector<TextLoss>& losses,
                               size_t limit, const TranslateFn& translate = {});
