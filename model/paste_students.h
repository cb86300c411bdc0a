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

// A student without an ID given one by a paste: its row and the ID.
struct FilledId {
  int Row = 0;
  std::string Id;
  bool operator==(const FilledId&) const = default;
};

struct PasteResult {
  int AddedStudents = 0;            // new rows, the last ones before any trailing blank row
  int MatchedStudents = 0;          // records that went to a student already there
  std::vector<FilledId> FilledIds;  // students without an ID given the record's
  int AveragesColumn = -1;          // the column made for the averages, or -1
  int FilledCells = 0;              // averages written into that column
  bool Changed() const {
    return AddedStudents > 0 || !FilledIds.empty() || AveragesColumn >= 0 || FilledCells > 0;
  }
};

// Where a pasted record goes: a student already there (its row), the new
// student an earlier record of the paste made (that record's index), or a
// new student of its own; and whether that student takes the record's ID.
struct PasteMatch {
  int Row = -1;
  int SameAsRecord = -1;
  bool FillsId = false;
  bool IsNew() const { return Row < 0 && SameAsRecord < 0; }
};

// How PasteStudents takes `records`, one match each, without changing the
// gradebook (for a preview).
std::vector<PasteMatch> MatchPastedStudents(const Gradebook& book,
                                            const std::vector<Student>& records);

// Brings pasted students into the gradebook, matching names as the rows
// read them (blanks around a name and letter case ignored), pasted rows
// included. A record without an ID is matched with the first student of its
// name. A record with an ID is matched with the first student of its name
// that has no ID, which takes the ID, so a class list with IDs pasted over
// the same names gives them their IDs instead of a second row each. Any other
// record becomes a new student at the end, with its name, ID, notes and place
// in the user's order.
// With `averages` a new grade column (default properties) is made at the end
// first, even for no record, and each record's valid average is written into
// its student's cell there, to 3 significant digits. In Edit Names mode the
// blank row and column stay last. Averages are not recomputed.
PasteResult PasteStudents(Gradebook& book, const std::vector<Student>& records,
                          const AveragesColumnTexts* averages);
