#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records.h"

class TGradebook;

// The clipboard block of students: a signed 16-bit count (students + 1), then
// one student record with average per student, in row order.

// Writes rows 2 to LastStudentRow, each record's Name refreshed from the
// table first. Throws TFileWriteError when there are more than 32766 students.
std::string WriteStudentBlock(TGradebook& book);
// Reads every record of a block; bytes after the last record are ignored.
// Throws TFileReadError when a record is cut short.
std::vector<TStudent> ReadStudentBlock(std::string_view data);
