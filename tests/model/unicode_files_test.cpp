// Gradebooks in UTF-8, and the rule that tells a UTF-8 file from one of a
// single-byte set when it is opened.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "book_builder.h"
#include "category_file.h"
#include "clipboard_students.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "letter_table_file.h"
#include "text_encoding.h"
#include "text_losses.h"

namespace {

FileCharset Charset(const char* name) {
  return FileCharset::FromName(name).value();
}

// One class with names of many scripts: Latin with diacritics, Turkish
// dotless i, Greek, Cyrillic, right-to-left Hebrew and Arabic, Chinese, a
// character beyond the first plane, and an accent written as a combining mark.
const std::vector<std::string> kNames = {
    "Łukasz Dąbrowski", "Zoë Ørsted",     "Yıldız Çelik",      "François Lefèvre",
    "Νίκος Παπαδάκης",  "Дмитрий Иванов", "דוד לוי",           "محمد علي",
    "李小龙",           "Emoji 😀",        "Tomás Nova\u0301k",
};

void MakeClass(Gradebook& book) {
  NewBook(book, false);
  book.Password = "пароль";
  book.Teacher = "Ñandú Ågren";
  book.ClassName = "Ελληνικά 7β";
  book.ClassNumber = "№ 7";
  book.Categories.Add(Category{"Prüfungen", 100, false});
  book.LetterToNumber.Add("Ä", 95);
  book.NumberToLetter.Add("Ä", 90);
  Grade& grade = AddGrade(book, "Sınav 1", 100, 1, 0);
  grade.Notes = "Заметки\r\nвторая строка";
  for (size_t i = 0; i < kNames.size(); ++i) {
    AddStudent(book, kNames[i], "№" + std::to_string(i), "notes of " + kNames[i]);
    book.SetEntry(static_cast<int>(i), 0, "90 très bien, " + kNames[i]);
  }
}

std::optional<FileCharset> ReadIn(Gradebook& book, const std::string& bytes, FileCharset setting,
                                  int* prompts = nullptr) {
  FileCharset readIn;
  const PasswordPrompt accept = [prompts](const std::string&) {
    if (prompts) ++*prompts;
    return true;
  };
  if (ReadGradebook(book, bytes, accept, setting, &readIn) != LoadResult::Loaded)
    return std::nullopt;
  return readIn;
}

TEST(Utf8Gradebook, EveryScriptSurvivesSaveAndOpen) {
  Gradebook book;
  MakeClass(book);
  const FileCharset utf8 = FileCharset::Utf8();
  EXPECT_TRUE(FindTextLosses(book, utf8).empty());
  const std::string bytes = WriteGradebook(book, utf8);

  for (const char* setting : {"windows-1252", "windows-1250", "utf-8"}) {
    Gradebook back;
    const std::optional<FileCharset> readIn = ReadIn(back, bytes, Charset(setting));
    ASSERT_TRUE(readIn) << setting;
    EXPECT_TRUE(readIn->IsUtf8()) << setting;
    ASSERT_EQ(back.StudentCount(), static_cast<int>(kNames.size()));
    for (int i = 0; i < back.StudentCount(); ++i) {
      EXPECT_EQ(back.StudentName(i), kNames[i]);
      EXPECT_EQ(back.StudentAt(i)->ID, "№" + std::to_string(i));
      EXPECT_EQ(back.StudentAt(i)->Notes, "notes of " + kNames[i]);
      EXPECT_EQ(back.EntryText(i, 0), "90 très bien, " + kNames[i]);
    }
    EXPECT_EQ(back.GradeName(0), "Sınav 1");
    EXPECT_EQ(back.GradeAt(0)->Notes, "Заметки\r\nвторая строка");
    EXPECT_EQ(back.Password, "пароль");
    EXPECT_EQ(back.Teacher, "Ñandú Ågren");
    EXPECT_EQ(back.ClassName, "Ελληνικά 7β");
    EXPECT_EQ(back.Categories.Item(0).Name, "Prüfungen");
    EXPECT_EQ(back.LetterToNumber.Text(0), "Ä");
    EXPECT_EQ(WriteGradebook(back, utf8), bytes) << setting;
  }
}

TEST(Utf8Gradebook, ShortTextsAreCutAtACharacterBoundary) {
  std::string name;
  for (int i = 0; i < 200; ++i) name += "ł";  // two bytes each: byte 255 starts one
  const FileCharset utf8 = FileCharset::Utf8();
  const std::string saved = utf8.SavedForm(name, 255);
  EXPECT_EQ(saved.size(), 254u);  // 127 whole letters
  EXPECT_TRUE(IsValidUtf8(saved));

  Gradebook book;
  NewBook(book, false);
  AddStudent(book, name);
  const std::vector<TextLoss> losses = FindTextLosses(book, utf8);
  ASSERT_EQ(losses.size(), 1u);
  EXPECT_TRUE(losses[0].Cut);
  EXPECT_EQ(losses[0].KeptCharacters, 127u);
  EXPECT_NE(DescribeTextLosses(book, losses, 5).find("cut to 127 characters"), std::string::npos);

  Gradebook back;
  ASSERT_TRUE(ReadIn(back, WriteGradebook(book, utf8), FileCharset()));
  EXPECT_EQ(back.StudentName(0), saved);
}

// The rule: a file is UTF-8 when every text in it is valid UTF-8 and one at
// least goes beyond ASCII; any other file is read in the teacher's set (in
// Windows-1252 when that set is UTF-8 itself). A single-byte file is thus
// taken for UTF-8 only when every non-ASCII text of it happens to be valid
// UTF-8, which text in these sets almost never is: a letter byte of 0xC0 and
// above would have to be followed by bytes 0x80 to 0xBF, punctuation and
// symbols in these sets.
TEST(Utf8Detection, FilesOfSingleByteSetsReadAsBefore) {
  struct Case {
    const char* what;
    const char* fileSet;  // the set the file was written in
    const char* setting;  // the teacher's set at opening
    std::vector<std::string> names;
    const char* readIn;
  };
  const Case cases[] = {
      {"Polish",
       "windows-1250",
       "windows-1250",
       {"Łukasz Dąbrowski", "Żaneta Źrebiec"},
       "windows-1250"},
      {"Russian", "windows-1251", "windows-1251", {"Дмитрий Иванов", "Ёжик"}, "windows-1251"},
      {"French", "windows-1252", "windows-1252", {"François Lefèvre", "Zoë"}, "windows-1252"},
      {"ASCII alone: the setting", "windows-1252", "windows-1250", {"Ann Lee"}, "windows-1250"},
      {"ASCII alone, setting UTF-8", "windows-1252", "utf-8", {"Ann Lee"}, "utf-8"},
      {"not UTF-8 under a UTF-8 setting", "windows-1252", "utf-8", {"Zoë"}, "windows-1252"},
      // The edge the rule is chosen for: the first text beyond ASCII looks
      // like UTF-8 ("Ã©" is the UTF-8 of "é"), a later one is not, so the
      // whole file is read in its set, the first text too.
      {"UTF-8 look-alike before a text that is not",
       "windows-1252",
       "windows-1252",
       {"Ã©mile", "Zoë"},
       "windows-1252"},
      {"1250 look-alike before a text that is not",
       "windows-1250",
       "windows-1250",
       {"Ĺ‚ukasz", "Łukasz"},
       "windows-1250"},
  };
  for (const Case& c : cases) {
    Gradebook book;
    NewBook(book, false);
    for (const std::string& name : c.names) AddStudent(book, name);
    const std::string bytes = WriteGradebook(book, Charset(c.fileSet));
    Gradebook back;
    const std::optional<FileCharset> readIn = ReadIn(back, bytes, Charset(c.setting));
    ASSERT_TRUE(readIn) << c.what;
    EXPECT_EQ(readIn->Name(), c.readIn) << c.what;
    for (int i = 0; i < back.StudentCount(); ++i)
      EXPECT_EQ(back.StudentName(i), c.names[i]) << c.what;
    EXPECT_EQ(WriteGradebook(back, *readIn), bytes) << c.what;
  }
}

TEST(Utf8Detection, AFileWhoseEveryTextLooksLikeUtf8IsReadAsUtf8) {
  // The one ambiguity of the rule: "Ã©" alone in a Windows-1252 file reads
  // as the "é" it encodes.
  Gradebook book;
  NewBook(book, false);
  AddStudent(book, "Ã©mile");
  Gradebook back;
  EXPECT_TRUE(ReadIn(back, WriteGradebook(book, FileCharset()), FileCharset())->IsUtf8());
  EXPECT_EQ(back.StudentName(0), "émile");
}

TEST(Utf8Detection, AReadingAgainAsksThePasswordOnce) {
  // The password comes first and looks like UTF-8; the student's name shows
  // the file is Windows-1252 after all.
  Gradebook book;
  NewBook(book, false);
  book.Password = "Ã©";
  AddStudent(book, "Zoë");
  Gradebook back;
  int prompts = 0;
  const std::optional<FileCharset> readIn =
      ReadIn(back, WriteGradebook(book, FileCharset()), FileCharset(), &prompts);
  ASSERT_TRUE(readIn);
  EXPECT_EQ(readIn->Name(), "windows-1252");
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(back.Password, "Ã©");
  EXPECT_EQ(back.StudentName(0), "Zoë");
}

TEST(Utf8Detection, PolishFileConvertsToUtf8AndBackByteForByte) {
  Gradebook book;
  MakeClass(book);
  book.Password = "hasło";
  Gradebook polish;
  NewBook(polish, false);
  for (const char* name : {"Łukasz Dąbrowski", "Żaneta Ćwik", "Ścisła Ńowak"})
    AddStudent(polish, name);
  polish.Teacher = "Paweł Źdźbło";
  const std::string original = WriteGradebook(polish, Charset("windows-1250"));

  Gradebook read;
  ASSERT_EQ(ReadIn(read, original, Charset("windows-1250"))->Name(), "windows-1250");
  const std::string utf8 = WriteGradebook(read, FileCharset::Utf8());
  Gradebook again;
  ASSERT_TRUE(ReadIn(again, utf8, Charset("windows-1250"))->IsUtf8());
  EXPECT_EQ(WriteGradebook(again, Charset("windows-1250")), original);
}

TEST(Utf8Detection, CategoryLetterAndClipboardFilesLikewise) {
  const FileCharset western;
  const FileCharset utf8 = FileCharset::Utf8();
  CategoryList categories;
  categories.Add(Category{"Prüfungen", 100, false});
  for (const FileCharset& written : {western, utf8}) {
    CategoryList back;
    EXPECT_EQ(LoadCategoryFile(SaveCategoryFile(categories, written), back, western), written);
    EXPECT_EQ(back.Item(0).Name, "Prüfungen");

    LetterTable letters, thresholds, lettersBack, thresholdsBack;
    letters.Add("É", 95);
    thresholds.Add("É", 90);
    EXPECT_EQ(LoadLetterTables(SaveLetterTables(letters, thresholds, written), lettersBack,
                               thresholdsBack, western),
              written);
    EXPECT_EQ(lettersBack.Text(0), "É");
    EXPECT_EQ(thresholdsBack.Text(0), "É");
  }

  Gradebook book;
  MakeClass(book);
  const StudentBlock block = ReadStudentBlock(WriteStudentBlock(book, false, utf8), western);
  ASSERT_EQ(block.Students.size(), kNames.size());
  for (size_t i = 0; i < kNames.size(); ++i) EXPECT_EQ(block.Students[i].Name, kNames[i]);
  // The block of the file character set, as older copies write it.
  Gradebook polish;
  NewBook(polish, false);
  AddStudent(polish, "Łukasz");
  const FileCharset central = Charset("windows-1250");
  EXPECT_EQ(ReadStudentBlock(WriteStudentBlock(polish, false, central), central).Students[0].Name,
            "Łukasz");
}

}  // namespace
