// Pasting students and averages into a gradebook, and the plain-text form of
// a student list.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "book_builder.h"
#include "byte_stream.h"
#include "clipboard_students.h"
#include "clipboard_text.h"
#include "gradebook.h"
#include "paste_students.h"

namespace {

// The two texts an averages paste receives: AveragesArriveAsANewColumn expects the first as the
// new grade's name and the second as its notes.
const AveragesColumnTexts kAverages{"Averages", "Pasted Averages"};

// Builds a pasted student from the four fields the tests vary; with no ID and no valid average it
// stands for a bare name, like one line of plain text.
Student Record(std::string name, std::string id = "", bool averageValid = false,
               double average = 0) {
  Student student;
  student.Name = std::move(name);
  student.ID = std::move(id);
  student.AverageValid = averageValid;
  student.Average = average;
  return student;
}

// A gradebook of one grade and these students (no IDs), in `editNames` mode.
void FillNames(Gradebook& book, const std::vector<std::string>& names, bool editNames = true) {
  // One grade and one row per name, each with the entry "80", so every old student averages 80 and
  // old rows, showing "80", can be told from added ones, showing nothing.
  FillBook(book, {G{}}, std::vector<std::vector<std::string>>(names.size(), {"80"}));
  for (size_t i = 0; i < names.size(); ++i) book.SetStudentName(static_cast<int>(i), names[i]);
  // Only Edit Names mode keeps the trailing blank row and column that PasteStudentsTest and
  // AveragesArriveAsANewColumn check for; this branch drops them.
  if (!editNames) {
    book.EditNamesMode = false;
    DropBlankColumnAndRow(book);
  }
}

// Reads by StudentCount, so the trailing blank row of Edit Names mode is left out of the list.
std::vector<std::string> Names(const Gradebook& book) {
  std::vector<std::string> names;
  for (int i = 0; i < book.StudentCount(); ++i) names.push_back(book.StudentName(i));
  return names;
}

// The students before are names with an ID after a colon ("Ann:7"), or
// without one ("Ann"); so are the students after.
struct PasteCase {
  const char* what;
  std::vector<std::string> before;
  bool editNames;
  std::vector<Student> records;
  std::vector<std::string> after;
  // The counts PasteResult must report; every case's added plus matched equals its number of
  // records.
  int added;
  int matched;
};

// Splits at the first colon: "Ann:7" gives {"Ann", "7"}, and "Ann" gives {"Ann", ""}, an empty ID,
// which the book shows as none.
std::pair<std::string, std::string> NameAndId(const std::string& student) {
  const size_t colon = student.find(':');
  if (colon == std::string::npos) return {student, ""};
  return {student.substr(0, colon), student.substr(colon + 1)};
}

class PasteStudentsTest : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteStudentsTest, MatchesByNameAndAddsTheRest) {
  const PasteCase& c = GetParam();
  Gradebook book;
  std::vector<std::string> names;
  for (const std::string& student : c.before) names.push_back(NameAndId(student).first);
  FillNames(book, names, c.editNames);
  for (size_t i = 0; i < c.before.size(); ++i)
    book.MutableStudentAt(static_cast<int>(i))->ID = NameAndId(c.before[i]).second;
  // Counted before pasting, so the check below can require that only added students made rows.
  const int rows = book.PlaceCount(Axis::Students);
  const PasteResult result = PasteStudents(book, c.records, nullptr);
  std::vector<std::string> after;
  for (int i = 0; i < book.StudentCount(); ++i)
    after.push_back(book.StudentName(i) +
                    (book.StudentAt(i)->ID.empty() ? "" : ":" + book.StudentAt(i)->ID));
  EXPECT_EQ(after, c.after);
  EXPECT_EQ(result.AddedStudents, c.added);
  EXPECT_EQ(result.MatchedStudents, c.matched);
  // Each record is either matched or added, never dropped: in "a name twice in one paste", Ann is
  // added, ann matches her, Bob is added, so 2 + 1 = 3 records.
  EXPECT_EQ(result.AddedStudents + result.MatchedStudents, static_cast<int>(c.records.size()));
  // A matched record fills its row in place, so rows grow by the added count alone.
  EXPECT_EQ(book.PlaceCount(Axis::Students), rows + c.added);
  // Edit Names mode still ends with its one blank row.
  if (c.editNames) {
    EXPECT_EQ(book.NameAt(Axis::Students, book.PlaceCount(Axis::Students) - 1), "");
    EXPECT_EQ(book.StudentOf(book.PlaceCount(Axis::Students) - 1), nullptr);
  }
  // Every student row carries a record; the entries stayed with the old rows.
  for (int i = 0; i < book.StudentCount(); ++i) {
    EXPECT_NE(book.StudentAt(i), nullptr) << i;
    // Old rows keep "80" and added rows are blank: in the Move Names case Ann stays at row 0 with
    // "80" and Cy, appended, has "".
    EXPECT_EQ(book.EntryText(i, 0), i < static_cast<int>(c.before.size()) ? "80" : "") << i;
  }
}

// Names compare trimmed and without letter case, but whole. A record without an ID matches the
// first student of its name; one with an ID fills the first such student without an ID, or else is
// added. Traced for the case of a name pasted without and then with an ID: "Ann" is added, "Ann"
// with 7 fills her, "ann" matches her, giving Ann:7, 1 added and 2 matched.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteStudentsTest,
    testing::Values(PasteCase{"the same names change nothing",
                              {"Ann", "Bob"},
                              true,
                              {Record("Ann"), Record("Bob")},
                              {"Ann", "Bob"},
                              0,
                              2},
                    PasteCase{"an ID goes to the student of that name without one",
                              {"Ann", "Bob"},
                              true,
                              {Record("bob ", "7")},
                              {"Ann", "Bob:7"},
                              0,
                              1},
                    PasteCase{"a student with an ID keeps it: another student of the name is added",
                              {"Ann:1"},
                              true,
                              {Record("Ann", "7")},
                              {"Ann:1", "Ann:7"},
                              1,
                              0},
                    PasteCase{"the first student of the name without an ID takes it",
                              {"Ann:1", "ann", "ANN"},
                              true,
                              {Record("Ann", "7")},
                              {"Ann:1", "ann:7", "ANN"},
                              0,
                              1},
                    PasteCase{"two IDs for one name: the first fills, the second is added",
                              {"Ann"},
                              true,
                              {Record("Ann", "7"), Record("Ann", "8")},
                              {"Ann:7", "Ann:8"},
                              1,
                              1},
                    PasteCase{"a name pasted without and then with an ID is one student",
                              {},
                              true,
                              {Record("Ann"), Record("Ann", "7"), Record("ann")},
                              {"Ann:7"},
                              1,
                              2},
                    PasteCase{"blanks around and letter case do not count",
                              {"BOB"},
                              true,
                              {Record(" bob ")},
                              {"BOB"},
                              0,
                              1},
                    PasteCase{"a longer name is another student",
                              {"Bob"},
                              true,
                              {Record("Bobby", "3")},
                              {"Bob", "Bobby:3"},
                              1,
                              0},
                    PasteCase{"into an empty gradebook, from row 2 on",
                              {},
                              true,
                              {Record("Ann"), Record("Bob")},
                              {"Ann", "Bob"},
                              2,
                              0},
                    PasteCase{"a name twice in one paste is one student",
                              {},
                              true,
                              {Record("Ann"), Record("ann"), Record("Bob")},
                              {"Ann", "Bob"},
                              2,
                              1},
                    PasteCase{"the first of two equal names is matched",
                              {"Ann", "ann"},
                              true,
                              {Record("ANN")},
                              {"Ann", "ann"},
                              0,
                              1},
                    PasteCase{"Move Names mode adds at the end and fills IDs",
                              {"Ann"},
                              false,
                              {Record("Cy"), Record("Ann", "4")},
                              {"Ann:4", "Cy"},
                              1,
                              1}),
    [](const testing::TestParamInfo<PasteCase>& info) {
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // '_': "the same names change nothing" gives the_same_names_change_nothing.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// An added student takes the pasted record's other fields too, here notes holding a line break and
// a user order.
TEST(PasteStudents, NewStudentsBringTheirRecords) {
  Gradebook book;
  FillNames(book, {"Ann"});
  Student record = Record("Cy", "c-3");
  record.Notes = "moved in\nin March";
  record.UserOrder = 7;
  PasteStudents(book, {record}, nullptr);
  const Student& cy = *book.StudentAt(1);
  EXPECT_EQ(cy.ID, "c-3");
  EXPECT_EQ(cy.Notes, "moved in\nin March");
  EXPECT_EQ(cy.UserOrder, 7);
  EXPECT_EQ(cy.Name, "Cy");
}

TEST(PasteStudents, AveragesArriveAsANewColumn) {
  // Both modes, since in Edit Names mode the new column must come before the trailing blank one.
  for (const bool editNames : {true, false}) {
    Gradebook book;
    FillNames(book, {"Ann", "Bob"}, editNames);
    const int cols = book.PlaceCount(Axis::Grades);
    const PasteResult result = PasteStudents(
        book, {Record("ann", "", true, 87.456), Record("Bob"), Record("Cy", "", true, 91)},
        &kAverages);
    ASSERT_EQ(book.GradeCount(), 2) << editNames;
    EXPECT_EQ(result.AveragesColumn, Gradebook::GradeColumn(1));
    EXPECT_EQ(book.PlaceCount(Axis::Grades), cols + 1);
    EXPECT_EQ(book.GradeName(1), "Averages");
    EXPECT_EQ(book.GradeAt(1)->Notes, "Pasted Averages");
    EXPECT_EQ(book.GradeAt(1)->Points, book.Settings.DefaultPoints);
    // 87.456 is shown with three significant digits, as "87.5".
    EXPECT_EQ(book.EntryText(0, 1), "87.5");
    EXPECT_EQ(book.EntryText(1, 1), "");  // no average computed
    EXPECT_EQ(book.EntryText(2, 1), "91");
    EXPECT_EQ(book.EntryText(0, 0), "80");
    // Only ann and Cy had valid averages; Bob's record has none, so two cells are filled though
    // three records arrived.
    EXPECT_EQ(result.FilledCells, 2);
    EXPECT_EQ(result.AddedStudents, 1);
    if (editNames) {
      EXPECT_EQ(book.GradeOf(book.PlaceCount(Axis::Grades) - 1), nullptr);
    }
  }
  // No record at all: the column alone, which is a change.
  Gradebook book;
  FillNames(book, {"Ann"});
  // No records, yet the averages texts still add an empty column, which Changed() must report.
  const PasteResult result = PasteStudents(book, {}, &kAverages);
  EXPECT_TRUE(result.Changed());
  EXPECT_EQ(book.GradeName(1), "Averages");
}

// Copy and paste in one gradebook, through the block itself: a student with
// an ID has no student of its name without one to fill, and comes again.
TEST(PasteStudents, ACopyPastedBackAddsOnlyStudentsWithAnId) {
  Gradebook book;
  FillNames(book, {"Ann", "Bob"});
  book.MutableStudentAt(1)->ID = "b-2";
  const StudentBlock block = ReadStudentBlock(WriteStudentBlock(book));
  const PasteResult result = PasteStudents(book, block.Students, nullptr);
  // Ann's record matches Ann; Bob's record carries b-2, but the only Bob already has an ID, the
  // same one, so a second Bob is added rather than matched.
  EXPECT_EQ(Names(book), (std::vector<std::string>{"Ann", "Bob", "Bob"}));
  EXPECT_EQ(result.AddedStudents, 1);
  EXPECT_EQ(book.StudentAt(2)->ID, "b-2");
}

TEST(StudentBlock, CopiedAveragesAreComputedAnew) {
  Gradebook book;
  FillNames(book, {"Ann"});
  book.MutableStudentAt(0)->Average = 12;  // a stale value
  book.MutableStudentAt(0)->AverageValid = true;
  EXPECT_EQ(ReadStudentBlock(WriteStudentBlock(book)).Students[0].Average, 12);
  // With true the average is computed anew from the one entry, "80", so 80 is sent instead of the
  // stored 12.
  const Student copied = ReadStudentBlock(WriteStudentBlock(book, true)).Students[0];
  EXPECT_TRUE(copied.AverageValid);
  EXPECT_EQ(copied.Average, 80);

  // The validity too: a stale flag either way is not what is sent.
  book.MutableStudentAt(0)->AverageValid = false;
  // A stored false is not sent either: the entry "80" yields an average.
  EXPECT_TRUE(ReadStudentBlock(WriteStudentBlock(book, true)).Students[0].AverageValid);
  book.SetEntry(0, 0, "");
  book.MutableStudentAt(0)->AverageValid = true;
  // With the only entry blank no average can be computed, so the block says invalid despite the
  // stored true.
  EXPECT_FALSE(ReadStudentBlock(WriteStudentBlock(book, true)).Students[0].AverageValid);
}

// An average matched by name lands in the first student of that name only.
TEST(PasteStudents, AnAverageForANameHeldTwiceLandsInTheFirst) {
  Gradebook book;
  FillNames(book, {"Ann", "ann"});
  // Both "Ann" and "ann" match "ANN"; only row 0 gets 90 in the averages column, and row 1's cell
  // stays blank.
  PasteStudents(book, {Record("ANN", "", true, 90)}, &kAverages);
  EXPECT_EQ(book.EntryText(0, 1), "90");
  EXPECT_EQ(book.EntryText(1, 1), "");
}

TEST(StudentBlock, RefusesMoreStudentsThanItsCountHolds) {
  Gradebook book;
  FillNames(book, {});
  // FillNames({}) gives no students; this place count yields exactly kMaxClipboardStudents, which
  // writes and reads back in full.
  book.SetPlaceCount(Axis::Students, kMaxClipboardStudents + 3);
  EXPECT_EQ(book.StudentCount(), kMaxClipboardStudents);
  EXPECT_EQ(ReadStudentBlock(WriteStudentBlock(book)).Students.size(),
            static_cast<size_t>(kMaxClipboardStudents));
  // One place more gives one student too many, and writing throws FileWriteError rather than
  // cutting the list.
  book.SetPlaceCount(Axis::Students, kMaxClipboardStudents + 4);
  EXPECT_THROW(WriteStudentBlock(book), FileWriteError);
}

TEST(ClipboardText, ListsNamesIdsAndAverages) {
  Gradebook book;
  FillNames(book, {"Ann", "Bob\tby", "Cy\rd\ne"});
  book.SetEntry(1, 0, "");  // Bob has no average
  book.MutableStudentAt(0)->ID = "a-1";
  // Each student is one line, name, tab, ID; each tab, CR or LF inside a name becomes one blank,
  // so "Cy\rd\ne" reads "Cy d e" and no field or line is split.
  EXPECT_EQ(StudentsAsText(book, false), "Ann\ta-1\nBob by\t\nCy d e\t\n");
  // With averages a third field follows; Bob's blank entry gives no average, so his line ends in
  // two tabs with nothing after.
  EXPECT_EQ(StudentsAsText(book, true), "Ann\ta-1\t80\nBob by\t\t\nCy d e\t\t80\n");
}

TEST(ClipboardText, ReadsAListWithBlanksDuplicatesAndATrailingEmptyLine) {
  const std::vector<Student> read =
      StudentsFromText("Ann\n\n  \n Bob \t b-2 \t 88\r\nAnn\n\t9\nCy\n");
  std::vector<std::string> names, ids;
  for (const Student& s : read) {
    names.push_back(s.Name);
    ids.push_back(s.ID);
  }
  // Blank lines and the line whose name is empty are skipped; fields are trimmed, so " Bob " and "
  // b-2 " read as Bob and b-2 despite the CRLF ending, and the repeated Ann stays a record.
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Ann", "Cy"}));
  EXPECT_EQ(ids, (std::vector<std::string>{"", "b-2", "", ""}));
  // Pasted, the duplicate is matched with the first Ann.
  Gradebook book;
  FillNames(book, {});
  // Four records become three students: the second Ann matches the first.
  PasteStudents(book, read, nullptr);
  EXPECT_EQ(Names(book), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
  EXPECT_TRUE(StudentsFromText("").empty());
  EXPECT_TRUE(StudentsFromText("\n\r\n  \n").empty());
}

TEST(ClipboardText, WhatIsCopiedPastesBackAsTheSameStudents) {
  Gradebook book;
  FillNames(book, {"Ann", "Bob"});
  book.MutableStudentAt(1)->ID = "b-2";
  const std::vector<Student> read = StudentsFromText(StudentsAsText(book, true));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Name, "Ann");
  EXPECT_EQ(read[1].ID, "b-2");
}

}  // namespace
