#pragma once

#include <string>
#include <vector>

#include "records.h"

class Gradebook;

// The column a paste of averages makes: its name and the new grade's notes.
struct AveragesColumnTexts {
  std::string Name;
  std::string Notes;
};

struct PasteResult {
  int AddedStudents = 0;    // new rows, the last ones before any trailing blank row
  int AveragesColumn = -1;  // the column made for the averages, or -1
  int FilledCells = 0;      // averages written into that column
  bool Changed() const { return AddedStudents > 0 || AveragesColumn >= 0 || FilledCells > 0; }
};

// Brings pasted students into the gradebook. A record without an ID is
// matched by name (blanks around it and letter case ignored) with the first
// student of that name, pasted ones included; any other record becomes a new
// student at the end, with its name, ID, notes and place in the user's order.
// With `averages` a new grade column (default properties) is made at the end
// first, even for no record, and each record's valid average is written into
// its student's cell there, to 3 significant digits. In Edit Names mode the
// blank row and column stay last. Averages are not recomputed.
PasteResult PasteStudents(Gradebook& book, const std::vector<Student>& records,
                          const AveragesColumnTexts* averages);
