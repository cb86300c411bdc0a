#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli.h"

class Gradebook;

// The options of the export command.
struct ExportCommandOptions {
  std::string Output;  // OUT.csv, or OUT.xlsx for a workbook
  bool Whole = false;
  bool Letters = false;
  bool PointsRow = false;
  std::optional<std::string> IdHeading;
  std::optional<std::string> AverageHeading;
  bool Given = false;  // any of the export's own options
};

// Takes `name` when it is an option of the export command, reading its value
// through `value`. Returns nothing when it is not one, else an empty text or
// what is wrong.
std::optional<std::string> ParseExportOption(
    const std::string& name, const std::function<std::optional<std::string>()>& value,
    ExportCommandOptions& options);

extern const char* const kExportCommandHelp;

// Writes the final grades or the whole gradebook as CSV, or the whole
// gradebook as a workbook; returns the exit status.
ExitStatus RunExportCommand(const Gradebook& book, const ExportCommandOptions& options,
                            std::ostream& err);

// The options of the import-scores command.
struct ImportCommandOptions {
  std::optional<std::string> Grade;        // the grade's name: an existing one, or a new one
  std::optional<std::string> KeyColumn;    // a heading or a number from 1; default the first
  std::optional<std::string> ScoreColumn;  // likewise; default the second
  bool Replace = false;
  std::optional<std::string> NameColumn;  // import-students: default the first
  std::optional<std::string> IdColumn;    // import-students: default none
};

// Takes `name` when it is an option of either import command, as
// ParseExportOption does. The options of one import mean nothing to the
// other: IsStudentImportOption tells import-students' own.
std::optional<std::string> ParseImportOption(
    const std::string& name, const std::function<std::optional<std::string>()>& value,
    ImportCommandOptions& options);
bool IsStudentImportOption(const std::string& name);

extern const char* const kImportScoresCommandHelp;
extern const char* const kImportStudentsCommandHelp;

// Reads the scores file's bytes into the gradebook as the window's Import
// Scores does, and lists on `out` what was written and every line that was
// not. Returns nothing when the caller is to save the gradebook, else the
// exit status (a file that fails writes nothing).
std::optional<ExitStatus> ImportScoresIntoBook(Gradebook& book, const std::string& scoresPath,
                                               const std::string& bytes,
                                               const ImportCommandOptions& options,
                                               std::ostream& out, std::ostream& err);

// Reads a class list into the gradebook as the window's Import Students does
// (the matching of Paste; a known ID is that student) and tells on `out` how
// many were added. Returns nothing when the caller is to save the gradebook.
std::optional<ExitStatus> ImportStudentsIntoBook(Gradebook& book, const std::string& listPath,
                                                 const std::string& bytes,
                                                 const ImportCommandOptions& options,
                                                 std::ostream& out, std::ostream& err);
