#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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
};

enum class Severity { Warning, Error };

// The columns of the categories grid a CategoryCell problem points at.
enum CategoryColumn : int {
  kCategoryNameColumn = 0,
  kCategoryPercentColumn = 1,
  kCategoryDropColumn = 2
};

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

CheckReport CheckGradebook(const Gradebook& book);

// `format` with its "%s" and "%d" filled by `arguments` in order; a
// placeholder without an argument stays as it is.
std::string FormatProblem(const std::string& format, const std::vector<ProblemArgument>& arguments);
