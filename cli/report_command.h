#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "gradebook.h"

// The options of `quillmark-cli report`, the print dialog's as flags.
struct ReportCommandOptions {
  std::string Output;  // the PDF file to write
  bool Landscape = false;
  bool OmitTrailingEmptyGrades = false;
  std::string PrintGrade = "exact";  // exact, numbers, letters, both
  bool StudentIds = false;
  bool EntriesAsTyped = false;         // otherwise as shown, a curve added
  std::optional<std::string> Student;  // the progress report's student: a name or a number from 1
  bool ClassAverages = true;           // the progress report's class average column
  // The school the reports name; none given: the program's setting.
  std::optional<std::string> School;
};

enum class ReportWriteResult { Written, NothingToPrint, BadOptions, WriteFailed };

// Lays out the report `kind` (gradebook, criteria or progress) of `book` and
// writes it as a PDF file, exactly as the preview's "Save as PDF" does.
// Messages go to `err`.
ReportWriteResult WriteReportFile(const std::string& kind, const Gradebook& book,
                                  const ReportCommandOptions& options, std::ostream& err);
