#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "text_encoding.h"
#include "text_losses.h"

class Gradebook;

// What the check found wrong or doubtful in a gradebook, and where it is
// mended. The check reads the gradebook and changes nothing;
// RepairCategoryIndices is its one repair, done before.

enum class ProblemKind : uint8_t {
  EntryCell = 0,     // the entry of Target (a grade) and SubTarget (a student)
  Grade = 1,         // the grade Target: its properties
  Student = 2,       // the student Target: its properties
  CategoryCell = 3,  // the category Target, column SubTarget of the categories grid
  Category = 4,      // the category Target as a whole: nowhere to go
  // Text the file cannot keep where no kind above points:
  Description = 5,  // the teacher (Target 0), class name (1) or class number (2)
  Letters = 6,      // entry Target of the letter table SubTarget (0 letters to numbers)
  Password = 7,     // the password
};

enum class Severity { Warning, Error };

// The columns of the categories grid a CategoryCell problem points at.
enum CategoryColumn : int {
  kCategoryNameColumn = 0,
  kCategoryPercentColumn = 1,
  kCategoryDropColumn = 2
};

// The field of the student's properties a Student problem puts the cursor in.
enum StudentField : int { kStudentIdField = 0, kStudentNameField = 1 };

// Grades and students are counted from 0 as the gradebook's face counts them;
// categories by their index in the list.
struct ProblemLocation {
  ProblemKind Kind = ProblemKind::Category;
  int Target = 0;
  int SubTarget = 0;
  bool operator==(const ProblemLocation&) const = default;
};

using ProblemArgument = std::variant<std::string, int>;

struct Problem {
  Severity Level = Severity::Warning;
  ProblemLocation Location;
  // The English message with "%s" for a text and "%d" for a whole number;
  // the window translates it before filling in the arguments.
  const char* Format = "";
  std::vector<ProblemArgument> Arguments;
  // Where Find goes to mend it, in words: "Grade Properties of grade "Quiz 3"".
  std::string Place;
};

struct CheckReport {
  std::vector<Problem> Problems;  // in the order found
  int ErrorCount = 0;
  int WarningCount = 0;
  int EntryCount = 0;  // every entry cell looked at
  int BlankCount = 0;
};

// Moves every grade whose category index lies outside the categories to the
// first one, as the averages already count it. Returns how many moved.
int RepairCategoryIndices(Gradebook& book);

// Text that saving in `charset` would change (a character the set has no
// byte for, a text longer than its field keeps) is a warning naming where it
// is. A grade or student is named by its name, or, without one, by where it
// stands ("the grade in column 4 after "Quiz 2""). `translate` is handed the
// English words of those names and places.
CheckReport CheckGradebook(const Gradebook& book, const FileCharset& charset = FileCharset(),
                           const TranslateFn& translate = {});

// `format` with its "%s" and "%d" filled by `arguments` in order; a
// placeholder without an argument stays as it is.
std::string FormatProblem(const std::string& format, const std::vector<ProblemArgument>& arguments);
