#pragma once

#include <vector>

#include "csv_file.h"
#include "records.h"

class Gradebook;

struct RosterChoice {
  int NameColumn = 0;
  int IdColumn = -1;  // -1: the file has no IDs
};

// The students of a class list, as Paste takes them.
struct RosterPlan {
  std::vector<Student> Records;  // to paste: new students, and names Paste matches
  std::vector<int> Lines;        // the file's line of each record
  std::vector<int> KnownLines;   // lines whose ID a student has already
};

// Reads a class list: each line's name and ID (blanks around dropped; lines
// without a name skipped). A line whose ID a student of the gradebook has
// already is that student and is left out, so a list imported twice adds no
// one; the rest go to Paste, which matches a line without an ID by name and
// adds the others. Throws CsvError (DuplicateKey) when two lines give the same
// ID, or the same name without an ID.
RosterPlan PlanRosterImport(const Gradebook& book, const CsvFile& file, const RosterChoice& choice);
