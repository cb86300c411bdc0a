// quillmark-cli report: the three reports as PDF files, the options as flags,
// and the statuses when there is nothing to print or the command is wrong.
#include <unistd.h>

#include <gtest/gtest.h>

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

namespace {

class ReportCommand : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillmark-report-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    Gradebook book;
    NewBook(book, true);
    AddGrade(book, "Quiz", 10, 1, 0);
    AddGrade(book, "Test", 50, 1, 0);
    AddStudent(book, "Ann");
    AddStudent(book, "Bob");
    book.SetEntry(0, 0, "8");
    RefreshAverages(book);
    book_ = folder_ + "/class.gbd";
    SaveFileAtomically(book_, WriteGradebook(book));
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }

  struct Result {
    ExitStatus status;
    std::string err;
  };
  Result Run(std::vector<std::string> arguments) {
    std::ostringstream out, err;
    std::istringstream in;
    CliEnvironment environment{out, err, in, ModelSettings{}};
    return {RunQuillmarkCli(arguments, environment), err.str()};
  }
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
  const std::vector<std::vector<std::string>> commands = {
      {"report", "gradebook", "--orientation", "landscape", "--print-grade", "both",
       "--print-student", "ids", "--omit-empty-grades", "--school", "Hillside"},
      {"report", "criteria"},
      {"report", "progress", "--student", "Bob"},
      {"report", "progress", "--student", "1", "--omit-empty-grades"},
  };
  for (std::vector<std::string> command : commands) {
    const std::string out = folder_ + "/" + command[1] + ".pdf";
    command.insert(command.end(), {book_, "-o", out});
    const Result result = Run(command);
    EXPECT_EQ(result.status, ExitStatus::Success) << command[1] << ": " << result.err;
    EXPECT_EQ(Head(out), "%PDF") << command[1];
  }
}

TEST_F(ReportCommand, NothingToPrintWritesNoFile) {
  Gradebook empty;
  NewBook(empty, true);
  const std::string path = folder_ + "/empty.gbd";
  SaveFileAtomically(path, WriteGradebook(empty));
  const std::string out = folder_ + "/none.pdf";
  const Result result = Run({"report", "progress", path, "-o", out});
  EXPECT_EQ(result.status, ExitStatus::NothingToPrint);
  EXPECT_NE(result.err.find("nothing to print"), std::string::npos) << result.err;
  EXPECT_EQ(::access(out.c_str(), F_OK), -1);
}

TEST_F(ReportCommand, WrongCommandLinesAreUsageErrors) {
  const std::string out = folder_ + "/x.pdf";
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
  EXPECT_EQ(::access(out.c_str(), F_OK), -1);
}

TEST_F(ReportCommand, UnwritableOutputIsAFileError) {
  const Result result =
      Run({"report", "criteria", book_, "-o", folder_ + "/missing/folder/out.pdf"});
  EXPECT_EQ(result.status, ExitStatus::FileError) << result.err;
}

}  // namespace
