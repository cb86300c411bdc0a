#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records.h"
#include "text_encoding.h"

class Gradebook;

// The clipboard block of students: a signed 16-bit count (students + 1), then
// one student record with average per student, in row order. The program
// puts it on the clipboard twice: in UTF-8, which keeps every name, and in
// the file character set, as older copies of the program read it.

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
// Texts that are all UTF-8 are read so (the program's own UTF-8 block, or a
// block of an older copy set to UTF-8), any others in `charset`'s
// single-byte set.
StudentBlock ReadStudentBlock(std::string_view data, const FileCharset& charset = {});
