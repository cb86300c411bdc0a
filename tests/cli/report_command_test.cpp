// quillmark-cli report: the three reports as PDF files, the options as flags,
// and the statuses when there is nothing to print or the command is wrong.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "averages.h"
#include "book_builder.h"
#include "cli.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "program_settings.h"

namespace {

class ReportCommand : public testing::Test {
 protected:
  // mkdtemp replaces the Xs in the buffer in place, so pattern then holds the folder's name.
  void SetUp() override {
    char pattern[] = "/tmp/quillmark-report-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    Gradebook book;
    // Builds a small book: two grades, two students and one entry, 8 for the first student on
    // Quiz.
    NewBook(book, true);
    AddGrade(book, "Quiz", 10, 1, 0);
    AddGrade(book, "Test", 50, 1, 0);
    AddStudent(book, "Ann");
    AddStudent(book, "Bob");
    book.SetEntry(0, 0, "8");
    // Averages are refreshed before saving so the file holds averages that match its entries.
    RefreshAverages(book);
    book_ = folder_ + "/class.gbd";
    SaveFileAtomically(book_, WriteGradebook(book));
  }
  // The path is quoted with single quotes so the shell sees it as one argument.
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }

  struct Result {
    ExitStatus status;
    std::string err;
  };
  // Gives the CLI string streams, an empty stdin and default model settings, and returns the exit
  // status with whatever went to stderr; stdout is discarded.
  Result Run(std::vector<std::string> arguments) {
    std::ostringstream out, err;
    std::istringstream in;
    CliEnvironment environment{out, err, in, ModelSettings{}};
    return {RunQuillmarkCli(arguments, environment), err.str()};
  }
  // Returns the first four bytes, or an empty string when the file is missing or shorter than four
  // bytes, because the failed read leaves the stream false.
  std::string Head(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(4, '\0');
    file.read(head.data(), 4);
    return file ? head : std::string();
  }

  std::string folder_;
  std::string book_;
};

TEST_F(ReportCommand, WritesEachReportAsPdf) {
  // Each command lacks the book and the output; the loop appends both.
  const std::vector<std::vector<std::string>> commands = {
      {"report", "gradebook", "--orientation", "landscape", "--print-grade", "both",
       "--print-student", "ids", "--omit-empty-grades", "--school", "Hillside"},
      {"report", "criteria"},
      {"report", "progress", "--student", "Bob"},
      {"report", "progress", "--student", "1", "--omit-empty-grades"},
  };
  // Taken by value so appending the book and output does not change the list.
  for (std::vector<std::string> command : commands) {
    // The output file is named after the report kind in command[1], so the two progress commands
    // write the same file one after the other.
    const std::string out = folder_ + "/" + command[1] + ".pdf";
    command.insert(command.end(), {book_, "-o", out});
    const Result result = Run(command);
    EXPECT_EQ(result.status, ExitStatus::Success) << command[1] << ": " << result.err;
    EXPECT_EQ(Head(out), "%PDF") << command[1];
  }
}

TEST_F(ReportCommand, NothingToPrintWritesNoFile) {
  // A freshly made book with nothing added, so the progress report has no student to print.
  Gradebook empty;
  NewBook(empty, true);
  const std::string path = folder_ + "/empty.gbd";
  SaveFileAtomically(path, WriteGradebook(empty));
  const std::string out = folder_ + "/none.pdf";
  const Result result = Run({"report", "progress", path, "-o", out});
  EXPECT_EQ(result.status, ExitStatus::NothingToPrint);
  EXPECT_NE(result.err.find("nothing to print"), std::string::npos) << result.err;
  // access returns -1 when the file is absent, proving no PDF was started.
  EXPECT_EQ(::access(out.c_str(), F_OK), -1);
}

TEST_F(ReportCommand, WrongCommandLinesAreUsageErrors) {
  const std::string out = folder_ + "/x.pdf";
  // Each line is wrong for one reason only; the last checks that a report option is refused by
  // another command.
  const std::vector<std::vector<std::string>> wrong = {
      {"report", "gradebook", book_},                                   // no output
      {"report", "letters", book_, "-o", out},                          // no such report
      {"report", "gradebook", book_, "-o", out, "--print-grade", "x"},  // no such rule
      {"report", "gradebook", book_, "-o", out, "--orientation", "up"},
      {"report", "progress", book_, "-o", out, "--student", "Zoe"},  // no such student
      {"show", book_, "--orientation", "landscape"},                 // a report option elsewhere
  };
  for (const auto& command : wrong) {
    const Result result = Run(command);
    EXPECT_EQ(result.status, ExitStatus::Usage) << command[1] << " " << result.err;
    EXPECT_FALSE(result.err.empty());
  }
  // None of the wrong commands created the output file.
  EXPECT_EQ(::access(out.c_str(), F_OK), -1);
}

TEST_F(ReportCommand, UnwritableOutputIsAFileError) {
  // The folders on the way to the output do not exist and are not created, so the write fails as a
  // file error.
  const Result result =
      Run({"report", "criteria", book_, "-o", folder_ + "/missing/folder/out.pdf"});
  EXPECT_EQ(result.status, ExitStatus::FileError) << result.err;
}

// A class whose reports run over several pages, with what a teacher's
// handouts hold: a curved grade, a category that drops its lowest grade and
// a school's name; the PDF files read back with pdftotext.
class ReportPages : public ReportCommand {
 protected:
  // The base SetUp runs first for the folder and the small book; book_ is then replaced by this
  // larger book.
  void SetUp() override {
    ReportCommand::SetUp();
    Gradebook book;
    NewBook(book, false);
    book.ClassName = "Autumn term - Algebra II, period 3 with the long class name";
    book.Teacher = "Ms. Quill";
    book.Categories.Add({"Tests", 60, true});
    book.Categories.Add({"Homework", 40, false});
    AddGrade(book, "Quiz 1", 10, 1, 0);
    AddGrade(book, "Quiz 2", 10, 1, 0);
    // The Test grade is curved by 5, so each student's entry of 40 is shown as 45.
    Grade& test = AddGrade(book, "Test", 50, 1, 0);
    test.Curve = true;
    test.CurveAmount = 5;
    AddGrade(book, "Homework 1", 20, 1, 1);
    // Every student gets the same four entries, so each class average equals each student's
    // percentage.
    for (int s = 0; s < kStudents; ++s) {
      AddStudent(book, "Student " + std::to_string(10 + s));
      for (const auto& [grade, entry] : {std::pair{0, "8"}, {1, "9"}, {2, "40"}, {3, "15"}})
        book.SetEntry(s, grade, entry);
    }
    RefreshAverages(book);
    book_ = folder_ + "/handouts.gbd";
    SaveFileAtomically(book_, WriteGradebook(book));
    // Settings are redirected into the test folder, and the startup INI path names a file that
    // never exists, so the user's real settings cannot change the reports.
    UseSettingsFiles(QString::fromStdString(folder_ + "/settings.ini"),
                     QString::fromStdString(folder_ + "/none.ini"));
  }
  void TearDown() override {
    // The redirection is undone before the base TearDown deletes the folder that held it.
    UseSettingsFiles(QString(), QString());
    ReportCommand::TearDown();
  }

  // The text of each page of the report written with `options`.
  std::vector<std::string> Pages(const std::string& kind, std::vector<std::string> options) {
    // One output file per report kind; later calls for the same kind overwrite it.
    const std::string out = folder_ + "/" + kind + ".pdf";
    std::vector<std::string> command{"report", kind, book_, "-o", out};
    command.insert(command.end(), options.begin(), options.end());
    const Result result = Run(command);
    EXPECT_EQ(result.status, ExitStatus::Success) << result.err;
    std::string text;
    // pdftotext writes the text to stdout, with form feeds between pages; if popen fails, text
    // stays empty and no pages are returned.
    if (FILE* pipe = ::popen(("pdftotext -layout '" + out + "' -").c_str(), "r")) {
      char buffer[4096];
      for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, got);
      ::pclose(pipe);
    }
    std::vector<std::string> pages;
    std::istringstream split(text);
    // Pieces holding only spaces and newlines, such as the one after the last form feed, are not
    // counted as pages.
    for (std::string page; std::getline(split, page, '\f');)
      if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
    return pages;
  }
  // The words of the line of `page` that begins with `first`.
  static std::vector<std::string> LineOf(const std::string& page, const std::string& first) {
    // Splits each line on whitespace and returns the words of the first line whose first word
    // matches, or an empty vector when none does; for example "Quiz" finds "Quiz 1 8 10 80 80".
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::vector<std::string> found;
      for (std::string word; words >> word;) found.push_back(word);
      if (!found.empty() && found.front() == first) return found;
    }
    return {};
  }
  static bool Has(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
  }

  // Forty students push the gradebook report past one page and give the progress report forty
  // pages.
  static constexpr int kStudents = 40;
};

TEST_F(ReportPages, EveryPageIsNumberedAndNamesTheSchool) {
  // The option lists are empty; --school is appended to each below.
  const std::pair<std::string, std::vector<std::string>> reports[] = {
      {"gradebook", {}}, {"criteria", {}}, {"progress", {}}};
  for (const auto& [kind, options] : reports) {
    std::vector<std::string> withSchool = options;
    withSchool.insert(withSchool.end(), {"--school", "Hillside High"});
    const std::vector<std::string> pages = Pages(kind, withSchool);
    ASSERT_FALSE(pages.empty()) << kind;
    // Each page must say "Page i of N", with N the number of pages pdftotext found.
    const std::string count = std::to_string(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
      EXPECT_TRUE(Has(pages[i], "Page " + std::to_string(i + 1) + " of " + count))
          << kind << " page " << i + 1 << ":\n"
          << pages[i];
      EXPECT_TRUE(Has(pages[i], "Hillside High")) << kind << " page " << i + 1;
      // The class name is never cut: its last word is printed.
      EXPECT_TRUE(Has(pages[i], "name")) << kind << " page " << i + 1 << ":\n" << pages[i];
      // U+2026 is the ellipsis character, so its absence shows that no text was shortened.
      EXPECT_FALSE(Has(pages[i], "\u2026")) << kind << " page " << i + 1 << ":\n" << pages[i];
    }
  }
  EXPECT_GT(Pages("gradebook", {}).size(), size_t(1));
  // With no --student, the progress report prints one page per student.
  EXPECT_EQ(Pages("progress", {}).size(), size_t(kStudents));
}

// A handout for a parent: the title, and beside each entry (curved, as the
// window shows it) the grade's points, the percentage and the class average.
TEST_F(ReportPages, ProgressReportShowsPointsPercentAndClassAverage) {
  std::vector<std::string> pages = Pages("progress", {"--student", "Student 12"});
  ASSERT_EQ(pages.size(), size_t(1));
  EXPECT_TRUE(Has(pages[0], "Progress report for Student 12")) << pages[0];
  // The two-line header comes out of pdftotext as one line of words.
  EXPECT_EQ(LineOf(pages[0], "Grade"), (std::vector<std::string>{"Grade", "Name", "Grade", "Points",
                                                                 "%", "Class", "Average"}));
  // Curved entry 45 of 50 is 90 percent; every student has the same entries, so the class average
  // is also 90.
  EXPECT_EQ(LineOf(pages[0], "Test"), (std::vector<std::string>{"Test", "45", "50", "90", "90"}));
  EXPECT_EQ(LineOf(pages[0], "Quiz"),
            (std::vector<std::string>{"Quiz", "1", "8", "10", "80", "80"}));

  // Turning class averages off drops the last column and its heading.
  pages = Pages("progress", {"--student", "Student 12", "--class-averages", "off"});
  ASSERT_EQ(pages.size(), size_t(1));
  EXPECT_FALSE(Has(pages[0], "Class Average")) << pages[0];
  EXPECT_EQ(LineOf(pages[0], "Test"), (std::vector<std::string>{"Test", "45", "50", "90"}));
}

// The reports name the school of the program's settings unless --school
// names another.
TEST_F(ReportPages, SchoolComesFromTheSettingsUnlessGiven) {
  ProgramSettings settings;
  settings.SchoolName = QStringLiteral("Maple Ridge School");
  // Saves into the settings.ini that SetUp redirected to.
  ASSERT_TRUE(SaveProgramSettings(settings));
  // Each kind is copied into a std::string so it can be joined with other strings in Pages.
  for (const std::string kind : {"gradebook", "criteria", "progress"}) {
    EXPECT_TRUE(Has(Pages(kind, {}).front(), "Maple Ridge School")) << kind;
    const std::string given = Pages(kind, {"--school", "Hillside"}).front();
    EXPECT_TRUE(Has(given, "Hillside")) << kind;
    EXPECT_FALSE(Has(given, "Maple Ridge")) << kind;
  }
}

}  // namespace
