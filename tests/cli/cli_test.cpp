/*
 * Runs the command-line tool in-process through RunQuillmarkCli and checks its exit status,
 * standard output and standard error for each command: show, check, export, convert, protect,
 * chart, report, recover, the imports and help. The QuillmarkCli fixture gives every test a fresh
 * temporary folder and writes gradebooks into it with the library's own writer. Each run gets new
 * string streams plus the fixture's settings, character set and heading fields, so a test can set
 * those fields between runs to act as the program's kept settings. One test runs the built binary
 * to see real process exit codes. QuillmarkCliRecover points the recovery folder at a subfolder
 * for the recover command.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include "averages.h"
#include "cli.h"
#include "encrypted_file.h"
#include "file_fixtures.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "printable_text.h"
#include "recovery_copy.h"
#include "recovery_folder.h"
#include "text_encoding.h"

namespace {

// What one call of the tool gave back: its status and everything it wrote to each stream, so a
// test can check all three after the run.
struct RunResult {
  ExitStatus status;
  std::string out;
  std::string err;
};

// Base fixture: each test gets its own folder under /tmp and its own settings, character set and
// heading fields, which start default-constructed and are read by every Run.
class QuillmarkCli : public testing::Test {
 protected:
  // mkdtemp replaces the six X characters in place and creates a folder with a unique name; on
  // failure it returns null and the ASSERT ends the test before any file is written.
  void SetUp() override {
    char pattern[] = "/tmp/quillmark-cli-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  // Removes the whole test folder, subfolders included; the path is put in single quotes so the
  // shell takes it as one word even with spaces.
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }

  // Each run gets new streams, so output from an earlier run never leaks into a later result;
  // input is what the tool reads as standard input, for --password-stdin and protect.
  RunResult Run(std::vector<std::string> arguments, const std::string& input = "") {
    std::ostringstream out, err;
    std::istringstream in(input);
    // settings_, charset_ and the headings are handed over at the call, so a field changed between
    // two runs changes what the next run sees, as the omit-zeros and heading tests rely on.
    CliEnvironment environment{out, err, in, settings_, charset_, idHeading_, averageHeading_};
    const ExitStatus status = RunQuillmarkCli(arguments, environment);
    return {status, out.str(), err.str()};
  }

  // Writes the gradebook as the program saves it: averages current.
  std::string Write(const std::string& name, Gradebook& book) {
    // The file keeps the averages as text; without this the saved average fields would be whatever
    // the book held, which is how the letters test below gets a stale average into its file.
    RefreshAverages(book);
    const std::string path = folder_ + "/" + name;
    SaveFileAtomically(path, WriteGradebook(book));
    return path;
  }
  // Writes the given bytes as they are under the test folder and returns the full path; used for
  // cut, damaged or hand-built files that Write cannot produce.
  std::string WriteBytes(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + "/" + name;
    SaveFileAtomically(path, bytes);
    return path;
  }

  // One curved quiz of 10 points, two students; the second name holds a tab
  // and a line break.
  static void MakeSmallGradebook(Gradebook& book) {
    NewBook(book, true);
    Grade& quiz = AddGrade(book, "Quiz", 10, 1, 0);
    // The curve adds one point to each entry: Ann's "8 late" shows as 9 late, 90 percent, and
    // Bob's 6 as 7, 70 percent, so the class average is 80; many expectations below rest on these
    // numbers.
    quiz.Curve = true;
    quiz.CurveAmount = 1;
    AddStudent(book, "Ann");
    // When printed, the tab, the carriage return and the line feed each become one space, so this
    // name shows as "Bob the  Builder" with two spaces.
    AddStudent(book, "Bob\tthe\r\nBuilder");
    book.SetEntry(0, 0, "8 late");
    book.SetEntry(1, 0, "6");
  }

  // Every path a test writes lies under this folder, so TearDown removes all of it at once.
  std::string folder_;
  // Passed to each Run as the program's kept settings; the omit-zeros test sets OmitZeros here.
  ModelSettings settings_;
  // Used to read files when no --charset is given, as the charset test shows by setting it to
  // Windows-1250.
  FileCharset charset_;
  // Empty unless a test sets it; with both headings empty the export heads its columns "ID" and
  // "Average".
  std::string idHeading_;
  std::string averageHeading_;
};

// The export's headings: the program's kept ones unless the command line
// names others; "ID" and "Average" where neither does.
TEST_F(QuillmarkCli, ExportHeadingsFollowTheProgramsSettings) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("small.gbd", book);
  const std::string csv = folder_ + "/grades.csv";
  // Runs export into the same CSV each time and returns just its first line, cut at the first CR
  // or LF, which holds the column headings.
  const auto header = [&](std::vector<std::string> options) {
    std::vector<std::string> arguments{"export", path, "-o", csv};
    arguments.insert(arguments.end(), options.begin(), options.end());
    EXPECT_EQ(Run(arguments).status, ExitStatus::Success);
    const std::string bytes = ReadFileBytes(csv);
    // find_first_of gives npos when the file has no line break, and substr then returns the whole
    // file.
    return bytes.substr(0, bytes.find_first_of("\r\n"));
  };
  const std::string plain = header({});
  EXPECT_NE(plain.find("ID"), std::string::npos) << plain;
  EXPECT_NE(plain.find("Average"), std::string::npos) << plain;
  // Set as the kept settings: the next export must use both and no longer contain "Average".
  idHeading_ = "Student number";
  averageHeading_ = "Final";
  const std::string kept = header({});
  EXPECT_NE(kept.find("Student number"), std::string::npos) << kept;
  EXPECT_NE(kept.find("Final"), std::string::npos) << kept;
  EXPECT_EQ(kept.find("Average"), std::string::npos) << kept;
  // --id-heading replaces only the ID heading; the kept "Final" still heads the averages.
  const std::string given = header({"--id-heading", "Matrikel"});
  EXPECT_NE(given.find("Matrikel"), std::string::npos) << given;
  EXPECT_NE(given.find("Final"), std::string::npos) << given;
}

TEST_F(QuillmarkCli, ShowPrintsTheTableAsTheGridShowsIt) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("small.gbd", book);
  const RunResult run = Run({"show", path});
  EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
  // Expected table: the heading rows, then one row per student with the average first; Ann's 9 of
  // 10 gives 90, Bob's 7 gives 70, and the class average is their mean, 80.
  EXPECT_EQ(run.out,
            "Average\t\t80\n"  // one grade: no mean of class averages
            "80\tName\tQuiz\n"
            "90\tAnn\t9 late\n"
            "70\tBob the  Builder\t7\n");
  // A successful show writes nothing to standard error.
  EXPECT_EQ(run.err, "");
}

// A file's texts cannot steer the terminal: ESC sequences, backspace, NUL and
// the C1 controls are printed as their codes by show and check alike.
TEST_F(QuillmarkCli, ShowAndCheckPrintControlCharactersAsCodes) {
  Gradebook book;
  NewBook(book, true);
  // The heading holds a raw ESC sequence that must reach the output only as the text \x1b.
  AddGrade(book, "Quiz\x1b[2J", 10, 1, 0);
  // U+009D: the byte 0x9D, which Windows-1252 leaves undefined, read from a file.
  AddStudent(book, std::string("Ann\bX\0Y\xc2\x9d"
                               "1m",
                               11));
  // An ESC sequence ended by BEL in an entry; both control bytes must appear as codes with the
  // printable part kept between them.
  book.SetEntry(0, 0, "lost\x1b]0;t\x07");
  const std::string path = Write("controls.gbd", book);
  const std::string name = "Ann\\x08X\\x00Y\\u009d1m";
  for (const char* command : {"show", "check"}) {
    SCOPED_TRACE(command);
    const RunResult run = Run({command, path});
    // Every output byte must be a tab, a line feed or at least 0x20; bytes above 0x7F pass this
    // check, so the C1 character is checked separately on the next assertion.
    for (const char c : run.out)
      EXPECT_TRUE(c == '\t' || c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    EXPECT_EQ(run.out.find("\xc2\x9d"), std::string::npos);
    EXPECT_NE(run.out.find(name), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Quiz\\x1b[2J"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("lost\\x1b]0;t\\x07"), std::string::npos) << run.out;
  }
}

// The bytes around a code are kept as they are: other characters beyond
// ASCII (0xC2 starts some that print), and a 0xC2 that ends the text.
TEST(PrintableField, KeepsWhatPrintsAroundTheCodes) {
  const struct {
    std::string Text;
    std::string Printed;
  } cases[] = {
      {"plain words", "plain words"},
      {"a\tb\nc\rd", "a b c d"},
      {"\x7f\x01x", "\\x7f\\x01x"},
      {"no\xc2\xa0"
       "break \xc3\xa9t\xc3\xa9",
       "no\xc2\xa0"
       "break \xc3\xa9t\xc3\xa9"},
      {"x\xc2\x9b"
       "2J",
       "x\\u009b2J"},
      {"ends\xc2", "ends\xc2"},
  };
  // The input is printed with a failure, so a broken case shows which text it was.
  for (const auto& c : cases) EXPECT_EQ(PrintableField(c.Text), c.Printed) << c.Text;
}

TEST_F(QuillmarkCli, ShowRecomputesAveragesWithLettersWhenTheFileSaysSo) {
  Gradebook book;
  MakeSmallGradebook(book);
  book.ShowLetters = true;
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("B", 80);
  book.NumberToLetter.Add("C", 70);
  // Puts a wrong average text on Ann; the file is then written without RefreshAverages, so "stale"
  // reaches the file and only a recomputation by show removes it.
  SetStudentAverageText(book, 0, "stale");
  ByteWriter writer;  // saved without recomputing: the tool must do it
  WriteGradebook(book, writer);
  const std::string path = WriteBytes("letters.gbd", writer.Bytes());
  // The letter thresholds are A from 90, B from 80 and C from 70, and ShowLetters asks for letters
  // next to the numbers.
  const RunResult run = Run({"show", path});
  ASSERT_EQ(run.status, ExitStatus::Success) << run.err;
  // Ann's 90 meets the A threshold and prints as 90=A; Bob's 70 gets C, each number joined to its
  // letter by '='.
  EXPECT_NE(run.out.find("\n90=A\tAnn\t"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n70=C\tBob"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("stale"), std::string::npos);
}

TEST_F(QuillmarkCli, OmitZerosFollowsTheSettingUnlessTheOptionSaysOtherwise) {
  Gradebook book;
  NewBook(book, false);
  AddGrade(book, "Quiz", 10, 1, 0);
  AddStudent(book, "Ann");
  AddStudent(book, "Bob");
  book.SetEntry(0, 0, "10");
  book.SetEntry(1, 0, "0");
  const std::string path = Write("zeros.gbd", book);
  // The class average is the last tab-separated field of the output's first line.
  const auto classAverage = [](const std::string& out) {
    const std::string first = out.substr(0, out.find('\n'));
    return first.substr(first.rfind('\t') + 1);
  };
  // Ann has 10 of 10, 100 percent, and Bob 0: skipping zeros leaves 100 as the average, while
  // counting them gives (100 + 0) / 2 = 50.
  settings_.OmitZeros = true;
  EXPECT_EQ(classAverage(Run({"show", path}).out), "100");
  // The option beats the setting, both with a separate value before the command and as
  // --omit-zeros=on after it.
  EXPECT_EQ(classAverage(Run({"--omit-zeros", "off", "show", path}).out), "50");
  settings_.OmitZeros = false;
  EXPECT_EQ(classAverage(Run({"show", path}).out), "50");
  EXPECT_EQ(classAverage(Run({"show", "--omit-zeros=on", path}).out), "100");
}

TEST_F(QuillmarkCli, ProtectedFileNeedsItsPassword) {
  Gradebook book;
  MakeSmallGradebook(book);
  // The password holds a non-ASCII letter, so every form of entering it must carry the same bytes.
  book.Password = "Geheimnis-ä";
  const std::string path = Write("protected.gbd", book);

  // Without a password option the tool stops with the Password status and prints nothing on
  // standard output.
  RunResult run = Run({"show", path});
  EXPECT_EQ(run.status, ExitStatus::Password);
  EXPECT_NE(run.err.find("protected by a password"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  // A wrong password gives the same status with a different message than a missing one.
  run = Run({"show", "--password", "wrong", path});
  EXPECT_EQ(run.status, ExitStatus::Password);
  EXPECT_NE(run.err.find("Password is incorrect"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Geheimnis"), std::string::npos);  // never shown
  EXPECT_EQ(Run({"show", "--password", "Geheimnis-ä", path}).status, ExitStatus::Success);
  // The line feed read from standard input is not part of the password: the same text then opens
  // the file.
  EXPECT_EQ(Run({"show", "--password-stdin", path}, "Geheimnis-ä\n").status, ExitStatus::Success);
  EXPECT_EQ(Run({"show", "--password-stdin", path}, "wrong\n").status, ExitStatus::Password);
}

TEST_F(QuillmarkCli, UnreadableFilesFailWithStatusOneAndWriteNothing) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string good = Write("good.gbd", book);
  const std::string data = ReadFileBytes(good);
  // Copy of the good file to be altered into one that claims a newer version.
  std::string future = data;
  future[2] = '3';  // version "3.0"
  struct Case {
    const char* what;
    std::string path;
    const char* message;
  };
  // Each case pairs a path with a text expected on standard error; the empty message of the folder
  // case matches any output, so that case checks only the status and empty output.
  const Case cases[] = {
      {"missing", folder_ + "/missing.gbd", "No such file"},
      {"cut short", WriteBytes("short.gbd", data.substr(0, data.size() / 2)), "File Read Error"},
      {"version 3.0", WriteBytes("future.gbd", future), "not a gradebook of version 2.0 or 1.0"},
      {"a folder", folder_, ""},
  };
  for (const Case& c : cases) {
    const std::string out = folder_ + "/out.gbd";
    // show and convert must both give FileError and print nothing on standard output.
    for (const RunResult& run : {Run({"show", c.path}), Run({"convert", c.path, out})}) {
      EXPECT_EQ(run.status, ExitStatus::FileError) << c.what;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
      EXPECT_EQ(run.out, "") << c.what;
    }
    // convert must not leave an output file behind for any of these inputs.
    EXPECT_NE(::access(out.c_str(), F_OK), 0) << c.what;
  }
}

TEST_F(QuillmarkCli, ConvertKeepsTheBytesOfAFileTheProgramWrote) {
  for (const bool editNames : {true, false}) {
    Gradebook book;
    fixtures::MakeRichGradebook(book, editNames);
    const std::string in = Write("rich.gbd", book);
    const std::string out = folder_ + "/copy.gbd";
    // For both values of editNames the copy must equal the input byte for byte, so convert
    // reproduces every field the writer puts in the file.
    const RunResult run = Run({"--password", "sécret", "convert", in, out});
    ASSERT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(in));
  }
}

// A class with Polish names, saved in Central European.
TEST_F(QuillmarkCli, ConvertReadsAndWritesInTheCharacterSetsGiven) {
  const FileCharset central = FileCharset::FromName("windows-1250").value();
  Gradebook book;
  MakeSmallGradebook(book);
  book.SetStudentName(0, "Łukasz Dąbrowski");
  book.Teacher = "Małgorzata";
  RefreshAverages(book);
  // The file is written in Windows-1250, where these Polish letters are single bytes.
  const std::string in = WriteBytes("polish.gbd", WriteGradebook(book, central));
  const std::string out = folder_ + "/out.gbd";

  // Reading and writing in the same set gives identical bytes.
  RunResult run = Run({"--charset", "windows-1250", "convert", in, out});
  ASSERT_EQ(run.status, ExitStatus::Success) << run.err;
  EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(in));
  // cp1250 is accepted as another name of the same set, here in the --charset=value form.
  EXPECT_NE(Run({"--charset=cp1250", "show", in}).out.find("Łukasz Dąbrowski"), std::string::npos);
  // The program's own setting is the default.
  charset_ = central;
  EXPECT_NE(Run({"show", in}).out.find("Łukasz Dąbrowski"), std::string::npos);
  // Restored so the runs below read with the default set unless --charset says otherwise.
  charset_ = FileCharset();
  ::unlink(out.c_str());

  // Windows-1252 cannot keep the names: refused, naming the fields, no file.
  run = Run({"--charset", "windows-1250", "convert", "--to-charset", "windows-1252", in, out});
  EXPECT_EQ(run.status, ExitStatus::FileError);
  EXPECT_NE(run.err.find("windows-1252 cannot keep this text"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the name of student 1: \u201cŁukasz Dąbrowski\u201d will read "
                         "\u201c?ukasz D?browski\u201d"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("the teacher: \u201cMałgorzata\u201d"), std::string::npos) << run.err;
  EXPECT_NE(::access(out.c_str(), F_OK), 0);
  // Read in the wrong set, the text is kept as read: nothing to refuse.
  EXPECT_EQ(Run({"convert", in, out}).status, ExitStatus::Success);
  ::unlink(out.c_str());

  // --lossy accepts the loss: the file is written, and its name reads back with each letter
  // Windows-1252 lacks turned into '?'.
  run = Run(
      {"--charset", "windows-1250", "convert", "--to-charset", "windows-1252", "--lossy", in, out});
  ASSERT_EQ(run.status, ExitStatus::Success) << run.err;
  Gradebook lossy;
  ASSERT_TRUE(TryReadGradebook(lossy, ReadFileBytes(out), nullptr));
  EXPECT_EQ(lossy.StudentName(0), "?ukasz D?browski");
  ::unlink(out.c_str());

  // Two letters that would become one are refused even with --lossy.
  book.LetterToNumber.Clear();
  // Both letters map to the same '?' in Windows-1252; the message names the two letters, the text
  // they would share and the target set, and no file is made.
  book.LetterToNumber.Add("Ą", 95);
  book.LetterToNumber.Add("Ę", 85);
  const std::string letters = WriteBytes("letters.gbd", WriteGradebook(book, central));
  run = Run({"--charset", "windows-1250", "convert", "--to-charset", "windows-1252", "--lossy",
             letters, out});
  EXPECT_EQ(run.status, ExitStatus::FileError);
  EXPECT_NE(run.err.find("the letters \u201cĄ\u201d and \u201cĘ\u201d would both read "
                         "\u201c?\u201d in windows-1252"),
            std::string::npos)
      << run.err;
  EXPECT_NE(::access(out.c_str(), F_OK), 0);
}

// UTF-8 keeps every name; a file read as UTF-8 is written so unless told.
TEST_F(QuillmarkCli, ConvertToUtf8AndBackGivesTheSameBytes) {
  const FileCharset central = FileCharset::FromName("windows-1250").value();
  Gradebook book;
  MakeSmallGradebook(book);
  book.SetStudentName(0, "Łukasz Dąbrowski");
  book.Teacher = "Paweł Źdźbło";
  RefreshAverages(book);
  const std::string in = WriteBytes("polish.gbd", WriteGradebook(book, central));
  const std::string utf8 = folder_ + "/utf8.gbd";
  const std::string back = folder_ + "/back.gbd";

  // Converting to UTF-8 keeps the Polish letters, which then appear literally in the file's bytes.
  RunResult run = Run({"--charset", "windows-1250", "convert", "--to-charset", "utf-8", in, utf8});
  ASSERT_EQ(run.status, ExitStatus::Success) << run.err;
  EXPECT_NE(ReadFileBytes(utf8).find("Łukasz Dąbrowski"), std::string::npos);
  // Whatever --charset says, the UTF-8 file is read as UTF-8 and, without
  // --to-charset, written as UTF-8 again.
  run = Run({"show", "--verbose", utf8});
  EXPECT_NE(run.out.find("Łukasz Dąbrowski"), std::string::npos);
  // --verbose reports on standard error which set the file was read in.
  EXPECT_NE(run.err.find("read in utf-8"), std::string::npos) << run.err;
  // Converting without --to-charset writes UTF-8 again, identical to its input.
  ASSERT_EQ(Run({"convert", utf8, back}).status, ExitStatus::Success);
  EXPECT_EQ(ReadFileBytes(back), ReadFileBytes(utf8));
  // -v is the short form; a Windows-1250 read is reported in the same words.
  EXPECT_NE(Run({"--charset", "windows-1250", "show", "-v", in}).err.find("read in windows-1250"),
            std::string::npos);

  // Back to Windows-1250 gives exactly the original file, so the round trip through UTF-8 loses
  // nothing.
  run = Run({"convert", "--to-charset", "windows-1250", utf8, back});
  ASSERT_EQ(run.status, ExitStatus::Success) << run.err;
  EXPECT_EQ(ReadFileBytes(back), ReadFileBytes(in));
  // A name no single-byte set keeps whole is refused in any of them.
  book.SetStudentName(0, "Yıldız Łukasz");
  // Written as UTF-8 the mixed name survives; the conversion to Windows-1250 must fail, while a
  // plain convert, which stays UTF-8, succeeds.
  const std::string mixed = WriteBytes("mixed.gbd", WriteGradebook(book, FileCharset::Utf8()));
  EXPECT_EQ(Run({"convert", "--to-charset", "windows-1250", mixed, back}).status,
            ExitStatus::FileError);
  EXPECT_EQ(Run({"convert", mixed, back}).status, ExitStatus::Success);
}

TEST_F(QuillmarkCli, ConvertUpgradesVersionOne) {
  // Version1File builds the bytes of a version-1 gradebook with two categories and a student Ann.
  const std::string in = WriteBytes("old.gbd", fixtures::Version1File{}.Bytes());
  const std::string out = folder_ + "/new.gbd";
  ASSERT_EQ(Run({"convert", in, out}).status, ExitStatus::Success);
  const std::string converted = ReadFileBytes(out);
  // Bytes 2 to 4 hold the version text, as the future-version case above shows; the literal is
  // split because '2' is a hex digit the \x03 escape would absorb, and the explicit length 5 keeps
  // the leading NUL byte.
  EXPECT_EQ(converted.substr(0, 5), std::string("\0\x03"
                                                "2.0",
                                                5));
  Gradebook book;
  ASSERT_TRUE(TryReadGradebook(book, converted, nullptr));
  // The upgraded file reads back through the library with the same student and both categories.
  EXPECT_EQ(book.StudentName(0), "Ann");
  EXPECT_EQ(book.Categories.Count(), 2);
  // The shown table is the same before and after.
  EXPECT_EQ(Run({"show", in}).out, Run({"show", out}).out);
}

TEST_F(QuillmarkCli, ConvertReportsAFailedWrite) {
  Gradebook book;
  // A gradebook never filled in still writes a valid file, so only the output path can make this
  // convert fail.
  const std::string in = Write("empty.gbd", book);
  // The output's folder does not exist, so the save fails and the tool reports it instead of
  // succeeding.
  const RunResult run = Run({"convert", in, folder_ + "/no/such/folder.gbd"});
  EXPECT_EQ(run.status, ExitStatus::FileError);
  EXPECT_NE(run.err.find("Could not save"), std::string::npos) << run.err;
}

TEST_F(QuillmarkCli, HelpAndCommandLineErrors) {
  struct Case {
    std::vector<std::string> arguments;
    ExitStatus status;
    const char* inOut;  // expected in standard output
    const char* inErr;  // expected in standard error
  };
  // An empty expected text always matches, so each case checks only the stream that should hold
  // something: help goes to standard output with Success, usage errors to standard error with the
  // Usage status.
  const Case cases[] = {
      {{"--help"}, ExitStatus::Success, "Usage: quillmark-cli [OPTIONS] COMMAND", ""},
      {{"-h"}, ExitStatus::Success, "convert IN OUT", ""},
      {{"help"}, ExitStatus::Success, "Commands:", ""},
      {{"show", "--help"}, ExitStatus::Success, "Usage: quillmark-cli show [OPTIONS] FILE", ""},
      {{"--help", "convert"},
       ExitStatus::Success,
       "Usage: quillmark-cli convert [OPTIONS] IN OUT",
       ""},
      {{"help", "show"}, ExitStatus::Success, "one tab", ""},
      {{}, ExitStatus::Usage, "", "Usage:"},
      {{"frobnicate"}, ExitStatus::Usage, "", "unknown command 'frobnicate'"},
      {{"show"}, ExitStatus::Usage, "", "show takes FILE"},
      {{"convert", "a"}, ExitStatus::Usage, "", "Try 'quillmark-cli convert --help'"},
      {{"check", "a", "--verbose"}, ExitStatus::Usage, "", "--verbose belongs to the show command"},
      {{"show", "a", "--password"}, ExitStatus::Usage, "", "--password needs a value"},
      {{"--omit-zeros", "maybe", "show", "a"}, ExitStatus::Usage, "", "on or off"},
      {{"--password", "x", "--password-stdin", "show", "a"}, ExitStatus::Usage, "", "either"},
      {{"--charset", "utf-16", "show", "a"},
       ExitStatus::Usage,
       "",
       "unknown character set 'utf-16'"},
      {{"show", "a", "--charset"}, ExitStatus::Usage, "", "--charset needs a value"},
      {{"--lossy", "show", "a"}, ExitStatus::Usage, "", "belong to the convert command"},
      {{"--to-charset", "cp1251", "check", "a"}, ExitStatus::Usage, "", "the convert command"},
      {{"help", "convert"}, ExitStatus::Success, "--to-charset NAME", ""},
  };
  for (const Case& c : cases) {
    const RunResult run = Run(c.arguments);
    std::string line;
    // Joins the arguments for the failure message, so a failing case shows its command line.
    for (const auto& a : c.arguments) line += a + " ";
    EXPECT_EQ(run.status, c.status) << line;
    EXPECT_NE(run.out.find(c.inOut), std::string::npos) << line << run.out;
    EXPECT_NE(run.err.find(c.inErr), std::string::npos) << line << run.err;
  }
}

// Each command takes the shared options and its own; any other command's
// option is refused with the group it belongs to. A taken option gets as far
// as the missing file.
TEST_F(QuillmarkCli, ProtectEncryptsChangesAndRemovesThePassword) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("class.gbd", book);
  // The table before protection, compared with what show gives after each password change.
  const std::string shown = Run({"show", path}).out;

  // With no current password, protect reads the new one twice from standard input, one line each.
  ASSERT_EQ(Run({"protect", path}, "Fenster 7\nFenster 7\n").status, ExitStatus::Success);
  std::string bytes = ReadFileBytes(path);
  EXPECT_TRUE(IsEncryptedFile(bytes));
  // None of the names, heading, entries or the password may appear in the encrypted bytes.
  for (const char* text : {"Ann", "Builder", "Quiz", "late", "Fenster"})
    EXPECT_EQ(bytes.find(text), std::string::npos) << text;
  RunResult run = Run({"show", path});
  EXPECT_EQ(run.status, ExitStatus::Password);
  // The password is case-sensitive: a lower-case f is refused with the message shared by wrong
  // passwords and damaged files.
  run = Run({"show", "--password", "fenster 7", path});
  EXPECT_EQ(run.status, ExitStatus::Password);
  EXPECT_NE(run.err.find("The password is wrong, or the file was changed or damaged"),
            std::string::npos)
      << run.err;
  run = Run({"show", "--password-stdin", path}, "Fenster 7\n");
  EXPECT_EQ(run.status, ExitStatus::Success);
  // Decrypted, the file shows exactly as before protection.
  EXPECT_EQ(run.out, shown);

  // The current password first, then the new one once.
  ASSERT_EQ(Run({"protect", "--password-stdin", path}, "Fenster 7\nTür 9\n").status,
            ExitStatus::Success);
  // After the change the old password no longer opens the file and the new one gives the same
  // table.
  EXPECT_EQ(Run({"show", "--password", "Fenster 7", path}).status, ExitStatus::Password);
  EXPECT_EQ(Run({"show", "--password", "Tür 9", path}).out, shown);
  // An encrypted file converts to an encrypted file.
  const std::string copy = folder_ + "/copy.gbd";
  ASSERT_EQ(Run({"convert", "--password", "Tür 9", path, copy}).status, ExitStatus::Success);
  // The copy made with the password stays encrypted rather than being written out plain.
  EXPECT_TRUE(IsEncryptedFile(ReadFileBytes(copy)));

  // --remove takes the current password from --password and writes the file without encryption.
  ASSERT_EQ(Run({"protect", "--remove", "--password", "Tür 9", path}).status, ExitStatus::Success);
  bytes = ReadFileBytes(path);
  EXPECT_FALSE(IsEncryptedFile(bytes));
  EXPECT_EQ(bytes[0], '\0');  // no password
  EXPECT_EQ(Run({"show", path}).out, shown);
}

TEST_F(QuillmarkCli, ProtectRefusesABadNewPasswordAndWritesNothing) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("class.gbd", book);
  const std::string before = ReadFileBytes(path);
  // Each input is what protect reads from standard input: differing lines, lines of only spaces, a
  // single line where two are needed, and a line the password rules refuse.
  const struct {
    std::vector<std::string> arguments;
    const char* input;
    const char* message;
  } cases[] = {
      {{"protect", path}, "one\ntwo\n", "New passwords don't match"},
      {{"protect", path}, "   \n   \n", "Password can not be blank"},
      {{"protect", path}, "only once\n", "standard input ends"},
      {{"protect", path}, "\u03a9mega\n\u03a9mega\n", "at most 255 characters"},
  };
  for (const auto& c : cases) {
    const RunResult run = Run(c.arguments, c.input);
    // Every refusal gives FileError and must leave the file's bytes exactly as they were.
    EXPECT_EQ(run.status, ExitStatus::FileError) << c.input;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(path), before);
  }
}

TEST_F(QuillmarkCli, ChangedEncryptedFilesAreRefusedAndLeftAsTheyAre) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("class.gbd", book);
  // On this unprotected file one line is enough; the runs below give pw as the current password.
  ASSERT_EQ(Run({"protect", "--password-stdin", path}, "pw\n").status, ExitStatus::Success);
  const std::string sealed = ReadFileBytes(path);
  // Returns a copy of the sealed file with bit 0x40 of the byte at the given offset flipped.
  const auto flipped = [&](size_t at) {
    std::string bytes = sealed;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
    return bytes;
  };
  std::string huge = sealed;
  huge[15 + 4] = 1;  // 4 GiB of memory for the key
  // Damaged variants: bytes flipped near the start, in the middle and at the end, a file cut to 40
  // bytes, one missing its last 3 bytes, and the copy with the changed header value.
  const std::string files[] = {flipped(12),
                               flipped(30),
                               flipped(sealed.size() / 2),
                               flipped(sealed.size() - 1),
                               sealed.substr(0, 40),
                               sealed.substr(0, sealed.size() - 3),
                               huge};
  for (const std::string& bytes : files) {
    const std::string file = WriteBytes("changed.gbd", bytes);
    for (const char* command : {"show", "protect"}) {
      // Each run gets the right current password and then a new one; whichever of the two failure
      // statuses it gives, neither command may print anything or change the file.
      const RunResult run = Run({command, "--password-stdin", file}, "pw\nnew\n");
      EXPECT_TRUE(run.status == ExitStatus::Password || run.status == ExitStatus::FileError)
          << static_cast<int>(run.status);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(ReadFileBytes(file), bytes);
    }
  }
}

TEST_F(QuillmarkCli, EachCommandRefusesTheOptionsOfOthers) {
  const std::string missing = folder_ + "/missing.gbd";
  const std::string out = folder_ + "/out";
  // Expected refusals; each names the group of options and the commands that take them.
  const char* const report = "the report options belong to the report command";
  const char* const chart = "the chart options belong to the chart command";
  const char* const convert = "--to-charset and --lossy belong to the convert command";
  const char* const output = "-o belongs to the chart, report, export, import and recover commands";
  struct Case {
    std::vector<std::string> arguments;
    const char* refusal;  // nullptr: the option is taken
  };
  // Every run names a missing file, so an accepted option reaches the file and gives FileError,
  // while a refused one stops with Usage first; standard output stays empty either way.
  const Case cases[] = {
      {{"show", missing, "--school", "X"}, report},
      {{"show", missing, "--data", "students"}, chart},
      {{"show", missing, "--lossy"}, convert},
      {{"show", missing, "-o", out}, output},
      {{"convert", missing, out, "--orientation", "landscape"}, report},
      {{"convert", missing, out, "--initials"}, chart},
      {{"convert", missing, out, "--output", out}, output},
      {{"convert", missing, out, "--to-charset", "windows-1250", "--lossy"}, nullptr},
      {{"report", "gradebook", missing, "-o", out, "--histogram"}, chart},
      {{"report", "gradebook", missing, "-o", out, "--lossy"}, convert},
      {{"report", "gradebook", missing, "-o", out, "--print-student", "ids"}, nullptr},
      {{"chart", missing, "-o", out, "--student", "1"}, report},
      {{"chart", missing, "-o", out, "--to-charset", "windows-1250"}, convert},
      {{"chart", missing, "-o", out, "--type", "area"}, nullptr},
      {{"check", missing, "--omit-empty-grades"}, report},
      {{"check", missing, "--size", "100x100"}, chart},
      {{"check", missing, "-o", out}, output},
      {{"check", missing, "--omit-zeros", "on", "--charset", "windows-1250"}, nullptr},
      {{"help", "show", "--horizontal"}, chart},
      {{"show", missing, "--remove"}, "--remove belongs to the protect command"},
      {{"protect", missing, "--lossy"}, convert},
      {{"protect", missing, "--remove"}, nullptr},
      // Each import takes its own options only.
      {{"import-students", missing, "list.csv", "--grade", "Quiz"},
       "--grade, --key-column, --score-column and --replace belong to the import-scores command"},
      {{"import-students", missing, "list.csv", "--replace"},
       "belong to the import-scores command"},
      {{"import-scores", missing, "s.csv", "--grade", "Q", "--id-column", "ID"},
       "--name-column and --id-column belong to the import-students command"},
      {{"import-students", missing, "list.csv", "--name-column", "Name", "--id-column", "2"},
       nullptr},
      {{"import-scores", missing, "s.csv", "--grade", "Q", "--key-column", "ID", "--replace"},
       nullptr},
      // The first group in the order report, chart, convert, output is named.
      {{"show", missing, "-o", out, "--lossy", "--histogram", "--school", "X"}, report},
  };
  for (const Case& c : cases) {
    const RunResult run = Run(c.arguments);
    std::string line;
    for (const auto& a : c.arguments) line += a + " ";
    if (c.refusal) {
      EXPECT_EQ(run.status, ExitStatus::Usage) << line;
      EXPECT_NE(run.err.find(c.refusal), std::string::npos) << line << run.err;
    } else {
      // Reaching FileError proves the options were parsed and accepted before the missing file was
      // found.
      EXPECT_EQ(run.status, ExitStatus::FileError) << line << run.err;
    }
    EXPECT_EQ(run.out, "") << line;
  }
}

// The built program, for its exit statuses; its settings come from an empty
// configuration folder.
TEST_F(QuillmarkCli, ProgramExitStatuses) {
  Gradebook book;
  MakeSmallGradebook(book);
  book.Password = "pw";
  const std::string protectedFile = Write("protected.gbd", book);
  // Runs the built binary through the shell with all streams redirected, so it cannot wait on
  // input; QM_CLI_PATH must be a string literal, since it is joined to its neighbours at compile
  // time, and XDG_CONFIG_HOME points the settings at the test folder.
  const auto status = [this](const std::string& arguments) {
    const std::string command = "XDG_CONFIG_HOME='" + folder_ + "' '" QM_CLI_PATH "' " + arguments +
                                " >/dev/null 2>&1 </dev/null";
    const int result = std::system(command.c_str());
    // A run ended by a signal gives -1, which matches none of the expected statuses.
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  };
  // Process statuses: 0 for Success, 2 for a password problem, 1 for an unreadable file, 64 for a
  // usage error, and 1 again when check finds an Error.
  EXPECT_EQ(status("--help"), 0);
  EXPECT_EQ(status("show '" + protectedFile + "'"), 2);
  EXPECT_EQ(status("--password pw show '" + protectedFile + "'"), 0);
  EXPECT_EQ(status("show '" + folder_ + "/missing.gbd'"), 1);
  EXPECT_EQ(status("show"), 64);
  // check opens the protected file with the password and finds no Error in it.
  EXPECT_EQ(status("--password pw check '" + protectedFile + "'"), 0);
  book.Password.clear();
  // The '?' entry is not a valid number, so check reports an Error and exits with 1.
  book.SetEntry(0, 0, "?");
  EXPECT_EQ(status("check '" + Write("invalid.gbd", book) + "'"), 1);
}

// The whole-process benchmarks' floor: with QUILLMARK_CLI_STOP_AFTER_READING
// a command opens the gradebook as always (a file it cannot read still
// fails) and then ends without doing its work.
TEST_F(QuillmarkCli, StopAfterReadingEndsACommandOnceTheFileIsOpen) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("small.gbd", book);
  ::setenv("QUILLMARK_CLI_STOP_AFTER_READING", "1", 1);
  // All runs happen while the variable is set; it is removed before the checks, so later tests run
  // without it.
  const RunResult shown = Run({"show", path});
  const RunResult report = Run({"report", "gradebook", path, "-o", folder_ + "/out.pdf"});
  const RunResult converted = Run({"convert", path, folder_ + "/out.gbd"});
  const RunResult missing = Run({"show", folder_ + "/missing.gbd"});
  ::unsetenv("QUILLMARK_CLI_STOP_AFTER_READING");
  EXPECT_EQ(shown.status, ExitStatus::Success);
  // show ends after opening the file and prints nothing.
  EXPECT_EQ(shown.out, "");
  EXPECT_EQ(report.status, ExitStatus::Success);
  EXPECT_EQ(converted.status, ExitStatus::Success);
  // Neither the report nor the converted gradebook is written.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(folder_ + "/out.pdf")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(folder_ + "/out.gbd")));
  // The missing file still fails with the variable set, so the reading itself is not skipped.
  EXPECT_EQ(missing.status, ExitStatus::FileError);
}

// The check lists its problems as "Error" or "Warning", a tab, the message,
// a tab and where the window's Find goes for it, then its counters; an Error
// makes the status 1. A name holding a line break stays on its problem's line.
TEST_F(QuillmarkCli, CheckListsTheProblemsAndFailsOnAnError) {
  Gradebook book;
  MakeSmallGradebook(book);
  book.SetEntry(1, 0, "lost");
  // A single category of 90 percent is what makes the Warning that the percentages do not total
  // 100.
  book.Categories.Add(Category{.Name = "Tests", .Percent = 90});
  const std::string withError = Write("error.gbd", book);
  RunResult run = Run({"check", withError});
  // One Error from Bob's entry "lost" gives status ProblemsFound; Grade Entries counts 2, one per
  // student for the one grade, and Blank Entries 0.
  EXPECT_EQ(run.status, ExitStatus::ProblemsFound);
  EXPECT_EQ(run.out,
            "Error\tEntry of \"lost\" for grade \"Quiz\" & student \"Bob the  Builder\" is "
            "invalid\tthe entry of student \"Bob the  Builder\" for grade \"Quiz\"\n"
            "Warning\tPercent of grade entries do not total 100\tthe Categories page, the "
            "percentage of row 1\n"
            "Errors\t1\nWarnings\t1\nGrade Entries\t2\nBlank Entries\t0\n");
  EXPECT_EQ(run.err, "");

  // Warnings alone: success. A grade of 0 points makes a number under it an
  // Error, although it reads well by itself.
  book.SetEntry(1, 0, "");
  // Clearing Bob's entry makes one blank; the zero weight and the empty Tests category are only
  // Warnings, so the status is Success.
  book.Categories.Item(0).Percent = 100;
  book.MutableGradeAt(0)->Weight = 0;
  run = Run({"check", Write("warning.gbd", book)});
  EXPECT_EQ(run.status, ExitStatus::Success);
  EXPECT_EQ(run.out,
            "Warning\tWeight for grade \"Quiz\" is zero or blank\tGrade Properties of grade "
            "\"Quiz\"\n"
            "Warning\tCategory \"Tests\" has no grades assigned\tnowhere\n"
            "Errors\t0\nWarnings\t2\nGrade Entries\t2\nBlank Entries\t1\n");
  book.MutableGradeAt(0)->Weight = 1;
  // With 0 points Ann's number "8 late" becomes an Error, and the weight back at 1 removes that
  // Warning.
  book.MutableGradeAt(0)->Points = 0;
  run = Run({"check", Write("points.gbd", book)});
  EXPECT_EQ(run.status, ExitStatus::ProblemsFound);
  EXPECT_EQ(run.out,
            "Error\tEntry of \"8 late\" for grade \"Quiz\" & student \"Ann\" is a number, but "
            "the grade has 0 points\tthe entry of student \"Ann\" for grade \"Quiz\"\n"
            "Errors\t1\nWarnings\t0\nGrade Entries\t2\nBlank Entries\t1\n");

  // A file that cannot be read is reported as by every command.
  run = Run({"check", folder_ + "/missing.gbd"});
  // An unreadable file gives FileError and no problem list.
  EXPECT_EQ(run.status, ExitStatus::FileError);
  EXPECT_EQ(run.out, "");
}

// The chart command charts as the chart window does: the quiz's curved
// entries 9 and 7 of 10 points are 90 and 70 percent.
TEST_F(QuillmarkCli, ChartPrintsTheStatisticsAndWritesAValidSvg) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("small.gbd", book);
  const std::string svg = folder_ + "/chart.svg";
  // A grade can be named by its number counting from 1 or by its heading; both pick the quiz.
  for (const std::string data : {"grade:1", "grade:Quiz"}) {
    const RunResult run = Run({"chart", path, "--data", data, "--type", "3d-bar", "-o", svg});
    ASSERT_EQ(run.status, ExitStatus::Success) << run.err;
    // Mean (90 + 70) / 2 = 80; each value lies 10 from it, so the standard deviation is 10.
    EXPECT_EQ(run.out, "Count 2, Mean 80, Std Dev 10\n");
  }
  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name().toString(), "svg");
  EXPECT_EQ(xml.attributes().value("viewBox").toString(), "0 0 800 500");
  // Counts the text elements after the root; the parse must also end without an XML error.
  int texts = 0;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
      ++texts;
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(texts, 5);  // the title, the statistics, the axis and the point labels

  // The upper-case .PNG extension still gives a PNG, so the file must begin with the PNG
  // signature.
  const std::string png = folder_ + "/chart.PNG";
  const RunResult run = Run({"chart", path, "--data=students", "--size", "320x200", "-o", png});
  EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
  EXPECT_EQ(ReadFileBytes(png).substr(0, 4), "\x89PNG");
}

TEST_F(QuillmarkCli, ChartHistogramWithLetterRanks) {
  Gradebook book;
  MakeSmallGradebook(book);
  // The letter table becomes A from 90, B from 80 and F from 0, so Ann's 90 is an A and Bob's 70
  // an F.
  book.NumberToLetter.Clear();
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("B", 80);
  book.NumberToLetter.Add("F", 0);
  const std::string path = Write("small.gbd", book);
  const RunResult run = Run({"chart", path, "--data", "grade:1", "--histogram", "--letter-stats",
                             "--initials", "-o", folder_ + "/h.svg"});
  EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
  EXPECT_EQ(run.out, "Count 2, Mean 1 of 2, Std Dev 1\n");
}

// With --values each plotted point follows the statistics: its label as
// drawn, its value in full and what it stands for (one grade's students, one
// student's grades, a histogram's letters). One point makes no chart.
TEST_F(QuillmarkCli, ChartValuesListEveryPlottedPoint) {
  Gradebook book;
  MakeSmallGradebook(book);
  // A 30-point test where only Ann has an entry: 20 of 30, 66.67 percent; Bob's stays blank.
  AddGrade(book, "Test", 30, 1, 0);
  book.SetEntry(0, 1, "20");
  book.NumberToLetter.Clear();
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("B", 80);
  book.NumberToLetter.Add("F", 0);
  const std::string path = Write("values.gbd", book);
  const std::string svg = folder_ + "/values.svg";
  struct Case {
    std::vector<std::string> Options;
    std::string Out;
  };
  // Student Ann: Quiz 90 and Test 66.666..., mean 78.33 shown as 78.3, each value 11.67 from it,
  // shown as 11.7, while the point's value is printed in full. The histogram counts letters: A 1
  // for Ann's 90, B 0, F 1 for Bob's 70. Grade Test has one point only, so no list follows.
  const Case cases[] = {
      {{"--data", "grade:Quiz"},
       "Count 2, Mean 80, Std Dev 10\n1\t90\tAnn\n2\t70\tBob the  Builder\n"},
      {{"--data", "student:Ann", "--initials"},
       "Count 2, Mean 78.3, Std Dev 11.7\nQ\t90\tQuiz\nT\t66.66666666666667\tTest\n"},
      {{"--data", "grade:1", "--histogram"},
       "Count 2, Mean 80, Std Dev 10\n1\t1\tA\n2\t0\tB\n3\t1\tF\n"},
      {{"--data", "grade:Test"}, "Count 1, Mean 66.7, Std Dev 0\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"chart", path, "--values", "-o", svg};
    arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
    const RunResult run = Run(arguments);
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    // Options[1] is the value given to --data, naming the case on failure.
    EXPECT_EQ(run.out, c.Out) << c.Options[1];
  }
}

// A grade whose entries are huge but valid numbers: percentages near the
// largest double, a class average of 1.3E308. Every chart of it ends.
TEST_F(QuillmarkCli, ChartsOfValuesNearTheLimitsOfADoubleEnd) {
  Gradebook book;
  NewBook(book, false);
  AddGrade(book, "Huge", 1, 1, 0);
  AddStudent(book, "Ann");
  AddStudent(book, "Bob");
  // On a 1-point grade these entries are about 1.6e308 and 1e308 percent, and their mean is
  // 1.3e308, close to the largest double of about 1.8e308.
  book.SetEntry(0, 0, "1.6e306");
  book.SetEntry(1, 0, "1e306");
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("F", 0);
  const std::string path = Write("huge.gbd", book);
  ASSERT_EQ(book.ClassAverageText(0), "1.3E308");
  const std::string out = folder_ + "/huge.svg";
  // Four data choices times four chart types times four flag sets make 64 runs, each of which must
  // end with Success.
  for (const char* data : {"grades", "students", "grade:1", "student:1"})
    for (const char* type : {"2d-bar", "3d-bar", "line", "area"})
      for (const std::vector<std::string>& flags :
           std::vector<std::vector<std::string>>{{},
                                                 {"--horizontal"},
                                                 {"--histogram", "--letter-stats"},
                                                 {"--histogram", "--single-letter"}}) {
        std::vector<std::string> arguments = {"chart",  path, "--data", data,
                                              "--type", type, "-o",     out};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        const RunResult run = Run(arguments);
        EXPECT_EQ(run.status, ExitStatus::Success) << data << " " << type << " " << run.err;
      }
}

// Reports and charts are saved by the rule of every output: a device is
// written through and stays a device, and a write that fails (a full device,
// a file system that takes no more) exits with status 1, keeping the old file
// and leaving no temporary one.
TEST_F(QuillmarkCli, ReportAndChartOutputsNeverReplaceADeviceOrHideAFailure) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("small.gbd", book);
  // The same checks for a report and a chart; the output path is appended after -o.
  const std::vector<std::string> commands[] = {{"report", "gradebook", path, "-o"},
                                               {"chart", path, "--data", "grades", "-o"}};
  const auto run = [&](std::vector<std::string> arguments, const std::string& output) {
    arguments.push_back(output);
    return Run(arguments);
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    // /dev/null is written through and must still be a character device afterwards.
    EXPECT_EQ(run(command, "/dev/null").status, ExitStatus::Success);
    struct stat device {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));

    // /dev/full refuses each write with no space left, which the tool must report as FileError.
    RunResult failed = run(command, "/dev/full");
    EXPECT_EQ(failed.status, ExitStatus::FileError);
    EXPECT_NE(failed.err.find("No space left"), std::string::npos) << failed.err;

    // The file-size limit makes the kernel refuse bytes as a full disk does.
    const std::string old = folder_ + "/old.out";
    WriteBytes("old.out", "old contents");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, to 200 bytes, so it can be restored right after the run.
    limited.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    failed = run(command, old);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(failed.status, ExitStatus::FileError);
    EXPECT_NE(failed.err.find("not changed"), std::string::npos) << failed.err;
    // The old file keeps its contents, so the output is replaced only once a full write has
    // succeeded.
    EXPECT_EQ(ReadFileBytes(old), "old contents");
    // The folder must hold no entry whose name starts with a dot; the failure message calls such
    // an entry a leftover temporary file.
    EXPECT_EQ(std::system(("test -z \"$(ls -A '" + folder_ + "' | grep '^\\.')\"").c_str()), 0)
        << "a temporary file was left";
  }
}

TEST_F(QuillmarkCli, ChartCommandLineErrors) {
  Gradebook book;
  MakeSmallGradebook(book);
  const std::string path = Write("small.gbd", book);
  const std::string out = folder_ + "/c.svg";
  // Each is a usage error: no -o, a grade number beyond the single grade, student 0, an unknown
  // data choice, an unknown type, a size of 20x20, -o without a value, and a chart option given to
  // show.
  const std::vector<std::string> usage[] = {
      {"chart", path},
      {"chart", path, "--data", "grade:2", "-o", out},
      {"chart", path, "--data", "student:0", "-o", out},
      {"chart", path, "--data", "everything", "-o", out},
      {"chart", path, "--type", "pie", "-o", out},
      {"chart", path, "--size", "20x20", "-o", out},
      {"chart", path, "-o"},
      {"show", path, "--histogram"},
  };
  for (const auto& arguments : usage) {
    const RunResult run = Run(arguments);
    EXPECT_EQ(run.status, ExitStatus::Usage) << arguments.back();
    EXPECT_TRUE(run.out.empty());
  }
  // An output in a folder that does not exist is a file error, and the message names the path.
  const RunResult unwritable = Run({"chart", path, "-o", folder_ + "/missing/c.svg"});
  EXPECT_EQ(unwritable.status, ExitStatus::FileError);
  EXPECT_TRUE(unwritable.out.empty());
  EXPECT_NE(unwritable.err.find("missing/c.svg"), std::string::npos);
}

}  // namespace

namespace {

// The recovery copies of the program's folder: listed, and one written out as
// the gradebook the program would have saved.
class QuillmarkCliRecover : public QuillmarkCli {
 protected:
  // Makes a recovery subfolder, mode 0700, inside the test folder and points the recovery code at
  // it, so recover lists only copies made by this test.
  void SetUp() override {
    QuillmarkCli::SetUp();
    recovery_ = folder_ + "/recovery";
    ::mkdir(recovery_.c_str(), 0700);
    UseRecoveryFolder(QString::fromStdString(recovery_));
  }
  // Clears the recovery folder before the base TearDown deletes the files, so no later test uses a
  // folder that is gone.
  void TearDown() override {
    UseRecoveryFolder(QString());
    QuillmarkCli::TearDown();
  }
  std::string recovery_;
};

TEST_F(QuillmarkCliRecover, ListsCopiesAndWritesOneOut) {
  Gradebook book;
  MakeSmallGradebook(book);
  book.Password = "pw";
  RefreshAverages(book);
  const std::string saved = WriteGradebook(book);
  // Copy 1 wraps the saved password-protected gradebook with its original path, a time of 0 and a
  // character-set name; copy 2 holds plain text and is no copy.
  WriteBytes("recovery/1-a.qmrecovery",
             WriteRecoveryCopy({"/home/t/Period 3.gbd", 0, "windows-1252"}, saved));
  WriteBytes("recovery/2-b.qmrecovery", "no copy");

  // Each listed line gives the copy's path, its time, "left" and the gradebook's path; the time of
  // 0 prints as the start of 1970, and a copy that cannot be read shows an empty time and the
  // reason.
  const RunResult list = Run({"recover", "--list"});
  EXPECT_EQ(list.status, ExitStatus::Success);
  EXPECT_NE(list.out.find(recovery_ + "/1-a.qmrecovery\t1970-01-01T"), std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("\tleft\t/home/t/Period 3.gbd\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("2-b.qmrecovery\t\tleft\tcannot be read: "), std::string::npos)
      << list.out;

  // By its name in the list; the password stays on the gradebook.
  const std::string out = folder_ + "/out.gbd";
  // A bare name is looked up in the recovery folder; the output equals the saved bytes, so it
  // still asks for its password.
  EXPECT_EQ(Run({"recover", "1-a.qmrecovery", "-o", out}).status, ExitStatus::Success);
  EXPECT_EQ(ReadFileBytes(out), saved);
  EXPECT_EQ(Run({"show", out}).status, ExitStatus::Password);

  // An unreadable copy fails and leaves the output written before untouched.
  const RunResult unreadable = Run({"recover", recovery_ + "/2-b.qmrecovery", "-o", out});
  EXPECT_EQ(unreadable.status, ExitStatus::FileError);
  EXPECT_NE(unreadable.err.find("not a recovery copy"), std::string::npos) << unreadable.err;
  EXPECT_EQ(ReadFileBytes(out), saved);
}

TEST_F(QuillmarkCliRecover, RefusesACommandLineItCannotUse) {
  // Each is a usage error: recover without a copy or --list, a copy without -o, --list with -o,
  // and --list given to show.
  const std::vector<std::string> lines[] = {
      {"recover"},
      {"recover", "1-a.qmrecovery"},
      {"recover", "--list", "-o", "x.gbd"},
      {"show", "--list", "x.gbd"},
  };
  for (const auto& line : lines) EXPECT_EQ(Run(line).status, ExitStatus::Usage) << line[1];
}

}  // namespace
