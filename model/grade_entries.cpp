/*
 * Fills one reading per student by walking the grade's column once; the vector is sized and
 * blanked before the range check, so an out-of-range grade reads as all blanks.
 */
#include "grade_entries.h"

#include "gradebook.h"
#include "gradebook_table.h"

void ReadGradeEntries(const Gradebook& book, int grade, std::vector<EntryReading>& readings) {
  const int students = book.StudentCount();
  readings.assign(static_cast<size_t>(students), EntryReading());
  if (grade < 0 || grade >= book.GradeCount()) return;
  const CellTable& table = TableOf(book);
  const int column = Gradebook::GradeColumn(grade);
  for (int s = 0; s < students; ++s) {
    EntryReading& reading = readings[static_cast<size_t>(s)];
    reading.Kind =
        table.Entry(column, Gradebook::StudentRow(s), reading.Value, book.LetterToNumber);
  }
}
