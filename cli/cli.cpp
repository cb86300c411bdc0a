/*
 * Turns a command line into options and words, finds the command named by the first word in
 * kCommands and runs it. The order is fixed: parse, answer --help, refuse option groups the
 * command does not take, check the argument count, read a --password-stdin line, then call the
 * command's Run. Commands that need a gradebook open it through OpenGradebook, which recomputes
 * the averages and records in RunContext::ReadIn the character set the file was read in; convert,
 * the imports and check then write or judge text in that set. Errors go to the error stream with
 * the tool's name in front, and each path ends in an ExitStatus.
 */
#include "cli.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>

#include <QCoreApplication>

#include "averages.h"
#include "byte_stream.h"
#include "chart_command.h"
#include "check_command.h"
#include "encrypted_file.h"
#include "entries.h"
#include "exchange_command.h"
#include "file_io.h"
#include "gradebook_file.h"
#include "printable_text.h"
#include "recover_command.h"
#include "report_command.h"
#include "text_encoding.h"
#include "text_losses.h"

namespace {

// The prefix of every message on the error output and of the usage lines.
constexpr const char* kTool = "quillmark-cli";

// A text the user reads, through the translations. Arguments go in as bytes,
// so a file name that is no valid UTF-8 is printed as it is.
std::string Tr(const char* text) {
  // Uses the "QuillmarkCli" context, the same one the QT_TRANSLATE_NOOP texts below are marked
  // with, so their translations are found.
  return QCoreApplication::translate("QuillmarkCli", text).toStdString();
}
std::string Tr(const char* text, const std::string& argument) {
  std::string result = Tr(text);
  // Only the first "%1" is replaced, after translation. For example Tr("unknown command '%1'",
  // "foo") gives "unknown command 'foo'"; a translation without "%1" drops the argument.
  if (const size_t at = result.find("%1"); at != std::string::npos) result.replace(at, 2, argument);
  return result;
}

// The options that only some commands take, in groups; the other options
// every command takes. A command's row in kCommands lists the groups it takes,
// and the command line refuses the others.
enum OptionGroup : unsigned {
  ReportOptions = 1u << 0,         // the print dialog's choices
  ChartOptions = 1u << 1,          // the chart window's choices
  ConvertOptions = 1u << 2,        // --to-charset, --lossy
  OutputOption = 1u << 3,          // -o, --output
  ProtectOptions = 1u << 4,        // --remove
  ExportOptions = 1u << 5,         // the export's choices
  ScoreImportOptions = 1u << 6,    // --grade, --key-column, --score-column, --replace
  VerboseOption = 1u << 7,         // -v, --verbose
  RecoverOptions = 1u << 8,        // --list
  StudentImportOptions = 1u << 9,  // --name-column, --id-column
};

// What the command line says when a command is given a group it does not take,
// in the order the groups are looked at.
struct OptionGroupRefusal {
  OptionGroup Group;
  const char* Message;
};
// Only the first refused group in this order is reported; with show given both --lossy and -o, the
// convert message comes out, since ConvertOptions is checked before OutputOption.
const OptionGroupRefusal kOptionGroupRefusals[] = {
    {ReportOptions,
     QT_TRANSLATE_NOOP("QuillmarkCli", "the report options belong to the report command")},
    {ChartOptions,
     QT_TRANSLATE_NOOP("QuillmarkCli", "the chart options belong to the chart command")},
    {ConvertOptions,
     QT_TRANSLATE_NOOP("QuillmarkCli", "--to-charset and --lossy belong to the convert command")},
    {RecoverOptions, QT_TRANSLATE_NOOP("QuillmarkCli", "--list belongs to the recover command")},
    {OutputOption,
     QT_TRANSLATE_NOOP("QuillmarkCli",
                       "-o belongs to the chart, report, export, import and recover commands")},
    {ExportOptions,
     QT_TRANSLATE_NOOP("QuillmarkCli", "the export options belong to the export command")},
    {ScoreImportOptions,
     QT_TRANSLATE_NOOP("QuillmarkCli",
                       "--grade, --key-column, --score-column and --replace belong to the "
                       "import-scores command")},
    {StudentImportOptions,
     QT_TRANSLATE_NOOP("QuillmarkCli",
                       "--name-column and --id-column belong to the import-students command")},
    {ProtectOptions, QT_TRANSLATE_NOOP("QuillmarkCli", "--remove belongs to the protect command")},
    {VerboseOption, QT_TRANSLATE_NOOP("QuillmarkCli", "--verbose belongs to the show command")},
};

// The options of a command line.
struct CliOptions {
  // Set by --password, or by the first line of standard input when --password-stdin is given.
  std::optional<std::string> Password;
  bool PasswordFromStdin = false;
  // Empty means the environment's setting is kept; on or off overrides it when a gradebook is
  // opened.
  std::optional<bool> OmitZeros;
  bool Help = false;
  ReportCommandOptions Report;
  ChartCommandOptions Chart;
  ExportCommandOptions Export;
  ImportCommandOptions Import;
  // Only the import commands read this; they save to it, or back over the gradebook when it is
  // empty.
  std::optional<std::string> Output;     // -o: where a command writes
  FileCharset Charset;                   // --charset: files are read in it
  std::optional<FileCharset> ToCharset;  // --to-charset: convert writes in it
  bool Lossy = false;                    // --lossy: convert even so
  bool RemovePassword = false;           // --remove: protect takes the password away
  bool Verbose = false;                  // --verbose: show tells the set read in
  bool List = false;                     // --list: recover lists the copies
  // Checked against the command's OwnOptions once the whole line is parsed.
  unsigned GroupsGiven = 0;              // the OptionGroups on the command line
};

struct RunContext {
  CliEnvironment& Environment;
  CliOptions Options;
  // Filled by ReadGradebook inside OpenGradebook; unset before a gradebook is opened.
  FileCharset ReadIn;  // the set the gradebook opened was read in
  std::ostream& Out() { return Environment.Out; }
  std::ostream& Err() { return Environment.Err; }
};

// One command of the tool. A new command is one more row of kCommands.
struct CliCommand {
  const char* Name;
  const char* Arguments;  // as shown in the usage line
  // -1 means any number of words; the command's Run then checks the count itself, as recover and
  // help do.
  int ArgumentCount;
  const char* Summary;  // one line for the tool's help
  const char* Help;     // the command's own help, after its usage line
  unsigned OwnOptions;  // the OptionGroups it takes besides the shared options
  // Called with the words after the command's name.
  ExitStatus (*Run)(RunContext& context, std::span<const std::string> arguments);
};

ExitStatus RunShow(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunConvert(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunHelp(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunReport(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunChart(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunCheck(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunProtect(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunExport(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunImportScores(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunImportStudents(RunContext& context, std::span<const std::string> arguments);
ExitStatus RunRecover(RunContext& context, std::span<const std::string> arguments);

// The tool's help lists the commands in this order, and FindCommand returns the first row whose
// name matches.
const CliCommand kCommands[] = {
    {"show", "FILE", 1,
     QT_TRANSLATE_NOOP("QuillmarkCli", "print the gradebook's table as the window shows it"),
     QT_TRANSLATE_NOOP(
         "QuillmarkCli",
         "Prints the table of a gradebook (version 2.0 or 1.0) as the window shows it\n"
         "after the file is opened: the averages recomputed, with their letters when\n"
         "the gradebook shows letters, and the entries of curved grades with their\n"
         "curve. One row a line, from the averages row to the last student; cells are\n"
         "separated by one tab, and a tab or line break inside a cell is printed as a\n"
         "blank, any other control character as its code (\\x1b for ESC).\n"
         "Options of this command:\n"
         "  -v, --verbose         first tell, on the error output, the character set the\n"
         "                        file was read in\n"),
     VerboseOption, RunShow},
    {"convert", "IN OUT", 2,
     QT_TRANSLATE_NOOP("QuillmarkCli", "write a gradebook of version 2.0 or 1.0 as version 2.0"),
     QT_TRANSLATE_NOOP(
         "QuillmarkCli",
         "Reads the gradebook IN (version 2.0 or 1.0), recomputes its averages and\n"
         "writes it to OUT as a version 2.0 file, as saving it in the window would.\n"
         "OUT is replaced only once the whole file is written; when anything fails,\n"
         "nothing is written. A file that the program has just saved converts to the\n"
         "same bytes; an encrypted one stays encrypted with its password.\n"
         "A file whose texts are all UTF-8 is read as UTF-8, any other in the character\n"
         "set of --charset; it is written in that of --to-charset (default: the set it\n"
         "was read in). Text that the output's character set cannot\n"
         "keep, or that is longer than the file keeps, is listed and nothing is written\n"
         "(status 1), unless --lossy is given: then each such character becomes \"?\"\n"
         "and long texts are cut. Two letters of the letter table that would become the\n"
         "same letter are refused even with --lossy, since the averages would change.\n"
         "Options of this command:\n"
         "  --to-charset NAME     the character set to write (default: the one read in)\n"
         "  --lossy               write even when text changes\n"),
     ConvertOptions, RunConvert},
    {"report", "KIND FILE -o OUT.pdf", 2,
     QT_TRANSLATE_NOOP("QuillmarkCli",
                       "write the gradebook, criteria or progress report as a PDF file"),
     QT_TRANSLATE_NOOP(
         "QuillmarkCli",
         "Lays out a report of the gradebook FILE exactly as the program prints it and\n"
         "writes it to the PDF file OUT (fonts embedded). KIND is one of:\n"
         "  gradebook   the table of every student's entries in groups of grades\n"
         "  criteria    the categories and each grade's percent of the final grade\n"
         "  progress    every grade with its entry, points, percentage and class\n"
         "              average, a student a page\n"
         "Report options (the print dialog's):\n"
         "  -o, --output OUT             the PDF file to write (required)\n"
         "  --orientation portrait|landscape\n"
         "                               the gradebook report's page (default portrait)\n"
         "  --print-grade exact|numbers|letters|both\n"
         "                               how the gradebook report prints entries\n"
         "  --print-student names|ids    the gradebook report's student column\n"
         "  --omit-empty-grades          leave out the grades after the last entry\n"
         "  --entries-as-typed           entries as typed; by default as the program\n"
         "                               shows them, a grade's curve added\n"
         "  --student NAME|N             the progress report of one student (a name, or\n"
         "                               a number from 1); default: every student\n"
         "  --class-averages on|off      the progress report's class average of each\n"
         "                               grade (default on)\n"
         "  --school NAME                the school the reports name (default: the\n"
         "                               program's setting on the Description page)\n"
         "When there is nothing to print (no student, or no grade for the progress\n"
         "report), no file is written and the status is 3. OUT is replaced only once\n"
         "it is completely written; when writing fails, the old file stays and the\n"
         "status is 1. A device or a pipe (-o /dev/stdout) is written through.\n"),
     ReportOptions | OutputOption, RunReport},
    {"chart", "FILE", 1,
     QT_TRANSLATE_NOOP("QuillmarkCli",
                       "draw a chart of the gradebook as SVG or PNG, with its statistics"),
     kChartCommandHelp, ChartOptions | OutputOption, RunChart},
    {"check", "FILE", 1,
     QT_TRANSLATE_NOOP("QuillmarkCli", "list the gradebook's invalid entries and other problems"),
     kCheckCommandHelp, 0, RunCheck},
    {"protect", "FILE", 1,
     QT_TRANSLATE_NOOP("QuillmarkCli", "encrypt a gradebook with a new password, or remove it"),
     QT_TRANSLATE_NOOP(
         "QuillmarkCli",
         "Gives the gradebook FILE a new password and writes it back encrypted: its\n"
         "names, grades and notes can no longer be read from the file without the\n"
         "password. The new password is read from standard input, twice (the two\n"
         "lines must match), or once with --password-stdin. A file that has a\n"
         "password already needs it first: with --password, or with --password-stdin\n"
         "as the first line, before the new one.\n"
         "FILE is replaced only once the whole file is written; when anything fails,\n"
         "nothing is written.\n"
         "Options of this command:\n"
         "  --remove              take the password away: the file is written\n"
         "                        unencrypted, as version 2.0 without a password\n"),
     ProtectOptions, RunProtect},
    {"export", "FILE -o OUT.csv", 1,
     QT_TRANSLATE_NOOP("QuillmarkCli",
                       "write the final grades or the whole gradebook as CSV or .xlsx"),
     kExportCommandHelp, ExportOptions | OutputOption, RunExport},
    {"import-scores", "FILE SCORES.csv --grade NAME", 2,
     QT_TRANSLATE_NOOP("QuillmarkCli", "read a CSV file of scores into a grade of the gradebook"),
     kImportScoresCommandHelp, ScoreImportOptions | OutputOption, RunImportScores},
    {"import-students", "FILE LIST.csv", 2,
     QT_TRANSLATE_NOOP("QuillmarkCli", "read a class list from a CSV file into the gradebook"),
     kImportStudentsCommandHelp, StudentImportOptions | OutputOption, RunImportStudents},
    {"recover", "--list | COPY -o OUT.gbd", -1,
     QT_TRANSLATE_NOOP("QuillmarkCli",
                       "list the recovery copies, or write one out as a gradebook file"),
     kRecoverCommandHelp, RecoverOptions | OutputOption, RunRecover},
    {"help", "[COMMAND]", -1,
     QT_TRANSLATE_NOOP("QuillmarkCli", "show this help, or the help of one command"),
     QT_TRANSLATE_NOOP("QuillmarkCli", "Shows the tool's help, or the help of COMMAND.\n"), 0,
     RunHelp},
};

// Exact, case-sensitive match; nullptr for an unknown name.
const CliCommand* FindCommand(const std::string& name) {
  for (const CliCommand& command : kCommands)
    if (name == command.Name) return &command;
  return nullptr;
}

const char* const kOptionsHelp = QT_TRANSLATE_NOOP(
    "QuillmarkCli",
    "Options:\n"
    "  --password P          the password of a protected gradebook. Other users\n"
    "                        of this computer can see a command line: prefer\n"
    "                        --password-stdin\n"
    "  --password-stdin      read the password from the first line of standard input\n"
    "  --omit-zeros on|off   leave zero entries out of the class averages (default:\n"
    "                        the program's setting)\n"
    "  --charset NAME        the character set of the gradebook files: windows-1252,\n"
    "                        windows-1250, windows-1251, windows-1253, windows-1254,\n"
    "                        windows-1257 or utf-8 (default: the program's setting,\n"
    "                        at first windows-1252). A file whose texts are all\n"
    "                        UTF-8 is read as UTF-8 whatever the set\n"
    "  -h, --help            show the help (of the command, after one)\n");

void PrintToolHelp(std::ostream& out) {
  out << Tr("Usage: ") << kTool << " [OPTIONS] COMMAND [ARGUMENTS]\n\n"
      << Tr("Reads and writes Quillmark gradebook files (.gbd) from a terminal.\n\n")
      << Tr("Commands:\n");
  for (const CliCommand& command : kCommands) {
    std::string usage = std::string(command.Name) + " " + command.Arguments;
    // Pads the usage to at least 22 characters and always at least two blanks: "show FILE" (9)
    // becomes 22 wide, while "import-scores FILE SCORES.csv --grade NAME" (42) becomes 44.
    usage.resize(std::max<size_t>(usage.size() + 2, 22), ' ');
    out << "  " << usage << Tr(command.Summary) << "\n";
  }
  out << "\n"
      << Tr(kOptionsHelp) << "\n"
      << Tr("Exit status: 0 success; 1 a file could not be read or written, or the check\n"
            "found an error; 2 a protected gradebook without its password; 3 a report\n"
            "with nothing to print; 64 a command line that is not understood.\n");
}

void PrintCommandHelp(std::ostream& out, const CliCommand& command) {
  out << Tr("Usage: ") << kTool << " " << command.Name << " [OPTIONS] " << command.Arguments
      << "\n\n"
      << Tr(command.Help) << "\n"
      << Tr(kOptionsHelp);
}

// Prints the message, then a hint naming the command's help when the command is known, for example
// "Try 'quillmark-cli report --help'.", and returns the Usage status.
ExitStatus UsageError(RunContext& context, const std::string& message, const CliCommand* command) {
  context.Err() << kTool << ": " << message << "\n"
                << Tr("Try '%1 --help'.\n",
                      kTool + (command ? std::string(" ") + command->Name : std::string()));
  return ExitStatus::Usage;
}

// Opens a gradebook as the window does: the whole file read first, the
// password asked for, the averages recomputed. Returns the exit status of a
// failure, or nothing when `book` holds the file.
std::optional<ExitStatus> OpenGradebook(RunContext& context, const std::string& path,
                                        Gradebook& book) {
  // The whole file is read into memory before parsing; a read failure becomes FileError with the
  // error's own text.
  std::string data;
  try {
    data = ReadFileBytes(path);
  } catch (const FileAccessError& error) {
    context.Err() << kTool << ": " << error.what() << "\n";
    return ExitStatus::FileError;
  }
  // The environment's settings are copied into the book first, so --omit-zeros overrides only this
  // run.
  book.Settings = context.Environment.Settings;
  if (context.Options.OmitZeros) book.Settings.OmitZeros = *context.Options.OmitZeros;

  const std::optional<std::string>& password = context.Options.Password;
  bool wrongPassword = false;
  // For a file protected but not encrypted: the password's saved form, cut at 255, is compared in
  // both forms the stored one may be in. wrongPassword tells the refusal message at 476 whether a
  // password was given.
  const PasswordPrompt prompt = [&](const std::string& expected) {
    if (!password) return false;
    // `expected` is read as UTF-8 or in the single-byte set: the password
    // as either would keep it.
    const FileCharset& charset = context.Options.Charset;
    // The password counts as right when either its UTF-8 form or its form in the --charset
    // single-byte set matches `expected`.
    wrongPassword = FileCharset::Utf8().SavedForm(*password, 255) != expected &&
                    charset.SingleByteSet().SavedForm(*password, 255) != expected;
    return !wrongPassword;
  };
  // For an encrypted file, `opens` tries the password itself; without --password the prompt
  // refuses at once.
  const EncryptedPasswordPrompt askEncrypted = [&](const PasswordTry& opens) {
    if (!password) return false;
    wrongPassword = !opens(*password);
    return !wrongPassword;
  };
  LoadResult result;
  try {
    // ReadGradebook records the set it read in through &context.ReadIn; a FileReadError is printed
    // with its translated reason.
    result =
        ReadGradebook(book, data, prompt, context.Options.Charset, &context.ReadIn, askEncrypted);
  } catch (const FileReadError& error) {
    context.Err()
        << kTool << ": " << path << ": " << error.what() << ": "
        << QCoreApplication::translate("ReadFailure", ReadFailureText(error.Reason())).toStdString()
        << "\n";
    return ExitStatus::FileError;
  }
  switch (result) {
    case LoadResult::Loaded:
      // The averages are recomputed as the window does after opening, so every command sees them
      // fresh.
      RefreshAverages(book);
      // The floor of the whole-process benchmarks (bench/whole_process.cpp):
      // the command's start and the opening, without the command's work.
      if (qEnvironmentVariableIsSet("QUILLMARK_CLI_STOP_AFTER_READING")) return ExitStatus::Success;
      return std::nullopt;
    // Three messages: a wrong password on an encrypted file cannot be told apart from a damaged
    // one; a wrong one on a protected file is plainly wrong; with none given the user is told how
    // to give it.
    case LoadResult::PasswordRefused:
      if (wrongPassword && IsEncryptedFile(data))
        context.Err() << kTool << ": " << path << ": "
                      << Tr("The password is wrong, or the file was changed or damaged") << "\n";
      else if (wrongPassword)
        context.Err() << kTool << ": " << path << ": " << Tr("Password is incorrect") << "\n";
      else
        context.Err() << kTool << ": " << path
                      << Tr(" is protected by a password: give it with --password-stdin or "
                            "--password\n");
      return ExitStatus::Password;
    // Falls out of the switch to the "not a gradebook" message below.
    case LoadResult::UnknownVersion:
      break;
  }
  context.Err() << kTool << ": " << path << Tr(": not a gradebook of version 2.0 or 1.0\n");
  return ExitStatus::FileError;
}

ExitStatus RunShow(RunContext& context, std::span<const std::string> arguments) {
  Gradebook book;
  if (const auto failure = OpenGradebook(context, arguments[0], book)) return *failure;
  if (context.Options.Verbose)
    context.Err() << kTool << ": " << arguments[0] << ": "
                  << Tr("read in %1\n", context.ReadIn.Name());
  // The table as the grid shows it: the class averages, the names of the
  // grades, then one line per student.
  std::string line;
  // One buffer is reused for every row, and each row is written to the output with a single
  // insertion; `cell` gives a column's text by grade index.
  const auto printLine = [&](const std::string& average, const std::string& name,
                             const auto& cell) {
    line.clear();
    AppendPrintableField(line, average);
    line += '\t';
    AppendPrintableField(line, name);
    for (int grade = 0; grade < book.GradeCount(); ++grade) {
      line += '\t';
      AppendPrintableField(line, cell(grade));
    }
    line += '\n';
    context.Out() << line;
  };
  // The first row holds the class averages, the second the grade names; then comes one row per
  // student.
  printLine(book.AveragesHeading(), book.GradesMeanText(),
            [&](int grade) { return book.ClassAverageText(grade); });
  printLine(book.StudentsMeanText(), book.NamesHeading(),
            [&](int grade) { return book.GradeName(grade); });
  for (int student = 0; student < book.StudentCount(); ++student)
    printLine(book.StudentAverageText(student), book.StudentName(student),
              [&](int grade) { return book.ShownEntryText(student, grade); });
  // Flushing first lets a failed write, such as to a closed pipe, show in the stream state, so it
  // becomes FileError instead of Success.
  context.Out().flush();
  return context.Out() ? ExitStatus::Success : ExitStatus::FileError;
}

// The "TextLoss" context, the same one check_command.cpp passes to CheckGradebook.
std::string TranslateTextLoss(const char* english) {
  return QCoreApplication::translate("TextLoss", english).toStdString();
}

// How many changed texts convert lists before "and N more".
constexpr size_t kLossesListed = 20;

// Saves `book` (read from `source`) to `path` in `charset`, as convert and
// the imports do: text the set cannot keep is listed and nothing is written,
// unless `lossy`; letters that would become one are refused even then.
ExitStatus SaveBook(RunContext& context, const Gradebook& book, const std::string& source,
                    const std::string& path, const FileCharset& charset, bool lossy) {
  // Letter clashes are looked for first and refuse the save even with --lossy, since two letters
  // saved alike would change the averages.
  if (const std::optional<LetterClash> clash = FindLetterClash(book, charset)) {
    context.Err() << kTool << ": " << source << ": "
                  << Tr("the letters \u201c%1\u201d and ", PrintableField(clash->FirstText))
                  << Tr("\u201c%1\u201d would both read ", PrintableField(clash->SecondText))
                  << Tr("\u201c%1\u201d in ", PrintableField(clash->Saved)) << charset.Name()
                  << Tr(", and the averages would change; nothing written\n");
    return ExitStatus::FileError;
  }
  // The loss check runs only without --lossy; with it, the book is written as GradebookFileBytes
  // makes it in `charset`.
  if (!lossy) {
    const std::vector<TextLoss> losses = FindTextLosses(book, charset);
    if (!losses.empty()) {
      // At most kLossesListed losses are described, through PrintableLines so control characters
      // in names cannot break the output.
      context.Err() << kTool << ": " << source << ": "
                    << Tr("%1 cannot keep this text; nothing written (--lossy writes it "
                          "changed):\n",
                          charset.Name())
                    << PrintableLines(
                           DescribeTextLosses(book, losses, kLossesListed, TranslateTextLoss));
      return ExitStatus::FileError;
    }
  }
  try {
    SaveFileAtomically(path, GradebookFileBytes(book, charset));
  } catch (const FileWriteError& error) {
    context.Err() << kTool << ": " << error.what() << "\n";
    return ExitStatus::FileError;
  }
  return ExitStatus::Success;
}

ExitStatus RunConvert(RunContext& context, std::span<const std::string> arguments) {
  Gradebook book;
  if (const auto failure = OpenGradebook(context, arguments[0], book)) return *failure;
  // Without --to-charset, the output keeps the set the file was read in, so a file read as UTF-8
  // is written as UTF-8 whatever --charset says.
  const FileCharset charset = context.Options.ToCharset.value_or(context.ReadIn);
  return SaveBook(context, book, arguments[0], arguments[1], charset, context.Options.Lossy);
}

// What the import commands share: the gradebook opened, the file read and
// imported by `import`, the gradebook saved.
template <class Import>
ExitStatus RunImport(RunContext& context, std::span<const std::string> arguments,
                     const Import& import) {
  Gradebook book;
  if (const auto failure = OpenGradebook(context, arguments[0], book)) return *failure;
  std::string bytes;
  try {
    bytes = ReadFileBytes(arguments[1]);
  } catch (const FileAccessError& error) {
    context.Err() << kTool << ": " << error.what() << "\n";
    return ExitStatus::FileError;
  }
  if (const auto failure =
          import(book, arguments[1], bytes, context.Options.Import, context.Out(), context.Err()))
    return *failure;
  // Averages are recomputed after the import, so the saved file holds averages that match the new
  // entries.
  RefreshAverages(book);
  // Saved in the set read in, never lossy; with -o the gradebook is left as it was and the result
  // goes to the -o path.
  return SaveBook(context, book, arguments[0], context.Options.Output.value_or(arguments[0]),
                  context.ReadIn, false);
}

ExitStatus RunImportScores(RunContext& context, std::span<const std::string> arguments) {
  // --grade is required and checked before the gradebook is opened, so a missing one never prompts
  // or reads files.
  if (!context.Options.Import.Grade)
    return UsageError(context, Tr("import-scores needs the grade (--grade NAME)"),
                      FindCommand("import-scores"));
  return RunImport(context, arguments, ImportScoresIntoBook);
}

ExitStatus RunImportStudents(RunContext& context, std::span<const std::string> arguments) {
  return RunImport(context, arguments, ImportStudentsIntoBook);
}

// arguments[0] is KIND and arguments[1] the gradebook; -o fills options.Output during parsing.
ExitStatus RunReport(RunContext& context, std::span<const std::string> arguments) {
  const ReportCommandOptions& options = context.Options.Report;
  if (options.Output.empty())
    return UsageError(context, Tr("report needs the output file (-o OUT.pdf)"),
                      FindCommand("report"));
  Gradebook book;
  if (const auto failure = OpenGradebook(context, arguments[1], book)) return *failure;
  // Messages from opening are flushed before the report is written; the report's own messages are
  // gathered and printed after it, prefixed once with the tool's name.
  context.Err() << std::flush;
  std::ostringstream messages;
  const ReportWriteResult result = WriteReportFile(arguments[0], book, options, messages);
  if (!messages.str().empty()) context.Err() << kTool << ": " << messages.str();
  // Written is 0, NothingToPrint 3, bad options 64; a failed write falls through to FileError.
  switch (result) {
    case ReportWriteResult::Written:
      return ExitStatus::Success;
    case ReportWriteResult::NothingToPrint:
      return ExitStatus::NothingToPrint;
    case ReportWriteResult::BadOptions:
      return ExitStatus::Usage;
    case ReportWriteResult::WriteFailed:
      break;
  }
  return ExitStatus::FileError;
}

ExitStatus RunChart(RunContext& context, std::span<const std::string> arguments) {
  Gradebook book;
  if (const auto failure = OpenGradebook(context, arguments[0], book)) return *failure;
  return RunChartCommand(book, context.Options.Chart, context.Out(), context.Err());
}

ExitStatus RunCheck(RunContext& context, std::span<const std::string> arguments) {
  Gradebook book;
  if (const auto failure = OpenGradebook(context, arguments[0], book)) return *failure;
  // ReadIn is passed so the check judges text losses against the set the file will be written in.
  return RunCheckCommand(book, context.ReadIn, context.Out());
}

// One line of standard input without its line end; nothing at the end of input.
std::optional<std::string> ReadInputLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

ExitStatus RunProtect(RunContext& context, std::span<const std::string> arguments) {
  const std::string& path = arguments[0];
  Gradebook book;
  if (const auto failure = OpenGradebook(context, path, book)) return *failure;
  std::optional<std::string> first;
  std::optional<std::string> second;
  // Overwrites the two new-password lines and the given password; it runs on the error path and
  // again before saving, while book.Password still holds the new password for the save.
  const auto wipe = [&] {
    for (std::optional<std::string>* secret : {&first, &second, &context.Options.Password})
      if (*secret) WipeSecret(**secret);
  };
  if (context.Options.RemovePassword) {
    // Clearing the password is all that --remove does here; no new password is read.
    book.Password.clear();
  } else {
    std::istream& in = context.Environment.In;
    // Without --password-stdin, the new password is read twice from standard input and both lines
    // must match.
    if (!context.Options.PasswordFromStdin) {
      first = ReadInputLine(in);
      second = ReadInputLine(in);
    } else if (!book.Password.empty()) {
      first = second = ReadInputLine(in);
    } else {
      // The one line that --password-stdin read is the new password.
      first = second = context.Options.Password;
    }
    const FileCharset& charset = context.Options.Charset;
    std::string problem;
    // Checked in order: input ended, lines differ, empty or blanks only, then a password whose
    // saved form in --charset (cut at 255) is not itself. A 300-character password, or one holding
    // a letter the set lacks, fails the last test.
    if (!first || !second)
      problem = Tr("standard input ends before the new password");
    else if (*first != *second)
      problem = Tr("New passwords don't match");
    else if (first->find_first_not_of(' ') == std::string::npos)
      problem = Tr("Password can not be blank");
    else if (charset.SavedForm(*first, 255) != *first)
      problem = Tr("a password may have at most 255 characters, and only those that %1 holds",
                   charset.Name());
    if (!problem.empty()) {
      wipe();
      context.Err() << kTool << ": " << problem << Tr("; nothing written\n");
      return ExitStatus::FileError;
    }
    book.Password = *first;
    // A new password always makes the file encrypted.
    book.Protection = PasswordKind::Encrypted;
  }
  wipe();
  try {
    SaveFileAtomically(path, GradebookFileBytes(book, context.Options.Charset));
  } catch (const FileWriteError& error) {
    context.Err() << kTool << ": " << error.what() << "\n";
    return ExitStatus::FileError;
  }
  return ExitStatus::Success;
}

// -o fills Export.Output during parsing; it is required and checked before the gradebook is
// opened.
ExitStatus RunExport(RunContext& context, std::span<const std::string> arguments) {
  if (context.Options.Export.Output.empty())
    return UsageError(context, Tr("export needs the output file (-o OUT.csv)"),
                      FindCommand("export"));
  Gradebook book;
  if (const auto failure = OpenGradebook(context, arguments[0], book)) return *failure;
  ExportCommandOptions options = context.Options.Export;
  // A heading given on the command line wins; otherwise the environment's setting is used, but
  // only when it is not empty.
  const auto kept = [](std::optional<std::string>& heading, const std::string& setting) {
    if (!heading && !setting.empty()) heading = setting;
  };
  kept(options.IdHeading, context.Environment.IdHeading);
  kept(options.AverageHeading, context.Environment.AverageHeading);
  return RunExportCommand(book, options, context.Err());
}

// -o reaches recover through Report.Output, since parsing copies it into every command's output
// field.
ExitStatus RunRecover(RunContext& context, std::span<const std::string> arguments) {
  const CliCommand* command = FindCommand("recover");
  if (context.Options.List) {
    // --list must stand alone: a copy or an -o with it is a usage error.
    if (!arguments.empty() || !context.Options.Report.Output.empty())
      return UsageError(context, Tr("recover --list takes no copy and no -o"), command);
    return ListRecoveryCopiesCommand(context.Out(), context.Err());
  }
  if (arguments.size() != 1)
    return UsageError(context, Tr("recover takes --list, or COPY -o OUT.gbd"), command);
  if (context.Options.Report.Output.empty())
    return UsageError(context, Tr("recover needs the output file (-o OUT.gbd)"), command);
  return WriteOutRecoveryCopy(arguments[0], context.Options.Report.Output, context.Err());
}

ExitStatus RunHelp(RunContext& context, std::span<const std::string> arguments) {
  if (arguments.empty()) {
    PrintToolHelp(context.Out());
    return ExitStatus::Success;
  }
  // Usage errors here pass no command, so the hint points at the tool's help.
  if (arguments.size() > 1)
    return UsageError(context, Tr("help takes at most one command"), nullptr);
  const CliCommand* command = FindCommand(arguments[0]);
  if (command == nullptr)
    return UsageError(context, Tr("unknown command '%1'", arguments[0]), nullptr);
  PrintCommandHelp(context.Out(), *command);
  return ExitStatus::Success;
}

// Reads one option of the report command; returns false for a name it does
// not know. A wrong value is told in `error`.
template <class Value>
bool ParseReportOption(const std::string& name, Value& value, CliOptions& options,
                       std::string& error) {
  ReportCommandOptions& report = options.Report;
  // The first word sets `flag` to false, the second to true: "--orientation landscape" sets
  // Landscape, and "--class-averages off" clears ClassAverages; any other text, or none, is an
  // error.
  auto choice = [&](const char* first, const char* second, bool& flag) {
    const std::optional<std::string> text = value();
    if (text == first)
      flag = false;
    else if (text == second)
      flag = true;
    else
      error = QCoreApplication::translate("QuillmarkCli", "%1 takes %2 or %3")
                  .arg(QString::fromStdString(name), QLatin1String(first), QLatin1String(second))
                  .toStdString();
  };
  // A missing value leaves the field as it was and sets the error.
  auto text = [&](std::string& field) {
    const std::optional<std::string> given = value();
    if (given)
      field = *given;
    else
      error = name + Tr(" needs a value");
  };
  if (name == "--orientation") {
    choice("portrait", "landscape", report.Landscape);
  } else if (name == "--print-student") {
    choice("names", "ids", report.StudentIds);
  } else if (name == "--print-grade") {
    text(report.PrintGrade);
  } else if (name == "--omit-empty-grades") {
    report.OmitTrailingEmptyGrades = true;
  } else if (name == "--entries-as-typed") {
    report.EntriesAsTyped = true;
  } else if (name == "--student") {
    std::string student;
    text(student);
    report.Student = student;
  } else if (name == "--school") {
    std::string school;
    text(school);
    report.School = school;
  } else if (name == "--class-averages") {
    choice("off", "on", report.ClassAverages);
  } else {
    return false;
  }
  // Marks the report group, even for an option whose value was wrong, since the caller then stops
  // at the error.
  options.GroupsGiven |= ReportOptions;
  return true;
}

// Splits the arguments into options and words; returns an error message for
// an option it does not know or one that lacks its value.
std::optional<std::string> ParseArguments(const std::vector<std::string>& arguments,
                                          CliOptions& options, std::vector<std::string>& words) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // "--" ends the options: every argument after it is a word, even one starting with '-'.
    if (argument == "--") {
      words.insert(words.end(), arguments.begin() + static_cast<long>(i) + 1, arguments.end());
      break;
    }
    // A lone "-" and anything not starting with '-' are words.
    if (argument.size() < 2 || argument[0] != '-') {
      words.push_back(argument);
      continue;
    }
    std::string error;
    // "--charset=utf-8" gives the name "--charset" and the value "utf-8"; without '=', the name is
    // the whole argument.
    const size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const auto value = [&]() -> std::optional<std::string> {
      if (equals != std::string::npos) return argument.substr(equals + 1);
      // The next argument is taken whatever it is: "--password --lossy" makes "--lossy" the
      // password. `i` moves past it so it is not parsed again.
      if (i + 1 < arguments.size()) return arguments[++i];
      return std::nullopt;
    };
    if (name == "-h" || name == "--help") {
      options.Help = true;
    } else if (name == "--password-stdin") {
      options.PasswordFromStdin = true;
    } else if (name == "--password") {
      options.Password = value();
      // A later --password replaces an earlier one.
      if (!options.Password) return Tr("--password needs a value");
    } else if (name == "--omit-zeros") {
      const std::optional<std::string> text = value();
      // A missing value equals neither "on" nor "off", so it gets the same error as a wrong one.
      if (text == "on")
        options.OmitZeros = true;
      else if (text == "off")
        options.OmitZeros = false;
      else
        return Tr("--omit-zeros takes on or off");
    } else if (name == "--charset" || name == "--to-charset") {
      const std::optional<std::string> text = value();
      if (!text) return name + Tr(" needs a value");
      const std::optional<FileCharset> charset = FileCharset::FromName(*text);
      if (!charset) return Tr("unknown character set '%1'", *text);
      if (name == "--charset") {
        options.Charset = *charset;
      } else {
        options.ToCharset = charset;
        options.GroupsGiven |= ConvertOptions;
      }
    } else if (name == "--remove") {
      options.RemovePassword = true;
      options.GroupsGiven |= ProtectOptions;
    } else if (name == "-v" || name == "--verbose") {
      options.Verbose = true;
      options.GroupsGiven |= VerboseOption;
    } else if (name == "--list") {
      options.List = true;
      options.GroupsGiven |= RecoverOptions;
    } else if (name == "--lossy") {
      options.Lossy = true;
      options.GroupsGiven |= ConvertOptions;
    } else if (name == "-o" || name == "--output") {
      const std::optional<std::string> output = value();
      if (!output) return name + Tr(" needs a value");
      // -o fills the output of every command that takes one; the group check in RunQuillmarkCli
      // later refuses it for commands that do not.
      options.Report.Output = options.Chart.Output = options.Export.Output = *output;
      options.Output = output;
      options.GroupsGiven |= OutputOption;
    } else if (const auto imported = ParseImportOption(name, value, options.Import)) {
      if (!imported->empty()) return *imported;
      options.GroupsGiven |=
          IsStudentImportOption(name) ? StudentImportOptions : ScoreImportOptions;
    } else if (const auto exported = ParseExportOption(name, value, options.Export)) {
      if (!exported->empty()) return *exported;
      options.GroupsGiven |= ExportOptions;
    } else if (const auto chart = ParseChartOption(name, value, options.Chart)) {
      if (!chart->empty()) return *chart;
      options.GroupsGiven |= ChartOptions;
    } else if (!ParseReportOption(name, value, options, error)) {
      return error.empty() ? Tr("unknown option '%1'", name) : error;
    } else if (!error.empty()) {
      return error;
    }
  }
  return std::nullopt;
}

}  // namespace

// --help is answered before the group and count checks, so "chart --lossy --help" prints chart's
// help instead of a refusal.
ExitStatus RunQuillmarkCli(const std::vector<std::string>& arguments, CliEnvironment& environment) {
  // The environment's character set is set before parsing so --charset can replace it.
  RunContext context{environment, {}, {}};
  context.Options.Charset = environment.Charset;
  std::vector<std::string> words;
  const std::optional<std::string> error = ParseArguments(arguments, context.Options, words);
  // The command is looked up before the parse error is returned, so the usage hint can name the
  // command's help.
  const CliCommand* command = words.empty() ? nullptr : FindCommand(words[0]);
  if (error) return UsageError(context, *error, command);
  if (words.empty()) {
    if (context.Options.Help) {
      PrintToolHelp(context.Out());
      return ExitStatus::Success;
    }
    // With no command and no --help, the tool's help goes to the error output and the status is
    // Usage.
    PrintToolHelp(context.Err());
    return ExitStatus::Usage;
  }
  if (command == nullptr) return UsageError(context, Tr("unknown command '%1'", words[0]), nullptr);
  if (context.Options.Help) {
    PrintCommandHelp(context.Out(), *command);
    return ExitStatus::Success;
  }
  // For example chart with --lossy: GroupsGiven holds ConvertOptions, chart takes only
  // ChartOptions | OutputOption, so the convert message is printed.
  const unsigned refused = context.Options.GroupsGiven & ~command->OwnOptions;
  for (const OptionGroupRefusal& refusal : kOptionGroupRefusals)
    if (refused & refusal.Group) return UsageError(context, Tr(refusal.Message), command);
  const std::span<const std::string> commandArguments(words.begin() + 1, words.end());
  // Commands with -1 skip this check; the message names the arguments the usage line shows.
  if (command->ArgumentCount >= 0 &&
      commandArguments.size() != static_cast<size_t>(command->ArgumentCount))
    return UsageError(context, command->Name + Tr(" takes %1", command->Arguments), command);
  // The one stdin line is read here, before any command runs; protect counts on it being the old
  // password, or the new one when the file has none.
  if (context.Options.PasswordFromStdin) {
    if (context.Options.Password)
      return UsageError(context, Tr("give either --password or --password-stdin"), command);
    std::string line;
    // At the end of input the line stays empty and the password becomes empty text.
    std::getline(environment.In, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    context.Options.Password = line;
  }
  return command->Run(context, commandArguments);
}
