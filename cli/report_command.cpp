#include "report_command.h"

#include <QGuiApplication>
#include <ostream>

#include "criteria_report.h"
#include "gradebook_report.h"
#include "program_settings.h"
#include "progress_report.h"
#include "report_painter.h"

namespace {

// Fonts need a GUI application; the tool runs without a display.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "quillmark-cli";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // lives until the tool ends
}

std::optional<PrintGrade> ParsePrintGrade(const std::string& text) {
  if (text == "exact") return PrintGrade::AsEntered;
  if (text == "numbers") return PrintGrade::NumbersOnly;
  if (text == "letters") return PrintGrade::LettersOnly;
  if (text == "both") return PrintGrade::NumbersAndLetters;
  return std::nullopt;
}

// A text the user reads, through the translations, as the tool's others are;
// an argument goes in as bytes.
std::string Tr(const char* text, const std::string& argument = std::string()) {
  std::string result = QCoreApplication::translate("QuillmarkCli", text).toStdString();
  if (const size_t at = result.find("%1"); at != std::string::npos) result.replace(at, 2, argument);
  return result;
}

// The file's title, as the window's print command names its reports.
QString ReportTitle(const char* title) {
  return QCoreApplication::translate("PrintCommands", title);
}

// The student a name or a number from 1 stands for.
std::optional<int> FindStudent(const Gradebook& book, const std::string& which) {
  for (int s = 0; s < book.StudentCount(); ++s)
    if (book.StudentName(s) == which) return s;
  if (!which.empty() && which.find_first_not_of("0123456789") == std::string::npos &&
      which.size() < 9) {
    const int number = std::stoi(which);
    if (number >= 1 && number <= book.StudentCount()) return number - 1;
  }
  return std::nullopt;
}

}  // namespace

ReportWriteResult WriteReportFile(const std::string& kind, const Gradebook& book,
                                  const ReportCommandOptions& options, std::ostream& err) {
  EnsureGuiApplication();
  EnsureReportFonts();
  // The school the window's reports name, unless the command names one.
  const QString school = options.School ? QString::fromStdString(*options.School)
                                        : LoadProgramSettings(ProgramSettings()).SchoolName;
  // Each page is written as soon as it is laid out, so memory stays the same
  // however long the report; the pages are counted first, for "Page 2 of 7".
  const auto write = [&](Report& report, const char* title) {
    report.CountsPages = true;
    QString error;
    switch (WriteReportPdf(report, QString::fromStdString(options.Output), ReportTitle(title),
                           &error)) {
      case PdfWriteResult::Written:
        return ReportWriteResult::Written;
      case PdfWriteResult::NothingToPrint:
        err << Tr("there is nothing to print; no file written") << "\n";
        return ReportWriteResult::NothingToPrint;
      case PdfWriteResult::Failed:
        break;
    }
    err << options.Output << ": " << error.toStdString() << "\n";
    return ReportWriteResult::WriteFailed;
  };
  if (kind == "gradebook") {
    const std::optional<PrintGrade> grades = ParsePrintGrade(options.PrintGrade);
    if (!grades) {
      err << Tr("--print-grade takes exact, numbers, letters or both") << "\n";
      return ReportWriteResult::BadOptions;
    }
    GradebookReport report;
    report.SetSource(book, {options.Landscape, options.OmitTrailingEmptyGrades, *grades,
                            options.StudentIds, options.EntriesAsTyped, school});
    return write(report.Engine(), "Gradebook");
  }
  if (kind == "criteria") {
    CriteriaReport report;
    report.SetSource(book, school);
    return write(report.Engine(), "Grade Criteria");
  }
  if (kind == "progress") {
    ProgressReportOptions progress;
    progress.OmitTrailingEmptyGrades = options.OmitTrailingEmptyGrades;
    progress.EntriesAsTyped = options.EntriesAsTyped;
    progress.ShowClassAverages = options.ClassAverages;
    progress.SchoolName = school;
    progress.AllStudents = !options.Student;
    if (options.Student) {
      progress.Student = FindStudent(book, *options.Student);
      if (!progress.Student) {
        err << Tr("no student '%1' in the gradebook", *options.Student) << "\n";
        return ReportWriteResult::BadOptions;
      }
    }
    ProgressReport report;
    report.SetSource(book, progress);
    return write(report.Engine(), "Progress Report(s)");
  }
  err << Tr("unknown report '%1': gradebook, criteria or progress", kind) << "\n";
  return ReportWriteResult::BadOptions;
}
