/*
 * Tests the finding and describing of texts a gradebook would lose when saved in a single-byte
 * character set. It covers which fields are checked and in what order, the '?' each unmappable
 * character becomes, texts over 255 characters cut, letters in the letter-to-number table that
 * would become equal, and the message listing losses. Several tests save and reopen the book to
 * show that the reported saved form is what the file gives back. The default FileCharset is the
 * one that lacks the character named as not in Windows-1252.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "book_builder.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "text_encoding.h"
#include "text_losses.h"

namespace {

// Expects the name to be a known charset and takes its value.
FileCharset Charset(const char* name) {
  return FileCharset::FromName(name).value();
}

// Two students, two grades, a category and a letter table, every text
// written in Polish.
class TextLosses : public ::testing::Test {
 protected:
  // Texts outside the default set go in the first student's name, the second student's ID and
  // notes, one entry and the teacher. The grade names, grade notes, category and class name stay
  // within it.
  void SetUp() override {
    FillBook(book_, {G{}, G{}}, {{"90", "ą"}, {"B", ""}});
    book_.SetStudentName(0, "Łukasz Dąbrowski");
    book_.SetStudentName(1, "Ann");
    book_.SetGradeName(0, "Wypracowanie");
    book_.SetGradeName(1, "Test");
    book_.MutableStudentAt(1)->ID = "żółw";
    book_.MutableStudentAt(1)->Notes = "line one\nŚwietnie";
    book_.MutableGradeAt(1)->Notes = "Uwaga";
    book_.Categories.Add(MakeCategory("Zadania domowe", 100));
    book_.Teacher = "Pani Małgorzata";
    book_.ClassName = "Klasa";
  }

  Gradebook book_;
};

TEST_F(TextLosses, FindsEachFieldTheSetCannotKeepWithItsSavedForm) {
  // Losses come student fields first, then entries, then the teacher. Each character the set lacks
  // becomes one '?', and characters it has, like the ó in the ID, stay.
  const std::vector<TextLoss> losses = FindTextLosses(book_, FileCharset());
  struct Expected {
    TextField field;
    int student, grade;
    const char* text;
    const char* saved;
  };
  const Expected expected[] = {
      {TextField::StudentName, 0, -1, "Łukasz Dąbrowski", "?ukasz D?browski"},
      {TextField::StudentId, 1, -1, "żółw", "?ó?w"},
      {TextField::StudentNotes, 1, -1, "line one\nŚwietnie", "line one\n?wietnie"},
      {TextField::Entry, 0, 1, "ą", "?"},
      {TextField::Teacher, -1, -1, "Pani Małgorzata", "Pani Ma?gorzata"},
  };
  ASSERT_EQ(losses.size(), std::size(expected));
  for (size_t i = 0; i < losses.size(); ++i) {
    EXPECT_EQ(losses[i].Field, expected[i].field) << i;
    EXPECT_EQ(losses[i].Student, expected[i].student) << i;
    EXPECT_EQ(losses[i].Grade, expected[i].grade) << i;
    EXPECT_EQ(losses[i].Text, expected[i].text) << i;
    EXPECT_EQ(losses[i].Saved, expected[i].saved) << i;
    EXPECT_FALSE(losses[i].Cut) << i;
  }
  // What the finder promises is what a save and a reopening give.
  Gradebook reopened;
  // Writing with the default set and reading back must give exactly the saved forms the finder
  // reported.
  ASSERT_TRUE(TryReadGradebook(reopened, WriteGradebook(book_), nullptr));
  EXPECT_EQ(reopened.StudentName(0), "?ukasz D?browski");
  EXPECT_EQ(reopened.StudentAt(1)->Notes, "line one\n?wietnie");
  EXPECT_EQ(reopened.EntryText(0, 1), "?");
}

TEST_F(TextLosses, NothingToReportInASetThatKeepsEveryText) {
  // windows-1250 holds every text here, so nothing is reported, and writing the reopened book must
  // give the same bytes.
  EXPECT_TRUE(FindTextLosses(book_, Charset("windows-1250")).empty());
  const std::string bytes = WriteGradebook(book_, Charset("windows-1250"));
  Gradebook reopened;
  ASSERT_TRUE(TryReadGradebook(reopened, bytes, nullptr, Charset("windows-1250")));
  EXPECT_EQ(reopened.StudentName(0), "Łukasz Dąbrowski");
  EXPECT_EQ(reopened.StudentAt(1)->ID, "żółw");
  EXPECT_EQ(reopened.Teacher, "Pani Małgorzata");
  EXPECT_EQ(WriteGradebook(reopened, Charset("windows-1250")), bytes);
}

TEST_F(TextLosses, EveryKindOfFieldIsLookedAt) {
  Gradebook book;
  FillBook(book, {G{}}, {{"x"}});
  const std::string lost = "Ğ";  // not in Windows-1252
  book.SetStudentName(0, lost);
  book.SetGradeName(0, lost);
  book.SetEntry(0, 0, lost);
  book.MutableStudentAt(0)->ID = lost;
  book.MutableStudentAt(0)->Notes = lost;
  book.MutableGradeAt(0)->Notes = lost;
  book.Categories.Add(MakeCategory(lost, 100));
  book.LetterToNumber.Add(lost, 90);
  book.NumberToLetter.Add(lost, 90);
  // The chained assignment gives all four book texts the lost character.
  book.Teacher = book.ClassName = book.ClassNumber = book.Password = lost;
  std::vector<TextField> fields;
  for (const TextLoss& loss : FindTextLosses(book, FileCharset())) fields.push_back(loss.Field);
  // The expected list fixes the visiting order: password and tables first, then student and grade
  // fields and entries, then the book's own texts. windows-1254 holds the character, so nothing is
  // lost there.
  EXPECT_EQ(fields, (std::vector<TextField>{
                        TextField::Password, TextField::CategoryName, TextField::LetterToNumber,
                        TextField::NumberToLetter, TextField::StudentName, TextField::StudentId,
                        TextField::StudentNotes, TextField::GradeName, TextField::GradeNotes,
                        TextField::Entry, TextField::Teacher, TextField::ClassName,
                        TextField::ClassNumber}));
  EXPECT_TRUE(FindTextLosses(book, Charset("windows-1254")).empty());
}

// A file of a single-byte set whose texts beyond ASCII all happen to be
// valid UTF-8 reads back as UTF-8: the warning must say what each becomes,
// and the file must read back exactly so.
TEST(TextLossMisreading, TextsThatReadBackAsUtf8AreLosses) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> saved;  // "" where the name reads back as it is
  };
  const Case cases[] = {
      // "Ì€" is CC 80 in windows-1252: U+0300 when read as UTF-8.
      {{"Ì€", "Ann"}, {"\u0300", ""}},
      {{"Ã©lise", "Â£"}, {"élise", "£"}},
      // One text that is not UTF-8 in the file keeps every text as it is.
      {{"Ì€", "Zoë"}, {"", ""}},
      {{"Zoë", "Ann"}, {"", ""}},
  };
  const FileCharset western;
  for (const Case& c : cases) {
    Gradebook book;
    NewBook(book, false);
    for (const std::string& name : c.names) AddStudent(book, name);
    std::vector<std::string> expected = c.names;
    // Starts from the typed names and swaps in each reported saved form. A name not reported must
    // then read back as typed.
    for (const TextLoss& loss : FindTextLosses(book, western)) {
      ASSERT_EQ(loss.Field, TextField::StudentName) << c.names[0];
      expected[loss.Student] = loss.Saved;
    }
    Gradebook again;
    ASSERT_EQ(
        ReadGradebook(
            again, WriteGradebook(book, western), [](const std::string&) { return true; }, western),
        LoadResult::Loaded);
    // Both the finder's forecast and the reopened file must equal the case's expected name.
    for (size_t i = 0; i < c.names.size(); ++i) {
      const std::string& foretold = c.saved[i].empty() ? c.names[i] : c.saved[i];
      EXPECT_EQ(expected[i], foretold) << c.names[0];
      EXPECT_EQ(again.StudentName(static_cast<int>(i)), foretold) << c.names[0];
    }
  }
}

// The 300-character name is reported as cut to its first 255. Notes of the same length and a class
// name of exactly 255 are not reported.
TEST_F(TextLosses, ShortTextsOverTheLimitAreReportedAndNotesAreNot) {
  const std::string longName(300, 'x');
  book_.SetStudentName(1, longName);
  book_.MutableStudentAt(1)->Notes = longName;
  std::string exactlyFull(255, 'y');
  book_.ClassName = exactlyFull;
  const std::vector<TextLoss> losses = FindTextLosses(book_, Charset("windows-1250"));
  ASSERT_EQ(losses.size(), 1u);
  EXPECT_EQ(losses[0].Field, TextField::StudentName);
  EXPECT_EQ(losses[0].Student, 1);
  EXPECT_TRUE(losses[0].Cut);
  EXPECT_EQ(losses[0].Saved, std::string(255, 'x'));
}

// A full text that loses a character is not cut; the list shows 60
// characters of a text and says "more" only when more are left.
TEST(TextLossList, AFullTextLosingACharacterShowsItsQuestionMark) {
  Gradebook book;
  NewBook(book, false);
  const std::string x60(60, 'x');
  // A 255-character text losing its last character is reported with its '?' and not as cut. The
  // description shortens a text over 60 characters to 60 plus an ellipsis, while the 60-character
  // class number is shown whole.
  book.Teacher = std::string(254, 'x') + "ł";  // 255 characters
  book.ClassNumber = std::string(59, 'y') + "ł";
  const std::vector<TextLoss> losses = FindTextLosses(book, FileCharset());
  ASSERT_EQ(losses.size(), 2u);
  EXPECT_FALSE(losses[0].Cut);
  EXPECT_EQ(losses[0].Saved, std::string(254, 'x') + "?");
  EXPECT_EQ(DescribeTextLosses(book, losses, 2),
            "the teacher: \u201c" + x60 + "\u2026\u201d will read \u201c" + x60 +
                "\u2026\u201d\n"
                "the class number: \u201c" +
                std::string(59, 'y') + "ł\u201d will read \u201c" + std::string(59, 'y') +
                "?\u201d\n");
}

// A clash is the first pair of letter-to-number entries that would save as the same text. Two lost
// letters, or a literal '?' and a lost letter, both become '?'. The result gives both indices, the
// first one's typed text and the shared saved form.
TEST_F(TextLosses, LettersThatWouldBecomeOneAreAClash) {
  struct Case {
    std::vector<std::string> letters;
    const char* charset;
    std::optional<std::pair<int, int>> clash;
  };
  const Case cases[] = {
      {{"A", "Ł", "Ś"}, "windows-1252", std::pair{1, 2}},
      {{"A", "Ł", "Ś"}, "windows-1250", std::nullopt},
      {{"?", "B", "Ł"}, "windows-1252", std::pair{0, 2}},
      // One letter lost alone keeps its number; "a" and "A" were one already.
      {{"Ł", "B"}, "windows-1252", std::nullopt},
      {{"a", "A"}, "windows-1252", std::nullopt},
      {{"ı", "I"}, "windows-1252", std::nullopt},
  };
  for (const Case& c : cases) {
    book_.LetterToNumber.Clear();
    for (const std::string& letter : c.letters) book_.LetterToNumber.Add(letter, 80);
    const std::optional<LetterClash> clash = FindLetterClash(book_, Charset(c.charset));
    ASSERT_EQ(clash.has_value(), c.clash.has_value()) << c.letters[1] << " " << c.charset;
    if (!clash) continue;
    EXPECT_EQ(clash->First, c.clash->first);
    EXPECT_EQ(clash->Second, c.clash->second);
    EXPECT_EQ(clash->FirstText, c.letters[c.clash->first]);
    EXPECT_EQ(clash->Saved, "?");
  }
}

TEST_F(TextLosses, DescriptionNamesThePlaceTheTextAndItsSavedForm) {
  book_.Password = "hasło";
  const std::vector<TextLoss> losses = FindTextLosses(book_, FileCharset());
  // At most the given count of losses is listed, followed by "and N more": six losses, three
  // shown. The password is named without its text. A student whose lost text is the name itself is
  // named by number, elsewhere by the typed name.
  EXPECT_EQ(DescribeTextLosses(book_, losses, 3),
            "the password cannot be kept as typed and will change\n"
            "the name of student 1: \u201cŁukasz Dąbrowski\u201d will read \u201c?ukasz "
            "D?browski\u201d\n"
            "the ID of Ann: \u201cżółw\u201d will read \u201c?ó?w\u201d\n"
            "and 3 more\n");
  const std::string all = DescribeTextLosses(book_, losses, 10);
  EXPECT_EQ(all.find("hasło"), std::string::npos) << "a password is never shown";
  // A line break in notes is shown as a space in the description.
  EXPECT_NE(all.find("the notes of Ann: \u201cline one \u015awietnie\u201d"), std::string::npos)
      << all;
  EXPECT_NE(all.find("the entry of Łukasz Dąbrowski for Test: \u201cą\u201d"), std::string::npos)
      << all;
  // The patterns go through the caller's translation.
  const std::string shouted =
      DescribeTextPlace(book_, losses[1], [](const char*) { return std::string("STUDENT %1 %2"); });
  EXPECT_EQ(shouted, "STUDENT 1 %2");
}

}  // namespace
