/*
 * Tests the byte-level pieces that gradebook files are built from. These cover converting text
 * between UTF-8 and the single-byte character sets a file may use, length-prefixed short and long
 * strings, string lists, student and grade records, and the letter-table, category and student
 * blocks. Writers fill a ByteWriter, and a ByteReader over the same character set reads those
 * bytes back, so most tests write, compare the exact bytes, then read again. Data that ends too
 * early must raise FileReadError. The block loaders must then leave the tables they were given
 * unchanged, while the student block keeps the whole records read before the cut.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "byte_stream.h"
#include "category_file.h"
#include "clipboard_students.h"
#include "file_fixtures.h"
#include "gradebook.h"
#include "letter_table_file.h"
#include "records_io.h"
#include "stream_blocks.h"
#include "text_encoding.h"

using namespace std::string_literals;

namespace {

using fixtures::Bytes;

// Looks a character set up by name and throws if the name is unknown. A misspelled name in a case
// then fails the test and names itself, instead of dereferencing an empty optional.
FileCharset Charset(const char* name) {
  const std::optional<FileCharset> charset = FileCharset::FromName(name);
  if (!charset) throw std::runtime_error(std::string("no character set ") + name);
  return *charset;
}

TEST(TextEncoding, ConvertsBetweenUtf8AndEachOfferedSet) {
  struct Case {
    const char* charset;
    std::string utf8;
    std::string file;
  };
  const Case cases[] = {
      {"windows-1252", "plain", "plain"},
      {"windows-1252", "Zoë Müller", "Zo\xEB M\xFCller"},
      {"windows-1252", "€ – “quoted” …", "\x80 \x96 \x93quoted\x94 \x85"},
      {"windows-1252", "Œuvre ™ ÿ",
       "\x8C"
       "uvre \x99 \xFF"},
      // Bytes a set leaves undefined survive as the characters of their number.
      {"windows-1252", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"},
      {"windows-1250", "Łukasz Dąbrowski",
       "\xA3ukasz D\xB9"
       "browski"},
      {"windows-1250", "Žofie Šťastná",
       "\x8Eofie \x8A\x9D"
       "astn\xE1"},
      {"windows-1251", "Ольга", "\xCE\xEB\xFC\xE3\xE0"},
      {"windows-1253", "Ωμέγα", "\xD9\xEC\xDD\xE3\xE1"},
      {"windows-1253", "\xC2\xAA", "\xAA"},  // undefined in Greek
      {"windows-1254", "Yıldız Şahin",
       "Y\xFDld\xFDz \xDE"
       "ahin"},
      {"windows-1257", "Jūratė", "J\xFBrat\xEB"},
  };
  // Each case is checked in both directions and with CanKeep. A character that one direction maps
  // and the other does not fails with its set and text in the message.
  for (const Case& c : cases) {
    const FileCharset charset = Charset(c.charset);
    EXPECT_EQ(charset.Encode(c.utf8), c.file) << c.charset << " " << c.utf8;
    EXPECT_EQ(charset.Decode(c.file), c.utf8) << c.charset << " " << c.utf8;
    EXPECT_TRUE(charset.CanKeep(c.utf8)) << c.charset << " " << c.utf8;
  }
}

// For a single-byte set, decoding any byte and encoding it again must give that byte back,
// including the bytes the set leaves undefined. This runs over every set FileCharset::Offered
// lists, and also checks that FromName accepts the name each set is offered under.
TEST(TextEncoding, EveryByteOfEverySetSurvivesAReadAndAWrite) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  for (const OfferedCharset& offered : FileCharset::Offered()) {
    const FileCharset charset = Charset(offered.Name);
    EXPECT_EQ(charset.Name(), offered.Name);
    if (charset.IsUtf8()) continue;  // its files hold UTF-8 text only
    EXPECT_EQ(charset.Encode(charset.Decode(everyByte)), everyByte) << offered.Name;
  }
}

TEST(TextEncoding, CharactersWithoutAFormBecomeQuestionMarks) {
  // A default-constructed FileCharset is Windows-1252, which has no form for Ł, Chinese characters
  // or emoji. Each of those becomes a single question mark, the emoji too, although it takes four
  // bytes in UTF-8.
  const FileCharset western;
  EXPECT_EQ(western.Name(), "windows-1252");
  EXPECT_EQ(western.Encode("Łukasz 李 😀"), "?ukasz ? ?");
  EXPECT_FALSE(western.CanKeep("Łukasz"));
  EXPECT_TRUE(western.CanKeep("What? ?"));  // a question mark typed is kept
  // A C1 control other than the five undefined bytes has no form either.
  EXPECT_EQ(western.Encode("a\xC2\x80z"), "a?z");
  // Each byte that is not valid UTF-8 counts as one unknown character.
  EXPECT_EQ(western.Encode("a\xFF\xC3z\xE2\x82"), "a??z??");
  EXPECT_EQ(western.Encode("a\xC3\xC3z"), "a??z");  // a lead byte cut short by another
  EXPECT_FALSE(western.CanKeep("a\xFFz"));
  // SavedForm gives the text as it would come back after a save and a read, still in UTF-8.
  // Windows-1250 keeps Ł, ó and ź but not the dotless ı, and Windows-1254 does the reverse.
  EXPECT_EQ(western.SavedForm("Łódź"), "?ód?");
  EXPECT_EQ(Charset("windows-1250").SavedForm("Łódź Yıldız"), "Łódź Y?ld?z");
  EXPECT_EQ(Charset("windows-1254").SavedForm("Łódź Yıldız"), "?ód? Yıldız");
}

TEST(TextEncoding, NamesAreFoundWhateverTheirSpelling) {
  // Lookup ignores case and also accepts cp in place of windows-. UTF-8 may be written without its
  // hyphen, and the unknown names below, the empty one and a bare cp included, give an empty
  // optional.
  for (const char* name : {"windows-1250", "WINDOWS-1250", "cp1250", "CP1250"})
    EXPECT_EQ(FileCharset::FromName(name), Charset("windows-1250")) << name;
  for (const char* name : {"utf-8", "UTF-8", "utf8"})
    EXPECT_EQ(FileCharset::FromName(name), FileCharset::Utf8()) << name;
  for (const char* name : {"", "utf-16", "windows-1255", "latin1", "cp"})
    EXPECT_FALSE(FileCharset::FromName(name)) << name;
  EXPECT_EQ(FileCharset(), Charset(FileCharset::kDefaultName));
}

TEST(TextEncoding, ShortStringsAreWrittenAndReadInTheGivenSet) {
  const FileCharset central = Charset("windows-1250");
  // Writer and reader take the same set. The short string gets a one-byte length and the long
  // string a four-byte little-endian length, both counting bytes in the file's set, so Dąb is 3
  // bytes and Łąka 4 even though each takes more in UTF-8.
  ByteWriter writer(central);
  WriteShortString(writer, "Dąb");
  WriteLongString(writer, "Łąka");
  EXPECT_EQ(writer.Bytes(),
            "\x03"
            "D\xB9"
            "b\x04\0\0\0\xA3\xB9ka"s);
  ByteReader reader(writer.Bytes(), central);
  EXPECT_EQ(ReadShortString(reader), "Dąb");
  EXPECT_EQ(ReadLongString(reader), "Łąka");
}

TEST(ShortString, CutsAtTwoHundredFiftyFiveCharacters) {
  // Both texts hold 300 characters: plain ASCII of 300 bytes, and 300 two-byte characters, 600
  // bytes of UTF-8. Both cut to 255 characters, and one length byte plus 255 single-byte
  // characters gives the 256 checked below.
  const std::string ascii(300, 'x');
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += "é";  // two bytes a character in UTF-8
  for (const std::string& text : {ascii, accented}) {
    ByteWriter writer;
    WriteShortString(writer, text);
    ASSERT_EQ(writer.Bytes().size(), 256u);
    EXPECT_EQ(static_cast<unsigned char>(writer.Bytes()[0]), 255);
    ByteReader reader(writer.Bytes());
    const std::string back = ReadShortString(reader);
    // text.size() * 255 / 300 is the UTF-8 length of the first 255 characters: 300 * 255 / 300 =
    // 255 bytes for ASCII, and 600 * 255 / 300 = 510 bytes for the accented text. The cut never
    // splits a character.
    EXPECT_EQ(back, text.substr(0, text.size() * 255 / 300));
  }
  // SavedForm with a limit also cuts by characters: 255 accented characters are 510 bytes of
  // UTF-8.
  EXPECT_EQ(FileCharset().SavedForm(accented, 255).size(), 510u);
}

TEST(ShortString, EmptyIsOneZeroByte) {
  ByteWriter writer;
  WriteShortString(writer, "");
  // Needs the s suffix, because a plain literal would stop at its zero byte and compare as an
  // empty string.
  EXPECT_EQ(writer.Bytes(), "\0"s);
}

TEST(LongString, KeepsAnyLengthAndLineBreaks) {
  // 70,000 plain bytes are more than a 16-bit length can count, and both the CR LF and the bare LF
  // must come back unchanged.
  const std::string notes = std::string(70000, 'n') + "\r\nlast line\nü";
  ByteWriter writer;
  WriteLongString(writer, notes);
  EXPECT_EQ(writer.Bytes().size(), 4 + notes.size() - 1);  // ü is one byte in the file
  ByteReader reader(writer.Bytes());
  EXPECT_EQ(ReadLongString(reader), notes);
  // AtEnd confirms that the reader took the four length bytes and the body and nothing more.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(StreamBlocks, ShortDataIsAReadError) {
  struct Case {
    const char* what;
    std::string data;
    void (*read)(ByteReader&);
  };
  // Each case hands the reader fewer bytes than the read needs. They are a length of 5 with three
  // bytes after it, a long length of -1 (four 0xFF bytes), a long length of 10 with one byte, and
  // one of 0x7FFFFFFF. The rest are a list count of 32767 with three bytes after it, eleven bytes
  // for ReadReserved and seven for ReadReal.
  const Case cases[] = {
      {"no length byte", "", [](ByteReader& r) { ReadShortString(r); }},
      {"short text",
       "\x05"
       "abc",
       [](ByteReader& r) { ReadShortString(r); }},
      {"negative long length", Bytes({0xFF, 0xFF, 0xFF, 0xFF}),
       [](ByteReader& r) { ReadLongString(r); }},
      {"long length past the end", Bytes({10, 0, 0, 0, 'a'}),
       [](ByteReader& r) { ReadLongString(r); }},
      {"huge long length", Bytes({0xFF, 0xFF, 0xFF, 0x7F}),
       [](ByteReader& r) { ReadLongString(r); }},
      {"one byte of a list count", "\x01",
       [](ByteReader& r) {
         std::vector<std::string> list;
         ReadStringList(r, list);
       }},
      {"list count beyond the data", Bytes({0xFF, 0x7F, 0, 0, 0}),
       [](ByteReader& r) {
         std::vector<std::string> list;
         ReadStringList(r, list);
       }},
      {"short trailer", std::string(11, '\0'), [](ByteReader& r) { ReadReserved(r); }},
      {"short real", std::string(7, '\0'), [](ByteReader& r) { r.ReadReal(); }},
  };
  for (const Case& c : cases) {
    ByteReader reader(c.data);
    // Every case must throw FileReadError rather than return partial data.
    EXPECT_THROW(c.read(reader), FileReadError) << c.what;
  }
}

TEST(StringList, CountOfZeroOrLessIsEmpty) {
  // List counts are two-byte little-endian signed values. 0, -1 (FF FF) and -32768 (00 80) all
  // give an empty list with both count bytes consumed, and whatever the list held before is
  // cleared.
  for (const std::string& data : {Bytes({0, 0}), Bytes({0xFF, 0xFF}), Bytes({0x00, 0x80})}) {
    std::vector<std::string> list = {"left over"};
    ByteReader reader(data);
    ReadStringList(reader, list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(reader.AtEnd());
  }
  std::vector<std::string> list = {"a", "", "ç"};
  ByteWriter writer;
  WriteStringList(writer, list);
  // The written list is count 3 followed by each entry as a short string. The empty entry is just
  // its zero length byte, and ç is the single byte 0xE7 in the default set.
  EXPECT_EQ(writer.Bytes(), Bytes({3, 0, 1, 'a', 0, 1, 0xE7}));
  std::vector<std::string> back;
  ByteReader reader(writer.Bytes());
  ReadStringList(reader, back);
  EXPECT_EQ(back, list);
}

TEST(Records, StudentAndGradeKeepTheirStoredFields) {
  Student student;
  student.Name = "Ann";
  student.ID = "42";
  student.Notes = "x\r\ny";
  student.UserOrder = -7;
  student.Average = 91.25;
  student.AverageValid = true;
  ByteWriter writer;
  WriteStudentWithAverage(writer, student);
  // Only the string bodies vary in size: Ann, 42 and x\r\ny add 3, 2 and 4 bytes to
  // kMinStudentWithAverageSize.
  EXPECT_EQ(writer.Bytes().size(), kMinStudentWithAverageSize + 3 + 2 + 4);

  Grade grade;
  grade.Weight = 2.5;
  grade.Points = 40;
  grade.CategoryIndex = 3;
  grade.ExtraCredit = true;
  grade.Curve = true;
  grade.CurveAmount = -1.5;
  grade.UserOrder = 9;
  grade.Notes = "n";
  grade.Name = "Lab";
  // Set to true only so that the read below can show it comes back false.
  grade.OmitClassAverage = true;
  WriteGrade(writer, grade);

  ByteReader reader(writer.Bytes());
  Student s;
  ReadStudentWithAverage(reader, s);
  EXPECT_EQ(s.Name, "Ann");
  EXPECT_EQ(s.ID, "42");
  EXPECT_EQ(s.Notes, "x\r\ny");
  EXPECT_EQ(s.UserOrder, -7);
  EXPECT_TRUE(s.AverageValid);
  EXPECT_EQ(s.Average, 91.25);
  Grade g;
  ReadGrade(reader, g);
  EXPECT_EQ(g.Weight, 2.5);
  EXPECT_EQ(g.Points, 40);
  EXPECT_EQ(g.CategoryIndex, 3);
  EXPECT_TRUE(g.ExtraCredit);
  EXPECT_TRUE(g.Curve);
  EXPECT_EQ(g.CurveAmount, -1.5);
  EXPECT_EQ(g.UserOrder, 9);
  EXPECT_EQ(g.Notes, "n");
  EXPECT_EQ(g.Name, "Lab");
  EXPECT_FALSE(g.OmitClassAverage);  // not part of the record
  // Both records read back in order with no bytes left over, so the write and read sides agree on
  // every field's size.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(LetterTableFile, KeepsOrderAndThreeSignificantDigits) {
  LetterTable letters, thresholds;
  // Entries are added out of value order and one has empty text; the file keeps the order given.
  letters.Add("C", 75);
  letters.Add("A", 89.95);
  letters.Add("", 1234);
  thresholds.Add("B", 80);
  const std::string data = SaveLetterTables(letters, thresholds);
  // Each table is a two-byte count, then each entry's text and value as short strings. Values are
  // written with three significant digits, so 75 stays 75, 89.95 rounds to 90 and 1234 becomes
  // 1.23E3, which reads back as 1230.
  EXPECT_EQ(data, Bytes({3,   0,   1,   'C', 2,   '7', '5', 1, 'A', 2,   '9', '0', 0,  6,
                         '1', '.', '2', '3', 'E', '3', 1,   0, 1,   'B', 2,   '8', '0'}));
  LetterTable readLetters, readThresholds;
  // The entry added beforehand is replaced rather than added to, so three entries come back, not
  // four.
  readLetters.Add("old", 1);
  LoadLetterTables(data, readLetters, readThresholds);
  ASSERT_EQ(readLetters.Count(), 3);
  EXPECT_EQ(readLetters.Text(0), "C");
  EXPECT_EQ(readLetters.Text(1), "A");
  EXPECT_EQ(readLetters.ValueAt(1), 90);
  EXPECT_EQ(readLetters.ValueAt(2), 1230);
  EXPECT_EQ(readThresholds.Count(), 1);
}

TEST(LetterTableFile, FileCutShortChangesNeitherTable) {
  LetterTable letters, thresholds;
  letters.Add("A", 95);
  thresholds.Add("A", 90);
  thresholds.Add("F", 0);
  const std::string data = SaveLetterTables(letters, thresholds);
  // Every prefix, from empty to one byte short, must throw and leave each table with the single
  // entry it held. A failed load changes neither table.
  for (size_t size = 0; size < data.size(); ++size) {
    LetterTable readLetters, readThresholds;
    readLetters.Add("kept", 1);
    readThresholds.Add("kept too", 2);
    EXPECT_THROW(LoadLetterTables(data.substr(0, size), readLetters, readThresholds), FileReadError)
        << size;
    EXPECT_EQ(readLetters.Text(0), "kept");
    EXPECT_EQ(readThresholds.Text(0), "kept too");
  }
  // The count is unsigned: 65535 entries cannot hide in a few bytes.
  LetterTable a, b;
  EXPECT_THROW(LoadLetterTables(Bytes({0xFF, 0xFF, 1, 'A', 1, '9'}), a, b), FileReadError);
}

TEST(CategoryFile, RoundTripsAndRefusesShortData) {
  CategoryList categories;
  categories.Add(Category{"Tests", 55.5, false});
  categories.Add(Category{"Über", 44.5, true});
  const std::string data = SaveCategoryFile(categories);
  // The size adds two count bytes, the fixed part of each record, and the names (Tests is 5 bytes,
  // Über 4 in the default set). It then adds a 12-byte trailer, which matches the 14 zero bytes of
  // an empty list below.
  EXPECT_EQ(data.size(), 2 + 2 * kMinCategoryRecordSize + 5 + 4 + 12);

  CategoryList read;
  read.Add(Category{"old", 1, false});
  // Loading replaces the list: the old entry is gone and exactly two come back.
  LoadCategoryFile(data, read);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Item(1).Name, "Über");
  EXPECT_EQ(read.Item(1).Percent, 44.5);
  EXPECT_TRUE(read.Item(1).DropLowest);

  // As with the letter tables, every cut must throw and leave the list exactly as it was.
  for (size_t size = 0; size < data.size(); ++size) {
    CategoryList kept;
    kept.Add(Category{"kept", 100, false});
    EXPECT_THROW(LoadCategoryFile(data.substr(0, size), kept), FileReadError) << size;
    ASSERT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept.Item(0).Name, "kept");
  }
  CategoryList empty;
  EXPECT_EQ(SaveCategoryFile(empty), std::string(14, '\0'));
}

TEST(StudentBlock, CarriesNamesFromTheTableAndAverages) {
  Gradebook book;
  // NewBook with true starts the book in Edit Names mode. The block's two-byte count for these two
  // students is 3, as the first two bytes show.
  NewBook(book, true);
  book.AppendStudent("Ann");
  book.AppendStudent("Bea").AverageValid = true;
  book.MutableStudentAt(1)->Average = 87.456;
  const std::string block = WriteStudentBlock(book);
  EXPECT_EQ(block.substr(0, 2), Bytes({3, 0}));

  // Bytes after the block are ignored and do not count as a short read.
  const StudentBlock read = ReadStudentBlock(block + "ignored trailing bytes");
  EXPECT_FALSE(read.CutShort);
  const std::vector<Student>& students = read.Students;
  ASSERT_EQ(students.size(), 2u);
  EXPECT_EQ(students[0].Name, "Ann");
  EXPECT_FALSE(students[0].AverageValid);
  EXPECT_EQ(students[1].Name, "Bea");
  EXPECT_EQ(students[1].Average, 87.456);

  // Cut anywhere: the whole records before the cut are kept.
  const size_t firstEnd = 2 + 1 + 3 + 1 + 4 + 4 + 12 + 1 + 8;
  // firstEnd = 2 + 1 + 3 + 1 + 4 + 4 + 12 + 1 + 8 = 36 is where Ann's record ends. A cut before it
  // keeps no student, a cut at or after it keeps Ann, and every cut sets CutShort.
  for (size_t size = 0; size < block.size(); ++size) {
    const StudentBlock cut = ReadStudentBlock(block.substr(0, size));
    EXPECT_TRUE(cut.CutShort) << size;
    EXPECT_EQ(cut.Students.size(), size < firstEnd ? 0u : 1u) << size;
  }
  // A count of 32767 with only two bytes after it reads as cut short with no students, and a count
  // of 1 with nothing after it gives no students.
  const StudentBlock claimsMore = ReadStudentBlock(Bytes({0xFF, 0x7F, 0, 0}));
  EXPECT_TRUE(claimsMore.CutShort);
  EXPECT_TRUE(claimsMore.Students.empty());
  EXPECT_TRUE(ReadStudentBlock(Bytes({1, 0})).Students.empty());
  EXPECT_FALSE(ReadStudentBlock(Bytes({0x00, 0x80})).CutShort);  // a negative count: none
}

}  // namespace
