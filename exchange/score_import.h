#pragma once

#include <string>
#include <vector>

#include "csv_file.h"

class Gradebook;

// What becomes of one line of a file of scores.
enum class ScoreMatch {
  Write,      // a student found, the score goes in
  Replace,    // a student found whose entry the score replaces
  Keep,       // a student found who has an entry already; it stays
  NotFound,   // no student has this ID or name
  Ambiguous,  // several students have it
  NoScore,    // the score field is empty
  NotAScore,  // the score is neither a number nor a letter of the letter table
};

struct ScoreLine {
  int Line = 0;       // in the file
  std::string Key;    // the ID or name as the file gives it
  std::string Score;  // as the file gives it
  ScoreMatch Match = ScoreMatch::NotFound;
  int Student = -1;      // counted from 0, where one was found
  std::string Existing;  // the student's entry before the import
};

struct ScoreImportChoice {
  int KeyColumn = 0;  // the column that names the student: an ID or a name
  int ScoreColumn = 1;
  int Grade = -1;  // the grade the scores go to, counted from 0; -1 a new one
  bool ReplaceExisting = false;
};

struct ScoreImportPlan {
  std::vector<ScoreLine> Lines;
  int Count(ScoreMatch match) const;
  int ToWrite() const { return Count(ScoreMatch::Write) + Count(ScoreMatch::Replace); }
};

// Reads each record of `file` against the gradebook: the key is matched with
// the students' IDs first, then with their names as Paste matches names
// (letter case and blanks around ignored); two students of that ID or name
// make it ambiguous. Throws CsvError (DuplicateKey) when two lines name the
// same key or the same student: nothing may be written from such a file.
ScoreImportPlan PlanScoreImport(const Gradebook& book, const CsvFile& file,
                                const ScoreImportChoice& choice);

// One cell the import changes, by its place in the table.
struct ScoreCellChange {
  int Row = 0;
  std::string Before;
  std::string After;
};

struct ScoreImportResult {
  int Column = -1;        // the grade's column
  bool NewGrade = false;  // the grade was made at the end for the scores
  std::vector<ScoreCellChange> Changes;
  bool Changed() const { return !Changes.empty(); }
};

// Writes the scores the plan writes (Write and Replace) into the chosen
// grade, or into a new grade named `newGradeName` (the settings' defaults)
// after the last, which is made only when there is a score to write.
// Averages are not recomputed.
ScoreImportResult ImportScores(Gradebook& book, const ScoreImportPlan& plan,
                               const ScoreImportChoice& choice, const std::string& newGradeName);
