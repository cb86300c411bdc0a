#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A CSV file as the school's systems and spreadsheets write it (RFC 4180):
// UTF-8 text with an optional byte-order mark, a header row, then one record
// a line; the fields separated by commas, semicolons or tabs.

struct CsvRecord {
  int Line = 0;  // where the record starts, counted from 1
  std::vector<std::string> Fields;
};

struct CsvFile {
  char Delimiter = ',';
  std::vector<std::string> Header;
  std::vector<CsvRecord> Records;
};

// Why a file could not be read.
enum class CsvProblem {
  NotText,            // a NUL byte or bytes that are not UTF-8
  Empty,              // no header row
  UnterminatedQuote,  // a quoted field that never ends
  StrayQuote,         // a quote inside an unquoted field, or text after a closing quote
  TooFewFields,       // fewer fields than the header
  TooManyFields,      // more fields than the header, not all of them empty
  DuplicateKey,       // the same student twice (found by the importers)
};

class CsvError : public std::runtime_error {
 public:
  CsvError(CsvProblem problem, int line, int count = 0, int expected = 0, int firstLine = 0);
  CsvProblem Problem() const { return problem_; }
  int Line() const { return line_; }
  int Count() const { return count_; }
  int Expected() const { return expected_; }
  int FirstLine() const { return firstLine_; }  // DuplicateKey: where it stood first

 private:
  CsvProblem problem_;
  int line_;
  int count_;
  int expected_;
  int firstLine_;
};

// The whole file, or CsvError naming the first line that is wrong. The
// delimiter is the one of comma, semicolon and tab that the header row holds
// most of (outside quotes; a comma when it holds none). Blank lines are
// skipped; spaces around an unquoted field are dropped; a record may hold
// more fields than the header only where the extra ones are empty.
CsvFile ReadCsv(std::string_view bytes);

// The message of an error in English words, put through `translate` (the
// window's or the tool's translation) before the numbers go in.
std::string DescribeCsvError(const CsvError& error,
                             const std::function<std::string(const char*)>& translate);

// The rows as a CSV file: UTF-8 with a byte-order mark (so that spreadsheets
// read every name in any language), commas, lines ended by CR LF, and a field
// quoted (by libcsv) only where it holds a comma, a quote, a line break or
// spaces at either end.
std::string WriteCsv(const std::vector<std::vector<std::string>>& rows);
