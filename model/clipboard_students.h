#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records.h"

class Gradebook;

// The clipboard block of students: a signed 16-bit count (students + 1), then
// one student record with average per student, in row order.

// Writes every student in table order, with the name the table shows. Throws
// FileWriteError when there are more than 32766 students.
std::string WriteStudentBlock(const Gradebook& book);
// Reads every record of a block; bytes after the last record are ignored.
// Throws FileReadError when a record is cut short.
std::vector<Student> ReadStudentBlock(std::string_view data);
