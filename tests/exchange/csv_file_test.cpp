/*
 * Checks the CSV reader and writer against literal byte strings. The table-driven read cases
 * compare the delimiter the reader picks, the header and record fields, and the line each record
 * starts on. Bad inputs must throw CsvError carrying the problem and its line. A separate case
 * checks that the error text carries its numbers, and the write case checks that fields are quoted
 * only where needed and that the written bytes read back to the same rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_file.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Header first, then each record's fields, in the same shape as the expected tables.
Rows AllRows(const CsvFile& file) {
  Rows rows = {file.Header};
  for (const CsvRecord& record : file.Records) rows.push_back(record.Fields);
  return rows;
}

struct ReadCase {
  const char* Name;
  std::string Bytes;
  char Delimiter;
  Rows Expected;
  std::vector<int> Lines;  // of the records after the header
};

class CsvReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, ReadsRecordsAndTheirLines) {
  const ReadCase& c = GetParam();
  const CsvFile file = ReadCsv(c.Bytes);
  EXPECT_EQ(file.Delimiter, c.Delimiter);
  EXPECT_EQ(AllRows(file), c.Expected);
  std::vector<int> lines;
  for (const CsvRecord& record : file.Records) lines.push_back(record.Line);
  EXPECT_EQ(lines, c.Lines);
}

// The reader picks the delimiter from the bytes: in Semicolons, the commas inside quotes and in
// "7,5" do not outweigh ';'. Unquoted fields lose the spaces around them, quoted ones keep them.
// Empty fields past the header's width are dropped, while a non-empty one is TooManyFields.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CsvReadTest,
    testing::Values(ReadCase{"Plain",
                             "ID,Score\n7,81\n8,90\n",
                             ',',
                             {{"ID", "Score"}, {"7", "81"}, {"8", "90"}},
                             {2, 3}},
                    ReadCase{"CrLfAndNoLastLineEnd",
                             "ID,Score\r\n7,81\r\n8,90",
                             ',',
                             {{"ID", "Score"}, {"7", "81"}, {"8", "90"}},
                             {2, 3}},
                    ReadCase{"ByteOrderMark",
                             "\xEF\xBB\xBFName,Score\nZo\xC3\xAB,5\n",
                             ',',
                             {{"Name", "Score"}, {"Zo\xC3\xAB", "5"}},
                             {2}},
                    ReadCase{"Semicolons",
                             "Name;Score\n\"Lee, Ann\";7,5\n",
                             ';',
                             {{"Name", "Score"}, {"Lee, Ann", "7,5"}},
                             {2}},
                    ReadCase{"Tabs",
                             "Name\tScore\nAnn Lee\t81\n",
                             '\t',
                             {{"Name", "Score"}, {"Ann Lee", "81"}},
                             {2}},
                    ReadCase{"QuotesDoubledAndLineBreakInside",
                             "Name,Note\n\"Ann \"\"Annie\"\" Lee\",\"two\nlines\"\nBob,x\n",
                             ',',
                             {{"Name", "Note"}, {"Ann \"Annie\" Lee", "two\nlines"}, {"Bob", "x"}},
                             {2, 4}},
                    ReadCase{"BlankLinesSkipped",
                             "\nName,Score\n\nAnn,1\n\r\nBob,2\n\n",
                             ',',
                             {{"Name", "Score"}, {"Ann", "1"}, {"Bob", "2"}},
                             {4, 6}},
                    ReadCase{"SpacesAroundUnquotedDropped",
                             "Name , Score\n  Ann  , 81 \n\" Bob \",2\n",
                             ',',
                             {{"Name", "Score"}, {"Ann", "81"}, {" Bob ", "2"}},
                             {2, 3}},
                    ReadCase{"EmptyTrailingFieldsBeyondTheHeader",
                             "Name,Score\nAnn,1,,\n",
                             ',',
                             {{"Name", "Score"}, {"Ann", "1"}},
                             {2}},
                    ReadCase{"HeaderOnly", "Name,Score\n", ',', {{"Name", "Score"}}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.Name; });

// Line is the line the error must report.
struct BadCase {
  const char* Name;
  std::string Bytes;
  CsvProblem Problem;
  int Line;
};

class CsvBadInputTest : public testing::TestWithParam<BadCase> {};

TEST_P(CsvBadInputTest, NamesTheProblemAndItsLine) {
  const BadCase& c = GetParam();
  // A read that returns fails the test; an exception of another type escapes to gtest and fails it
  // too.
  try {
    ReadCsv(c.Bytes);
    FAIL() << "read without error";
  } catch (const CsvError& error) {
    EXPECT_EQ(error.Problem(), c.Problem);
    EXPECT_EQ(error.Line(), c.Line);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CsvBadInputTest,
    testing::Values(
        BadCase{"UnterminatedQuote", "Name,Score\nAnn,1\n\n\"Bob,2\nCy,3\n",
                CsvProblem::UnterminatedQuote, 4},
        BadCase{"QuoteInsideUnquotedField", "Name,Score\nAnn,1\nB\"ob,2\n", CsvProblem::StrayQuote,
                3},
        BadCase{"TextAfterClosingQuote", "Name,Score\n\"Ann\"x,1\n", CsvProblem::StrayQuote, 2},
        BadCase{"TooFewFields", "Name,Score,ID\nAnn,1,7\nBob,2\n", CsvProblem::TooFewFields, 3},
        BadCase{"TooManyFields", "Name,Score\nAnn,1,extra\n", CsvProblem::TooManyFields, 2},
        BadCase{"NulByte", std::string("Name,Score\nAnn,1\nBo\0b,2\n", 22), CsvProblem::NotText, 3},
        BadCase{"NotUtf8", "Name,Score\nZo\xEB,1\n", CsvProblem::NotText, 2},
        BadCase{"BinaryFile", "\x89PNG\r\n\x1A\n", CsvProblem::NotText, 1},
        BadCase{"Empty", "\n\r\n", CsvProblem::Empty, 1}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.Name; });

TEST(CsvErrorTest, MessageCarriesTheNumbers) {
  const CsvError error(CsvProblem::TooFewFields, 12, 2, 3);
  const std::string text = DescribeCsvError(error, [](const char* english) { return english; });
  EXPECT_EQ(text, "line 12 has 2 fields, fewer than the 3 of the header row");
}

TEST(CsvWriteTest, QuotesOnlyWhereNeededAndReadsBack) {
  // Each row tests something different: a comma that needs quotes, quotes to double, empty fields,
  // a leading space the reader would otherwise trim, a line break and non-ASCII text.
  const Rows rows = {{"Name", "ID", "Average"},
                     {"Lee, Ann", "7", "81.5"},
                     {"Bob \"Bobby\" Ray", "", ""},
                     {" Cy", "two\nlines", "\xD0\x90\xD0\xBD\xD1\x8F"}};
  const std::string bytes = WriteCsv(rows);
  // The output begins with the prefix the reader skips in the ByteOrderMark case, ends lines with
  // CR LF, and leaves 7, 81.5 and the empty fields unquoted.
  EXPECT_THAT(bytes, testing::StartsWith("\xEF\xBB\xBFName,ID,Average\r\n\"Lee, Ann\",7,81.5\r\n"
                                         "\"Bob \"\"Bobby\"\" Ray\",,\r\n"));
  // Reading the bytes back must give the same rows, header row included.
  EXPECT_EQ(AllRows(ReadCsv(bytes)), rows);
}

}  // namespace
