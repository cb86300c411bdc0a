/*
 * Tests reading and writing whole gradebook files. WriteGradebook turns a Gradebook into bytes,
 * and TryReadGradebook or ReadGradebook loads them into an existing one, calling a PasswordPrompt
 * when the file's password is not already known. Round trips compare every stored field and
 * require a second write to match the first byte for byte. Other tests rewrite or cut the bytes by
 * hand to show how the reader treats truncation, unknown versions, flag bytes, impossible counts
 * and row records that do not match the table. A failed or refused load must leave the open
 * gradebook as it was, and saving more grades than a row record holds throws FileWriteError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_stream.h"
#include "file_fixtures.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "records.h"
#include "text_encoding.h"

using namespace std::string_literals;

namespace {

using fixtures::Bytes;

// A prompt that records what it was asked and gives a fixed answer.
struct PromptSpy {
  // The answer given to every question; tests set it to false to refuse the password.
  bool answer = true;
  // Each password the reader asked about, in order. The reader passes the password it expects, so
  // this shows which one was asked for and how often.
  std::vector<std::string> asked;
  // The returned prompt captures this, so the spy must outlive every read that uses it. A
  // temporary spy is enough when the read happens in the same full expression.
  PasswordPrompt Prompt() {
    return [this](const std::string& expected) {
      asked.push_back(expected);
      return answer;
    };
  }
};

void ExpectSameStoredFields(Gradebook& a, Gradebook& b) {
  ASSERT_EQ(a.PlaceCount(Axis::Grades), b.PlaceCount(Axis::Grades));
  ASSERT_EQ(a.PlaceCount(Axis::Students), b.PlaceCount(Axis::Students));
  // Every cell but the class averages, the names included.
  for (int row = 1; row < a.PlaceCount(Axis::Students); ++row)
    for (int col = 0; col < a.PlaceCount(Axis::Grades); ++col)
      EXPECT_EQ(a.CellText(col, row), b.CellText(col, row)) << col << "," << row;
  for (int student = 0; student < a.StudentCount(); ++student) {
    const Student& s = *a.StudentAt(student);
    const Student& t = *b.StudentAt(student);
    EXPECT_EQ(s.ID, t.ID);
    EXPECT_EQ(s.Notes, t.Notes);
    EXPECT_EQ(s.UserOrder, t.UserOrder);
    // The record's name must agree with the name the read table shows for that student.
    EXPECT_EQ(t.Name, b.StudentName(student));
  }
  for (int grade = 0; grade < a.GradeCount(); ++grade) {
    const Grade& g = *a.GradeAt(grade);
    const Grade& h = *b.GradeAt(grade);
    EXPECT_EQ(g.Weight, h.Weight);
    EXPECT_EQ(g.Points, h.Points);
    EXPECT_EQ(g.CategoryIndex, h.CategoryIndex);
    EXPECT_EQ(g.ExtraCredit, h.ExtraCredit);
    EXPECT_EQ(g.Curve, h.Curve);
    EXPECT_EQ(g.CurveAmount, h.CurveAmount);
    EXPECT_EQ(g.UserOrder, h.UserOrder);
    EXPECT_EQ(g.Notes, h.Notes);
    EXPECT_EQ(h.Name, b.GradeName(grade));
  }
  ASSERT_EQ(a.Categories.Count(), b.Categories.Count());
  for (int i = 0; i < a.Categories.Count(); ++i) {
    EXPECT_EQ(a.Categories.Item(i).Name, b.Categories.Item(i).Name);
    EXPECT_EQ(a.Categories.Item(i).Percent, b.Categories.Item(i).Percent);
    EXPECT_EQ(a.Categories.Item(i).DropLowest, b.Categories.Item(i).DropLowest);
  }
  EXPECT_TRUE(a.LetterToNumber == b.LetterToNumber);
  EXPECT_TRUE(a.NumberToLetter == b.NumberToLetter);
  EXPECT_EQ(a.Teacher, b.Teacher);
  EXPECT_EQ(a.ClassName, b.ClassName);
  EXPECT_EQ(a.ClassNumber, b.ClassNumber);
  EXPECT_EQ(a.Password, b.Password);
  EXPECT_EQ(a.PointsAreWeights, b.PointsAreWeights);
  EXPECT_EQ(a.ShowLetters, b.ShowLetters);
  EXPECT_EQ(a.EditNamesMode, b.EditNamesMode);
  EXPECT_EQ(a.GradesInUserOrder, b.GradesInUserOrder);
  EXPECT_EQ(a.StudentsInUserOrder, b.StudentsInUserOrder);
}

TEST(GradebookFile, EmptyGradebookIsByteExact) {
  Gradebook book;
  // The expected bytes are built piece by piece. They are a zero password length, the version as a
  // short string, a 14-byte empty category block, two zero letter-table counts, the grade column
  // and student row as four-byte 1s, and a set flag. Then come one row list of three cells, empty,
  // Name and empty, and eight more bytes, the same tail the row-record test splices after its
  // lists.
  const std::string expected = Bytes({0x00, 0x03, '2', '.', '0'}) + std::string(14, '\0') +
                               Bytes({0, 0, 0, 0}) + Bytes({1, 0, 0, 0, 1, 0, 0, 0, 1}) +
                               Bytes({3, 0, 0, 4, 'N', 'a', 'm', 'e', 0}) + Bytes({0, 0, 0}) +
                               Bytes({0}) + Bytes({0, 0, 1, 0});
  EXPECT_EQ(WriteGradebook(book), expected);
}

TEST(GradebookFile, PasswordIsStoredComplementedWithAPlainLength) {
  Gradebook book;
  book.Password = "a";
  // Each password byte is stored as 255 minus its value while the length byte stays plain, so a
  // becomes 255 - 97 = 158.
  EXPECT_EQ(WriteGradebook(book).substr(0, 2), Bytes({1, 255 - 'a'}));
  book.Password = "é";  // 0xE9 in the file
  EXPECT_EQ(WriteGradebook(book).substr(0, 2), Bytes({1, 255 - 0xE9}));
  // A 300-character password is cut to 255 bytes like any short string, each byte still
  // complemented.
  book.Password = std::string(300, 'p');
  const std::string data = WriteGradebook(book);
  EXPECT_EQ(static_cast<unsigned char>(data[0]), 255);
  EXPECT_EQ(data.substr(1, 255), std::string(255, static_cast<char>(255 - 'p')));
}

// Between them the flag sets give every pair of flags different values, so
// that two flags written or read in each other's place are seen.
void ExpectFlagSetsRoundTrip(Gradebook& source) {
  const bool sets[][4] = {{true, false, false, true}, {true, true, false, false}};
  for (const auto& flags : sets) {
    Gradebook book;
    // The source is first read into a fresh book, so each flag set is applied on top of everything
    // else the source holds before being written and read again.
    ASSERT_TRUE(TryReadGradebook(book, WriteGradebook(source), PromptSpy().Prompt()));
    book.PointsAreWeights = flags[0];
    book.ShowLetters = flags[1];
    book.GradesInUserOrder = flags[2];
    book.StudentsInUserOrder = flags[3];
    Gradebook read;
    ASSERT_TRUE(TryReadGradebook(read, WriteGradebook(book), PromptSpy().Prompt()));
    EXPECT_EQ(read.PointsAreWeights, flags[0]);
    EXPECT_EQ(read.ShowLetters, flags[1]);
    EXPECT_EQ(read.GradesInUserOrder, flags[2]);
    EXPECT_EQ(read.StudentsInUserOrder, flags[3]);
  }
}

class GradebookRoundTrip : public testing::TestWithParam<bool> {};

TEST_P(GradebookRoundTrip, WritesIdenticalBytesTwice) {
  // Runs once with Edit Names mode on and once with it off.
  const bool editNames = GetParam();
  Gradebook book;
  fixtures::MakeRichGradebook(book, editNames);
  const std::string first = WriteGradebook(book);
  ExpectFlagSetsRoundTrip(book);

  Gradebook read;
  int modeChanges = 0;
  // Counts mode-change notifications during the read. The read must fire the callback once and
  // keep it installed afterwards.
  read.Categories.OnModeChange = [&] { ++modeChanges; };
  PromptSpy spy;
  ASSERT_TRUE(TryReadGradebook(read, first, spy.Prompt()));
  // The rich gradebook is protected by sécret, so reading it into a book without that password
  // asks once, with that password.
  EXPECT_EQ(spy.asked, std::vector<std::string>{"sécret"});
  EXPECT_EQ(modeChanges, 1);
  ASSERT_TRUE(read.Categories.OnModeChange);
  ExpectSameStoredFields(book, read);
  EXPECT_EQ(read.AveragesHeading(), "Average");
  // Writing what was read must give the same bytes as the first write.
  EXPECT_EQ(WriteGradebook(read), first);
  EXPECT_EQ(read.EditNamesMode, editNames);
  // The blank row of Edit Names mode is not written and comes back empty.
  if (editNames) {
    EXPECT_FALSE(read.HasRecordAt(Axis::Students, read.PlaceCount(Axis::Students) - 1));
  }

  // Dates are not read from the file: each grade comes back dated today, within a day, with
  // OmitClassAverage false.
  const double today = TodayAsDays();
  for (int grade = 0; grade < read.GradeCount(); ++grade) {
    EXPECT_FALSE(read.GradeAt(grade)->OmitClassAverage);
    EXPECT_NEAR(read.GradeAt(grade)->Date, today, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(BothNamesModes, GradebookRoundTrip, testing::Bool(),
                         [](const auto& info) { return info.param ? "EditNames" : "MoveNames"; });

TEST(GradebookFile, CellsAndNamesAreCutAndCharactersWithoutAFormBecomeQuestionMarks) {
  Gradebook book;
  NewBook(book, true);
  // This sets a 300-character grade name, a student name with Ł, a 1000-character note and a
  // 300-character entry. Short strings cut to 255, Ł has no Windows-1252 form, and the note is a
  // long string kept whole.
  AddGrade(book, std::string(300, 'g'), 100, 1, 0);
  AddStudent(book, "Łukasz Wójcik", "", std::string(1000, 'n'));
  book.SetEntry(0, 0, std::string(300, '9'));
  Gradebook read;
  // A null prompt is enough here because the book has no password.
  ASSERT_TRUE(TryReadGradebook(read, WriteGradebook(book), nullptr));
  EXPECT_EQ(read.GradeName(0), std::string(255, 'g'));
  EXPECT_EQ(read.StudentName(0), "?ukasz Wójcik");
  EXPECT_EQ(read.EntryText(0, 0), std::string(255, '9'));
  EXPECT_EQ(read.StudentAt(0)->Notes.size(), 1000u);
}

TEST(GradebookFile, CategoryOutsideTheListBecomesZero) {
  Gradebook book;
  NewBook(book, false);
  book.Categories.Add(Category{"Only", 100, false});
  book.Categories.Add(Category{"Second", 0, false});
  // Category indices 5, -1, 1 and 2 are read against a list of two categories. Only 1 lies within
  // 0 to 1, so the others come back as 0.
  AddGrade(book, "a", 10, 1, 5);
  AddGrade(book, "b", 10, 1, -1);
  AddGrade(book, "c", 10, 1, 1);
  AddGrade(book, "d", 10, 1, 2);  // the number of categories
  Gradebook read;
  ASSERT_TRUE(TryReadGradebook(read, WriteGradebook(book), nullptr));
  EXPECT_EQ(read.GradeAt(0)->CategoryIndex, 0);
  EXPECT_EQ(read.GradeAt(1)->CategoryIndex, 0);
  EXPECT_EQ(read.GradeAt(2)->CategoryIndex, 1);
  EXPECT_EQ(read.GradeAt(3)->CategoryIndex, 0);

  // With no categories every index is kept: all grades fall into the default.
  book.Categories.Clear();
  ASSERT_TRUE(TryReadGradebook(read, WriteGradebook(book), nullptr));
  EXPECT_EQ(read.GradeAt(0)->CategoryIndex, 5);
}

// Every cut of a file before the end of the class number is a read error that
// leaves the open gradebook as it was; every cut after it loads.
TEST(GradebookFile, EveryTruncationIsAReadErrorThatChangesNothing) {
  Gradebook source;
  fixtures::MakeRichGradebook(source, true);
  const std::string data = WriteGradebook(source);
  // The last five bytes follow the class number, so every cut shorter than data.size() - 5 stops
  // inside required data.
  const size_t afterClassNumber = data.size() - 5;

  Gradebook open;
  fixtures::MakeRichGradebook(open, false);
  open.Teacher = "Still here";
  int modeChanges = 0;
  open.Categories.OnModeChange = [&] { ++modeChanges; };
  // Saved before the failed reads, so any change to the open book shows as different bytes
  // afterwards.
  const std::string before = WriteGradebook(open);
  PromptSpy spy;
  for (size_t size = 0; size < afterClassNumber; ++size) {
    EXPECT_THROW(TryReadGradebook(open, data.substr(0, size), spy.Prompt()), FileReadError)
        << "cut at " << size;
  }
  EXPECT_EQ(WriteGradebook(open), before);
  // A failed read must not even fire the mode-change callback.
  EXPECT_EQ(modeChanges, 0);
}

TEST(GradebookFile, FileEndingAfterTheClassNumberKeepsThePreviousFlags) {
  // The file holds the defaults and the open gradebook the opposite of each,
  // so that a missing flag shows whether it was kept or reset.
  Gradebook source;
  fixtures::MakeRichGradebook(source, true);
  source.PointsAreWeights = false;
  source.ShowLetters = false;
  source.GradesInUserOrder = true;
  source.StudentsInUserOrder = false;
  const std::string data = WriteGradebook(source);
  // missing counts the bytes dropped from the end, 0 through 5. At 5 the byte before the four
  // flags is gone too, and the file still loads.
  for (size_t missing = 0; missing <= 5; ++missing) {
    Gradebook open;
    open.Password = source.Password;
    open.PointsAreWeights = true;
    open.ShowLetters = true;
    open.GradesInUserOrder = false;
    open.StudentsInUserOrder = true;
    ASSERT_TRUE(TryReadGradebook(open, data.substr(0, data.size() - missing), nullptr)) << missing;
    EXPECT_EQ(open.ClassNumber, "7b-€");
    // Flags 16 to 19 are the last four bytes; a missing one keeps its value.
    EXPECT_EQ(open.PointsAreWeights, missing >= 4) << missing;
    EXPECT_EQ(open.ShowLetters, missing >= 3) << missing;
    EXPECT_EQ(open.GradesInUserOrder, missing < 2) << missing;
    EXPECT_EQ(open.StudentsInUserOrder, missing >= 1) << missing;
  }
}

// Another writer may store true as any byte but 0.
TEST(GradebookFile, AnyFlagByteButZeroIsTrue) {
  Gradebook source;
  fixtures::MakeRichGradebook(source, false);
  source.PointsAreWeights = false;
  source.ShowLetters = false;
  source.GradesInUserOrder = false;
  source.StudentsInUserOrder = false;
  std::string data = WriteGradebook(source);
  // Overwrites the four trailing flag bytes with 0xFF.
  for (size_t i = data.size() - 4; i < data.size(); ++i) data[i] = '\xFF';
  Gradebook read;
  read.Password = source.Password;
  ASSERT_TRUE(TryReadGradebook(read, data, nullptr));
  EXPECT_TRUE(read.PointsAreWeights);
  EXPECT_TRUE(read.ShowLetters);
  EXPECT_TRUE(read.GradesInUserOrder);
  EXPECT_TRUE(read.StudentsInUserOrder);
  // The edit-names flag sits earlier in the header and keeps the value it was written with.
  EXPECT_FALSE(read.EditNamesMode);
}

TEST(GradebookFile, UnknownVersionLoadsNothing) {
  Gradebook source;
  fixtures::MakeRichGradebook(source, true);
  std::string data = WriteGradebook(source);
  // Skips the password length byte, the password bytes and the version's own length byte to reach
  // the first character of 2.0.
  const size_t version = 1 + static_cast<unsigned char>(data[0]) + 1;
  ASSERT_EQ(data.substr(version, 3), "2.0");
  data[version] = '3';

  Gradebook open;
  open.Teacher = "unchanged";
  PromptSpy spy;
  // ReadGradebook returns the outcome as a LoadResult. An unknown version returns UnknownVersion
  // and loads nothing into the book.
  EXPECT_EQ(ReadGradebook(open, data, spy.Prompt()), LoadResult::UnknownVersion);
  EXPECT_EQ(open.Teacher, "unchanged");
  EXPECT_EQ(open.Password, "");  // the accepted password is not taken either
  // 3 is the grade place count of a fresh Gradebook, so the table was not rebuilt.
  EXPECT_EQ(open.PlaceCount(Axis::Grades), 3);
}

TEST(GradebookFile, PasswordStep) {
  Gradebook source;
  fixtures::MakeRichGradebook(source, true);
  const std::string protectedFile = WriteGradebook(source);
  Gradebook plain;
  const std::string plainFile = WriteGradebook(plain);

  Gradebook open;
  open.Teacher = "unchanged";
  PromptSpy spy;
  spy.answer = false;
  // A refused password loads nothing. With a null prompt the protected file is refused without any
  // question being recorded.
  EXPECT_EQ(ReadGradebook(open, protectedFile, spy.Prompt()), LoadResult::PasswordRefused);
  EXPECT_EQ(open.Teacher, "unchanged");
  EXPECT_EQ(open.Password, "");
  EXPECT_EQ(ReadGradebook(open, protectedFile, nullptr), LoadResult::PasswordRefused);

  spy.answer = true;
  ASSERT_TRUE(TryReadGradebook(open, protectedFile, spy.Prompt()));
  EXPECT_EQ(open.Password, "sécret");
  // Two questions so far, the refused one and this accepted one; the null-prompt read recorded
  // none.
  EXPECT_EQ(spy.asked.size(), 2u);
  // The password already known opens the file without asking.
  ASSERT_TRUE(TryReadGradebook(open, protectedFile, spy.Prompt()));
  EXPECT_EQ(spy.asked.size(), 2u);
  // A file without a password clears it, so the protected one asks again.
  ASSERT_TRUE(TryReadGradebook(open, plainFile, spy.Prompt()));
  EXPECT_EQ(open.Password, "");
  ASSERT_TRUE(TryReadGradebook(open, protectedFile, spy.Prompt()));
  EXPECT_EQ(spy.asked.size(), 3u);
}

TEST(GradebookFile, PasswordWithoutAFormStillOpensItsOwnFile) {
  Gradebook book;
  book.Password = "Łódź";  // stored as "?ód?"
  const std::string data = WriteGradebook(book);
  PromptSpy spy;
  // Reading into the same book, whose password is Łódź, opens the file without a prompt even
  // though the file holds only the question-mark form.
  ASSERT_TRUE(TryReadGradebook(book, data, spy.Prompt()));
  EXPECT_TRUE(spy.asked.empty());
}

// A password in the file's own set beyond Windows-1252 is asked for as typed
// and, once given, opens the file again without asking.
TEST(GradebookFile, PasswordInTheFilesSetOpensItsFile) {
  // Windows-1250 has a form for ł, so hasło is stored whole when the file is written and read in
  // that set.
  const FileCharset central = FileCharset::FromName("windows-1250").value();
  Gradebook book;
  book.Password = "hasło";
  const std::string data = WriteGradebook(book, central);
  PromptSpy spy;
  ASSERT_TRUE(TryReadGradebook(book, data, spy.Prompt(), central));
  EXPECT_TRUE(spy.asked.empty());

  Gradebook other;
  // A book without the password asks once, with the password as typed, and keeps it, so the next
  // read of the same file asks nothing.
  ASSERT_TRUE(TryReadGradebook(other, data, spy.Prompt(), central));
  EXPECT_EQ(spy.asked, std::vector<std::string>{"hasło"});
  EXPECT_EQ(other.Password, "hasło");
  ASSERT_TRUE(TryReadGradebook(other, data, spy.Prompt(), central));
  EXPECT_EQ(spy.asked.size(), 1u);
}

// The header of a version 2.0 file up to the edit-names flag, with the given
// grade-column and student-row values.
std::string Header(int32_t gradeColumn, int32_t studentRow) {
  // The header is an empty password, the version, an empty category block and empty letter tables,
  // then the two counts and a set flag: 5 + 14 + 4 + 4 + 4 + 1 = 32 bytes.
  ByteWriter writer;
  writer.WriteBytes(Bytes({0, 3, '2', '.', '0'}) + std::string(14, '\0') + Bytes({0, 0, 0, 0}));
  writer.WriteInt32(gradeColumn);
  writer.WriteInt32(studentRow);
  writer.WriteFlag(true);
  return writer.TakeBytes();
}

// The size check counts the fewest bytes a row can take, so the smallest
// real file passes it: twelve students without names or entries.
TEST(GradebookFile, NearlyBlankRowsPassTheSizeCheck) {
  for (const bool editNames : {false, true}) {
    Gradebook book;
    NewBook(book, editNames);
    // Twelve students with empty names and no entries.
    for (int s = 0; s < 12; ++s) book.AppendStudent("");
    Gradebook read;
    ASSERT_TRUE(TryReadGradebook(read, WriteGradebook(book), nullptr)) << editNames;
    EXPECT_EQ(read.StudentCount(), book.StudentCount());
  }
}

TEST(GradebookFile, ImpossibleCountsFailAtOnceAndSayWhy) {
  struct Case {
    const char* what;
    std::string data;
    ReadFailure reason;
  };
  // Each header declares counts its bytes cannot hold, values no gradebook has, or is cut short.
  // The first case is 32 header bytes plus 28 zeros, as the size check below confirms. A grade
  // column of 32766 is refused outright, while 32765 fails only for lack of data.
  const Case cases[] = {
      {"two billion students in 60 bytes", Header(1, 2000000000) + std::string(28, '\0'),
       ReadFailure::DeclaresTooMuch},
      {"a million students, too few bytes", Header(1, 1000000) + std::string(100000, '\0'),
       ReadFailure::DeclaresTooMuch},
      {"largest grade count, two students", Header(32765, 3) + std::string(1000, '\0'),
       ReadFailure::DeclaresTooMuch},
      {"grade column 0", Header(0, 1) + std::string(40, '\0'), ReadFailure::NotAGradebook},
      {"grade column 0, four students", Header(0, 5) + std::string(400, '\0'),
       ReadFailure::NotAGradebook},
      {"student row 0", Header(1, 0) + std::string(40, '\0'), ReadFailure::NotAGradebook},
      {"negative grade column", Header(-5, 1) + std::string(40, '\0'), ReadFailure::NotAGradebook},
      {"negative student row", Header(1, -2000000000) + std::string(40, '\0'),
       ReadFailure::NotAGradebook},
      {"grade column beyond a row record", Header(32766, 1) + std::string(40, '\0'),
       ReadFailure::NotAGradebook},
      {"categories beyond the data",
       Bytes({0, 3, '2', '.', '0', 0xFF, 0xFF}) + std::string(53, '\0'),
       ReadFailure::DeclaresTooMuch},
      {"letters beyond the data",
       Bytes({0, 3, '2', '.', '0'}) + std::string(14, '\0') + Bytes({0xFF, 0xFF, 1, 'A'}),
       ReadFailure::DeclaresTooMuch},
      {"cut inside the header", Header(1, 1).substr(0, 20), ReadFailure::EndsEarly},
  };
  EXPECT_EQ(cases[0].data.size(), 60u);
  for (const Case& c : cases) {
    Gradebook book;
    try {
      TryReadGradebook(book, c.data, nullptr);
      ADD_FAILURE() << c.what << ": read";
    } catch (const FileReadError& error) {
      EXPECT_EQ(error.Reason(), c.reason) << c.what;
      // The message is the same for every reason; Reason() tells the reasons apart.
      EXPECT_STREQ(error.what(), "File Read Error");
    }
    // 3 student places is a fresh Gradebook's count, so no failed read changed the book.
    EXPECT_EQ(book.PlaceCount(Axis::Students), 3) << c.what;
  }
}

TEST(GradebookFile, RowRecordsLongerOrShorterThanTheTable) {
  Gradebook book;
  NewBook(book, false);
  AddGrade(book, "G", 100, 1, 0);
  AddStudent(book, "S");
  book.SetEntry(0, 0, "85");
  const std::string data = WriteGradebook(book);
  // The row records are the last two string lists before the five short
  // fields and flags; rewrite them by hand. A cell past the table is
  // skipped; a cell the record lacks keeps the name of the student's or
  // grade's record, or stays empty.
  struct Case {
    const char* what;
    std::string rows;
    const char* gradeName;
    const char* average;
    const char* studentName;
    const char* entry;
  };
  const Case cases[] = {
      {"an extra cell, one short",
       Bytes({4, 0, 0, 4, 'N', 'a', 'm', 'e', 1, 'G', 5, 'e', 'x', 't', 'r', 'a'}) +
           Bytes({2, 0, 2, '9', '0', 1, 'S'}),
       "G", "90", "S", ""},
      {"names from the records", Bytes({1, 0, 0}) + Bytes({1, 0, 2, '9', '0'}), "G", "90", "S",
       ""},
      {"names from the row records", Bytes({3, 0, 0, 4, 'N', 'a', 'm', 'e', 1, 'H'}) + Bytes({3, 0, 0, 1, 'T', 1, '7'}),
       "H", "", "T", "7"},
      {"no cells", Bytes({0, 0}) + Bytes({0, 0}), "G", "", "S", ""},
  };
  // The eight bytes that follow the row lists, kept the same in every case.
  const std::string tail = Bytes({0, 0, 0, 0, 0, 0, 1, 0});
  // The written lists are a heading list of count, empty, Name and G (2 + 1 + 5 + 2 bytes) and a
  // student list of count, empty, S and 85 (2 + 1 + 2 + 3 bytes). rowsStart is where the first
  // list begins.
  const size_t rowsStart = data.size() - tail.size() - (2 + 1 + 5 + 2) - (2 + 1 + 2 + 3);
  for (const Case& c : cases) {
    Gradebook read;
    ASSERT_TRUE(TryReadGradebook(read, data.substr(0, rowsStart) + c.rows + tail, nullptr))
        << c.what;
    EXPECT_EQ(read.PlaceCount(Axis::Grades), 3) << c.what;
    EXPECT_EQ(read.GradeName(0), c.gradeName) << c.what;
    EXPECT_EQ(read.StudentAverageText(0), c.average) << c.what;
    EXPECT_EQ(read.StudentName(0), c.studentName) << c.what;
    EXPECT_EQ(read.EntryText(0, 0), c.entry) << c.what;
    EXPECT_EQ(read.AveragesHeading(), "Average") << c.what;
    // Entry must report a number for the cell holding 7 and blank where the cell is empty.
    double value = 0;
    EXPECT_EQ(read.Entry(0, 0, value), c.entry[0] ? EntryKind::Number : EntryKind::Blank);
  }
}

TEST(GradebookFile, SavingRefusesMoreGradesThanARowRecordHolds) {
  Gradebook book;
  book.SetPlaceCount(Axis::Grades, kMaxGradeColumn + 2);  // G = 32765 in Edit Names mode: fits
  ByteWriter writer;
  EXPECT_NO_THROW(WriteGradebook(book, writer));
  Gradebook read;
  ASSERT_TRUE(TryReadGradebook(read, writer.Bytes(), nullptr));
  // The read book's last grade column is kMaxGradeColumn, so the largest count that fits survives
  // a round trip.
  EXPECT_EQ(read.LastGradeColumn(), kMaxGradeColumn);
  // One place more no longer fits, and saving throws FileWriteError with a message that mentions
  // too many grades.
  book.SetPlaceCount(Axis::Grades, kMaxGradeColumn + 3);
  try {
    WriteGradebook(book);
    FAIL() << "saved a gradebook the format cannot hold";
  } catch (const FileWriteError& error) {
    EXPECT_NE(std::string(error.what()).find("too many grades"), std::string::npos);
  }
}

}  // namespace
