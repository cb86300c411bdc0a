#pragma once

#include <functional>
#include <string_view>
#include <vector>

class Gradebook;

// The orders the students and grades can be sorted into. UserInput is the
// user's own order, recorded in each record's UserOrder when it was left.
// LastName: the last word of the name, then the words before it.
enum class StudentOrder { UserInput, Name, Average, Id, LastName };
enum class GradeOrder { UserInput, Name, Date, Category };

// How two names compare in the teacher's language: below 0 when `a` comes
// first, 0 when they are equal, above 0 otherwise. The window gives one
// (locale-aware collation); the model knows no language.
using NameCompare = std::function<int(std::string_view a, std::string_view b)>;

// The students (counted from 0 in table order) in the order `order` gives
// them: item k is the student that comes k-th. Names compare by
// `compareNames`, byte by byte without one (case-sensitive, so "Zoe" before
// "adam"); IDs always byte by byte ("10" before "9"); averages go highest
// first; the rest ascending. Records of equal keys end where the exchange
// sort of the file format's program leaves them, which is not a stable
// order: teachers see the same result in every copy of the program.
std::vector<int> SortedStudents(const Gradebook& book, StudentOrder order,
                                const NameCompare& compareNames = {});

// A name's last word and the words before it ("Ann Lee": "Lee", "Ann"), the
// keys of the order by last name; blanks around them are dropped.
struct NameParts {
  std::string_view Last;
  std::string_view Rest;
};
NameParts SplitLastName(std::string_view name);
// The grades likewise: by name, by date (earliest first), by category index.
std::vector<int> SortedGrades(const Gradebook& book, GradeOrder order);

// The exchange sort on ranks: for i from 0 to n - 2 and j from i to n - 1,
// items i and j change places when rank(i) > rank(j). Returns the indexes of
// `ranks` in the resulting order.
std::vector<int> ExchangeSortOrder(const std::vector<int>& ranks);

// True when `order` leaves every item where it is.
bool IsIdentityOrder(const std::vector<int>& order);
