#pragma once

#include <vector>

class Gradebook;

// The orders the students and grades can be sorted into. UserInput is the
// user's own order, recorded in each record's UserOrder when it was left.
enum class StudentOrder { UserInput, Name, Average, Id };
enum class GradeOrder { UserInput, Name, Date, Category };

// The students (counted from 0 in table order) in the order `order` gives
// them: item k is the student that comes k-th. Names and IDs compare byte by
// byte (case-sensitive, so "Zoe" before "adam" and "10" before "9"); averages
// go highest first; the rest ascending. Records of equal keys end where the
// exchange sort of the file format's program leaves them, which is not a
// stable order: teachers see the same result in every copy of the program.
std::vector<int> SortedStudents(const Gradebook& book, StudentOrder order);
// The grades likewise: by name, by date (earliest first), by category index.
std::vector<int> SortedGrades(const Gradebook& book, GradeOrder order);

// The exchange sort on ranks: for i from 0 to n - 2 and j from i to n - 1,
// items i and j change places when rank(i) > rank(j). Returns the indexes of
// `ranks` in the resulting order.
std::vector<int> ExchangeSortOrder(const std::vector<int>& ranks);

// True when `order` leaves every item where it is.
bool IsIdentityOrder(const std::vector<int>& order);
