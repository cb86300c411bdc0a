/*
 * Reads and writes CSV text with libcsv. ReadCsv splits the bytes into lines, checks that each is
 * UTF-8, and picks the delimiter from the first non-blank line. It then feeds the lines one at a
 * time to a Parser, whose callbacks collect fields into a ParseState and turn each record into the
 * header or a CsvRecord with its starting line. Problems found in the callbacks are stored and
 * thrown only once control is back from libcsv. DescribeCsvError puts a CsvError into words, and
 * WriteCsv writes rows back with a byte-order mark.
 */
#include "csv_file.h"

#include <csv.h>

#include <array>
#include <optional>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether `text` is well-formed UTF-8 without NUL bytes (overlong forms,
// surrogates and code points past U+10FFFF are not).
bool IsUtf8Text(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return false;
    int more = 0;
    unsigned min = 0;
    unsigned code = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if ((byte & 0xE0) == 0xC0) {
      // For the bytes C3 A9, the lead byte gives code 0x03, then (0x03 << 6) | 0x29 = 0xE9, which
      // is at least the minimum 0x80, so it passes. C0 80 gives 0, below 0x80, and is refused as
      // overlong.
      more = 1, min = 0x80, code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      more = 2, min = 0x800, code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
      more = 3, min = 0x10000, code = byte & 0x07;
    } else {
      return false;
    }
    // All the continuation bytes must lie inside the text; a sequence cut off at the end fails.
    if (i + more >= text.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \r\n") == std::string_view::npos;
}

// The delimiter the header line holds most of, outside quotes.
char DetectDelimiter(std::string_view line) {
  constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (const char c : line) {
    // A doubled quote inside a quoted field flips the state twice, so the state is right again
    // after it.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    for (size_t k = 0; k < kCandidates.size(); ++k)
      if (c == kCandidates[k]) ++counts[k];
  }
  size_t best = 0;
  // The strict > lets a tie, or all zeros, keep the earlier candidate, so a comma wins those.
  // `Name;"A,B";ID` counts two semicolons and no comma, so ';' is chosen.
  for (size_t k = 1; k < kCandidates.size(); ++k)
    if (counts[k] > counts[best]) best = k;
  return kCandidates[best];
}

// What libcsv's callbacks fill; a problem found in a callback stops the
// reading (no exception may cross the C library).
struct ParseState {
  CsvFile* File = nullptr;
  const std::vector<std::string_view>* Lines = nullptr;
  int CurrentLine = 0;    // the line being fed, from 1
  int LastRecordEnd = 0;  // the line where the last record ended
  bool HaveHeader = false;
  std::vector<std::string> Fields;
  std::optional<CsvError> Error;

  int NextRecordStart() const {
    int line = LastRecordEnd + 1;
    while (line <= static_cast<int>(Lines->size()) && IsBlankLine((*Lines)[line - 1])) ++line;
    return line;
  }
};

void OnField(void* text, size_t size, void* data) {
  auto& state = *static_cast<ParseState*>(data);
  state.Fields.emplace_back(static_cast<const char*>(text), size);
}

void OnRecordEnd(int, void* data) {
  auto& state = *static_cast<ParseState*>(data);
  const int start = state.NextRecordStart();
  state.LastRecordEnd = state.CurrentLine;
  std::vector<std::string> fields = std::move(state.Fields);
  // Cleared after the move, so the next record starts from no fields whatever state the move left
  // behind.
  state.Fields.clear();
  // After an error, later records are drained but ignored; ReadCsv throws the first error found.
  if (state.Error) return;
  if (!state.HaveHeader) {
    state.File->Header = std::move(fields);
    state.HaveHeader = true;
    return;
  }
  const size_t expected = state.File->Header.size();
  if (fields.size() < expected) {
    state.Error = CsvError(CsvProblem::TooFewFields, start, static_cast<int>(fields.size()),
                           static_cast<int>(expected));
    return;
  }
  // Extra fields pass only when they are empty, as a trailing delimiter makes them. They are then
  // dropped, so every record has the header's length.
  for (size_t k = expected; k < fields.size(); ++k)
    if (!fields[k].empty()) {
      state.Error = CsvError(CsvProblem::TooManyFields, start, static_cast<int>(fields.size()),
                             static_cast<int>(expected));
      return;
    }
  fields.resize(expected);
  state.File->Records.push_back({start, std::move(fields)});
}

// Owns a libcsv parser for one reading.
class Parser {
 public:
  explicit Parser(char delimiter) {
    // CSV_STRICT makes a misplaced quote fail the parse, and CSV_STRICT_FINI makes a quote still
    // open at the end fail csv_fini.
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
    csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  }
  ~Parser() { csv_free(&parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // False when the text breaks the quoting rules.
  bool Feed(std::string_view text, ParseState& state) {
    // libcsv reports fewer bytes than were given when it stops on an error.
    return csv_parse(&parser_, text.data(), text.size(), OnField, OnRecordEnd, &state) ==
           text.size();
  }
  bool Finish(ParseState& state) { return csv_fini(&parser_, OnField, OnRecordEnd, &state) == 0; }

 private:
  csv_parser parser_{};
};

}  // namespace

CsvError::CsvError(CsvProblem problem, int line, int count, int expected, int firstLine)
    : std::runtime_error("CSV error"),
      problem_(problem),
      line_(line),
      count_(count),
      expected_(expected),
      firstLine_(firstLine) {}

CsvFile ReadCsv(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  // Lines end at "\n" (a "\r" before it goes with it); each is fed on its own,
  // so that a record and an error know their line.
  std::vector<std::string_view> lines;
  // Each piece keeps its "\n". libcsv keeps its state between Feed calls, so a quoted field can
  // run over several lines.
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find('\n', start);
    const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, next - start));
    start = next;
  }
  for (size_t k = 0; k < lines.size(); ++k)
    if (!IsUtf8Text(lines[k])) throw CsvError(CsvProblem::NotText, static_cast<int>(k) + 1);

  CsvFile file;
  size_t first = 0;
  while (first < lines.size() && IsBlankLine(lines[first])) ++first;
  // Reached when the text is empty, holds only a byte-order mark, or holds only blank lines.
  if (first == lines.size()) throw CsvError(CsvProblem::Empty, 1);
  file.Delimiter = DetectDelimiter(lines[first]);

  ParseState state;
  state.File = &file;
  state.Lines = &lines;
  Parser parser(file.Delimiter);
  for (size_t k = 0; k < lines.size(); ++k) {
    state.CurrentLine = static_cast<int>(k) + 1;
    // A quote error names the line being fed, not the line where the record started.
    if (!parser.Feed(lines[k], state)) throw CsvError(CsvProblem::StrayQuote, state.CurrentLine);
    if (state.Error) throw *state.Error;
  }
  // Taken before Finish, which can end the last record and so move LastRecordEnd.
  const int openRecord = state.NextRecordStart();
  if (!parser.Finish(state)) throw CsvError(CsvProblem::UnterminatedQuote, openRecord);
  if (state.Error) throw *state.Error;
  if (!state.HaveHeader) throw CsvError(CsvProblem::Empty, 1);
  return file;
}

std::string DescribeCsvError(const CsvError& error,
                             const std::function<std::string(const char*)>& translate) {
  const char* format = "";
  switch (error.Problem()) {
    case CsvProblem::NotText:
      format = "line %1 is not UTF-8 text (save the file as CSV in UTF-8)";
      break;
    case CsvProblem::Empty:
      format = "the file holds no header row";
      break;
    case CsvProblem::UnterminatedQuote:
      format = "line %1: a quoted field is never closed";
      break;
    case CsvProblem::StrayQuote:
      format =
          "line %1: a quote stands inside a field that is not quoted, or after a closing "
          "quote";
      break;
    case CsvProblem::TooFewFields:
      format = "line %1 has %2 fields, fewer than the %3 of the header row";
      break;
    case CsvProblem::TooManyFields:
      format = "line %1 has %2 fields, more than the %3 of the header row";
      break;
    case CsvProblem::DuplicateKey:
      format = "line %1 names the same student as line %4";
      break;
  }
  // The format is translated with its markers in place. Then the first occurrence of each marker
  // is replaced by its number; a marker the format does not hold, such as "%2" for NotText, leaves
  // that value out.
  std::string text = translate(format);
  const std::pair<const char*, int> arguments[] = {{"%1", error.Line()},
                                                   {"%2", error.Count()},
                                                   {"%3", error.Expected()},
                                                   {"%4", error.FirstLine()}};
  for (const auto& [marker, value] : arguments)
    if (const size_t at = text.find(marker); at != std::string::npos)
      text.replace(at, 2, std::to_string(value));
  return text;
}

std::string WriteCsv(const std::vector<std::vector<std::string>>& rows) {
  // The byte-order mark always comes first, even when there are no rows.
  std::string out(kByteOrderMark);
  std::string quoted;
  for (const std::vector<std::string>& row : rows) {
    for (size_t k = 0; k < row.size(); ++k) {
      const std::string& field = row[k];
      if (k > 0) out += ',';
      // Spaces at either end are quoted because ReadCsv drops spaces around an unquoted field.
      const bool needsQuotes = field.find_first_of(",\"\r\n") != std::string::npos ||
                               (!field.empty() && (field.front() == ' ' || field.back() == ' '));
      if (!needsQuotes) {
        out += field;
        continue;
      }
      // Leaves room for every byte doubled plus two quotes, the most csv_write can produce; the
      // string is then cut to the length it wrote.
      quoted.resize(field.size() * 2 + 2);
      quoted.resize(csv_write(quoted.data(), quoted.size(), field.data(), field.size()));
      out += quoted;
    }
    out += "\r\n";
  }
  return out;
}
