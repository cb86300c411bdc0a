/*
 * Implements the gradebook export and the two CSV imports (scores and students) of the
 * command-line tool, from option parsing to running each one on a gradebook already in memory.
 * ParseExportOption and ParseImportOption each take one option name and call the value callback
 * only for options that carry a value. They return nullopt for names they don't know, so the
 * caller can offer the name elsewhere. RunExportCommand fills in the headings, picks CSV or
 * workbook by the output's extension and saves the bytes. Both imports go through ImportCsv, which
 * parses the bytes, resolves columns with FindColumn, changes the book in memory and reports the
 * outcome.
 */
#include "exchange_command.h"

#include <QCoreApplication>

#include <cctype>
#include <ostream>
#include <stdexcept>

#include "byte_stream.h"
#include "csv_file.h"
#include "entries.h"
#include "file_io.h"
#include "grade_export.h"
#include "gradebook.h"
#include "paste_students.h"
#include "printable_text.h"
#include "roster_import.h"
#include "score_import.h"
#include "workbook_file.h"

namespace {

// Prefix of every message written to the error stream.
constexpr const char* kTool = "quillmark-cli";

// The context "QuillmarkCli" is the one the QT_TRANSLATE_NOOP texts below are marked with, so
// their translations are found when they pass through here.
std::string Tr(const char* text) {
  return QCoreApplication::translate("QuillmarkCli", text).toStdString();
}

// Only the end of `text` is lowered, so `tail` must already be lowercase. For example,
// "Marks.XLSX" ends with ".xlsx". A tail longer than the text returns false before substr could
// throw.
bool EndsWith(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  std::string end = text.substr(text.size() - tail.size());
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == tail;
}

}  // namespace

const char* const kExportCommandHelp = QT_TRANSLATE_NOOP(
    "QuillmarkCli",
    "Writes the grades of the gradebook FILE for a learning platform, the school's\n"
    "office or a spreadsheet. OUT.csv is a CSV file (UTF-8 with a byte-order mark,\n"
    "commas, one row a student after a header row); OUT.xlsx is a spreadsheet\n"
    "workbook of the whole gradebook (numbers as numbers, the header row frozen).\n"
    "Without --whole the CSV file holds the final grades: ID, name, average and,\n"
    "with --letters or when the gradebook shows letters, the letter.\n"
    "Options of this command:\n"
    "  -o, --output OUT              the file to write (required)\n"
    "  --whole                       every student with every entry as typed\n"
    "  --letters                     a column of the average's letter\n"
    "  --points-row                  (whole gradebook) a second header row of each\n"
    "                                grade's points\n"
    "  --id-heading TEXT             the heading of the ID column\n"
    "  --average-heading TEXT        the heading of the average column\n"
    "Without them the headings are the program's, as its Export dialog last had\n"
    "them (ID and Average at first).\n");

std::optional<std::string> ParseExportOption(
    const std::string& name, const std::function<std::optional<std::string>()>& value,
    ExportCommandOptions& options) {
  // Stores value() in the field. Returns an empty string when there was a value, otherwise the
  // "needs a value" message, and the field is then left empty.
  auto text = [&](std::optional<std::string>& field) -> std::string {
    field = value();
    return field ? std::string() : name + Tr(" needs a value");
  };
  // Stays empty for the three flags, which cannot fail.
  std::string error;
  if (name == "--whole")
    options.Whole = true;
  else if (name == "--letters")
    options.Letters = true;
  else if (name == "--points-row")
    options.PointsRow = true;
  else if (name == "--id-heading")
    error = text(options.IdHeading);
  else if (name == "--average-heading")
    error = text(options.AverageHeading);
  else
    return std::nullopt;
  // Set for every recognized export option, even one whose value was missing.
  options.Given = true;
  // An empty string means the option was taken. A non-empty one is the message to report.
  return error;
}

ExitStatus RunExportCommand(const Gradebook& book, const ExportCommandOptions& options,
                            std::ostream& err) {
  ExportOptions exportOptions;
  ExportHeadings& headings = exportOptions.Headings;
  // A heading given on the command line wins; otherwise the translated default is used.
  headings.Id = options.IdHeading.value_or(Tr("ID"));
  headings.Name = Tr("Name");
  headings.Average = options.AverageHeading.value_or(Tr("Average"));
  headings.Letter = Tr("Letter");
  headings.PointsPossible = Tr("Points possible");
  // The letter column is added when asked for or when the gradebook itself shows letters.
  exportOptions.Letters = options.Letters || book.ShowLetters;
  exportOptions.PointsRow = options.PointsRow;
  try {
    std::string bytes;
    // A ".xlsx" output always gets the whole gradebook, whether or not --whole was given. Any
    // other extension, or none, gets CSV.
    if (EndsWith(options.Output, ".xlsx"))
      bytes = WriteWorkbook(WholeGradebookTable(book, exportOptions), HeaderRows(exportOptions),
                            Tr("Gradebook"));
    else if (options.Whole)
      bytes = WriteCsv(ExportTexts(WholeGradebookTable(book, exportOptions)));
    else
      bytes = WriteCsv(ExportTexts(FinalGradesTable(book, exportOptions)));
    // Called only once all the bytes are built, so a failure while building the table leaves the
    // output untouched.
    SaveFileAtomically(options.Output, bytes);
  } catch (const std::runtime_error& error) {  // FileWriteError, FileAccessError
    err << kTool << ": " << error.what() << "\n";
    return ExitStatus::FileError;
  }
  return ExitStatus::Success;
}

const char* const kImportScoresCommandHelp = QT_TRANSLATE_NOOP(
    "QuillmarkCli",
    "Reads the scores of SCORES.csv (a header row, then a line a student; commas,\n"
    "semicolons or tabs) into the grade --grade of the gradebook FILE, as the\n"
    "program's Import Scores does, and saves it (to -o OUT.gbd, else over FILE).\n"
    "A grade of that name is made at the end when there is none. The key column\n"
    "names the student: it is matched with the students' IDs first, then with\n"
    "their names (letter case and blanks around ignored). Students not found,\n"
    "names two students share, empty scores and scores that are neither a number\n"
    "nor a letter are listed and not written; an entry already there is kept\n"
    "unless --replace is given. A file with a broken line, or the same student\n"
    "twice, writes nothing (status 1).\n"
    "Options of this command:\n"
    "  --grade NAME                  the grade to write (required)\n"
    "  --key-column COLUMN           the column naming the student: its heading or\n"
    "                                its number from 1 (default: the first)\n"
    "  --score-column COLUMN         the column of scores (default: the second)\n"
    "  --replace                     replace entries already there\n"
    "  -o, --output OUT.gbd          where to save (default: over FILE)\n");

const char* const kImportStudentsCommandHelp = QT_TRANSLATE_NOOP(
    "QuillmarkCli",
    "Reads a class list, a CSV file with a header row, into the gradebook FILE as\n"
    "the program's Import Students does, and saves it (to -o OUT.gbd, else over\n"
    "FILE). A line whose ID a student has already is that student; a line without\n"
    "an ID is matched by name as Paste matches names; every other line becomes a\n"
    "new student at the end. Lines without a name are skipped. A file with a\n"
    "broken line, or the same ID (or, without IDs, the same name) twice, writes\n"
    "nothing (status 1).\n"
    "Options of this command:\n"
    "  --name-column COLUMN          the column of names: its heading or its\n"
    "                                number from 1 (default: the first)\n"
    "  --id-column COLUMN            the column of IDs (default: none)\n"
    "  -o, --output OUT.gbd          where to save (default: over FILE)\n");

std::optional<std::string> ParseImportOption(
    const std::string& name, const std::function<std::optional<std::string>()>& value,
    ImportCommandOptions& options) {
  // Stays null for --replace. A non-null pointer marks an option that takes a value.
  std::optional<std::string>* field = nullptr;
  if (name == "--grade")
    field = &options.Grade;
  else if (name == "--key-column")
    field = &options.KeyColumn;
  else if (name == "--score-column")
    field = &options.ScoreColumn;
  else if (name == "--name-column")
    field = &options.NameColumn;
  else if (name == "--id-column")
    field = &options.IdColumn;
  else if (name == "--replace")
    options.Replace = true;
  else
    return std::nullopt;
  // --replace needs no value, so value() is not called and the option is accepted.
  if (field == nullptr) return std::string();
  *field = value();
  // The result of value() is stored even when it is empty, so the field stays unset along with the
  // error.
  return *field ? std::string() : name + Tr(" needs a value");
}

// True only for the two column options of the student import. The score options and --replace give
// false.
bool IsStudentImportOption(const std::string& name) {
  return name == "--name-column" || name == "--id-column";
}

namespace {

// A column by its heading (as names are matched) or its number from 1; -1
// when the file has no such column.
int FindColumn(const CsvFile& file, const std::optional<std::string>& given, int fallback) {
  // Without a given column, the fallback is used only if the header has that many columns. For
  // example, fallback 1 with a one-column header gives -1, and fallback -1 always gives -1.
  if (!given) return fallback < static_cast<int>(file.Header.size()) ? fallback : -1;
  // Headings are tried first, so a column headed "2" wins over the column numbered 2.
  for (size_t k = 0; k < file.Header.size(); ++k)
    if (NormalizeKey(file.Header[k]) == NormalizeKey(*given)) return static_cast<int>(k);
  // A number counts only if it is whole and within 1 to the header size. With three columns, "2"
  // gives index 1, while "0", "4" and "2.5" give -1.
  const std::optional<double> number = TryParseNumber(*given);
  if (number && *number >= 1 && *number <= static_cast<double>(file.Header.size()) &&
      *number == static_cast<int>(*number))
    return static_cast<int>(*number) - 1;
  return -1;
}

// Returns the English text; the caller passes it through Tr to translate it.
const char* MatchText(ScoreMatch match) {
  switch (match) {
    case ScoreMatch::Keep:
      return QT_TRANSLATE_NOOP("QuillmarkCli", "has an entry already, kept");
    case ScoreMatch::NotFound:
      return QT_TRANSLATE_NOOP("QuillmarkCli", "no student has this ID or name");
    case ScoreMatch::Ambiguous:
      return QT_TRANSLATE_NOOP("QuillmarkCli", "several students have this name");
    case ScoreMatch::NoScore:
      return QT_TRANSLATE_NOOP("QuillmarkCli", "no score");
    case ScoreMatch::NotAScore:
      return QT_TRANSLATE_NOOP("QuillmarkCli", "not a number or a letter of the letter table");
    // Lines that are written are not reported, so they have no text.
    case ScoreMatch::Write:
    case ScoreMatch::Replace:
      break;
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

}  // namespace

namespace {

// What both imports share: the CSV file read from `bytes` and given to
// `import`, which returns false when a column it was told of is not there.
// A file that cannot be read, or such a column, writes nothing.
std::optional<ExitStatus> ImportCsv(const std::string& path, const std::string& bytes,
                                    std::ostream& err,
                                    const std::function<bool(const CsvFile&)>& import) {
  // When the callback returns true, nullopt tells the caller the import went through. False falls
  // through to the missing-column message.
  try {
    if (import(ReadCsv(bytes))) return std::nullopt;
    err << kTool << ": " << path << ": " << Tr("the file has no such column") << "\n";
  } catch (const CsvError& error) {
    // Adapter that lets DescribeCsvError translate the English pieces of its message.
    const auto translate = [](const char* english) { return Tr(english); };
    err << kTool << ": " << path << ": " << DescribeCsvError(error, translate)
        << Tr("; nothing written") << "\n";
  }
  return ExitStatus::FileError;
}

}  // namespace

std::optional<ExitStatus> ImportScoresIntoBook(Gradebook& book, const std::string& scoresPath,
                                               const std::string& bytes,
                                               const ImportCommandOptions& options,
                                               std::ostream& out, std::ostream& err) {
  return ImportCsv(scoresPath, bytes, err, [&](const CsvFile& file) {
    ScoreImportChoice choice;
    // Defaults: the key is the first column (0) and the score the second (1).
    choice.KeyColumn = FindColumn(file, options.KeyColumn, 0);
    choice.ScoreColumn = FindColumn(file, options.ScoreColumn, 1);
    if (choice.KeyColumn < 0 || choice.ScoreColumn < 0) return false;
    // Takes the first grade whose normalized name matches. The `choice.Grade < 0` condition stops
    // the loop there, which relies on Grade starting negative. Requires options.Grade to hold a
    // value. If no grade matches, Grade keeps its initial value and ImportScores is given the
    // name.
    for (int grade = 0; grade < book.GradeCount() && choice.Grade < 0; ++grade)
      if (NormalizeKey(book.GradeName(grade)) == NormalizeKey(*options.Grade)) choice.Grade = grade;
    choice.ReplaceExisting = options.Replace;
    // The plan is built before the book changes, and its lines are what the report below lists.
    const ScoreImportPlan plan = PlanScoreImport(book, file, choice);
    ImportScores(book, plan, choice, *options.Grade);
    out << Tr("scores written: ") << plan.ToWrite() << "\n";
    // Lists only lines that were not written: line number, printable key and reason, separated by
    // tabs.
    for (const ScoreLine& line : plan.Lines)
      if (line.Match != ScoreMatch::Write && line.Match != ScoreMatch::Replace)
        out << Tr("line ") << line.Line << "\t" << PrintableField(line.Key) << "\t"
            << Tr(MatchText(line.Match)) << "\n";
    // True even when no score was written; only a missing column returns false.
    return true;
  });
}

std::optional<ExitStatus> ImportStudentsIntoBook(Gradebook& book, const std::string& listPath,
                                                 const std::string& bytes,
                                                 const ImportCommandOptions& options,
                                                 std::ostream& out, std::ostream& err) {
  return ImportCsv(listPath, bytes, err, [&](const CsvFile& file) {
    RosterChoice choice;
    choice.NameColumn = FindColumn(file, options.NameColumn, 0);
    // An ID column is looked up only when one was asked for. Its fallback of -1 means there is no
    // default.
    choice.IdColumn = options.IdColumn ? FindColumn(file, options.IdColumn, -1) : -1;
    // Fails on a missing name column, or on an ID column that was asked for but not found.
    if (choice.NameColumn < 0 || (options.IdColumn && choice.IdColumn < 0)) return false;
    const RosterPlan plan = PlanRosterImport(book, file, choice);
    // Only the number of added students is reported; students that were matched are not counted.
    const PasteResult result = PasteStudents(book, plan.Records, nullptr);
    out << Tr("students added: ") << result.AddedStudents << "\n";
    return true;
  });
}
