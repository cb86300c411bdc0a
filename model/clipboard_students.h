#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records.h"
#include "text_encoding.h"

class Gradebook;

// The clipboard block of students: a signed 16-bit count (students + 1), then
// one student record with average per student, in row order. Its texts are
// in the file character set, as in a gradebook file: both ends of a copy and
// paste read the same setting.

// The most students one block can hold: the count must fit 16 signed bits.
inline constexpr int kMaxClipboardStudents = 32766;

// Writes every student in table order, with the name the table shows. With
// `computeAverages` each student's average is computed anew from the
// entries; otherwise the records' values are written. Throws FileWriteError
// when there are more than kMaxClipboardStudents students.
std::string WriteStudentBlock(const Gradebook& book, bool computeAverages = false,
                              const FileCharset& charset = {});

struct StudentBlock {
  std::vector<Student> Students;  // the records read, in block order
  // The block ended inside the count or a record: the records before it are
  // in Students.
  bool CutShort = false;
};
// Reads every record of a block; bytes after the last record are ignored.
StudentBlock ReadStudentBlock(std::string_view data, const FileCharset& charset = {});
