#pragma once

#include <vector>

#include "entries.h"

class Gradebook;

// An entry read as Gradebook::Entry reads it: the value only for numbers and
// letters, 0 otherwise.
struct EntryReading {
  EntryKind Kind = EntryKind::Blank;
  double Value = 0;
};

// Every student's entry of `grade`, in `readings` (one a student), read as
// Gradebook::Entry reads them but in one walk down the grade's column: for
// readers of every entry of a large class (the check). A grade outside the
// count reads as blanks.
void ReadGradeEntries(const Gradebook& book, int grade, std::vector<EntryReading>& readings);
