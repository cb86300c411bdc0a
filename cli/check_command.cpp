/*
 * Runs the gradebook check and prints each problem as a tab-separated line of its level, its
 * translated message and the place Find goes to, then four counter lines. The status is
 * ProblemsFound when the report counts any error; warnings alone leave it at Success.
 */
#include "check_command.h"

#include <ostream>
#include <string>
#include <unordered_map>

#include <QCoreApplication>

#include "gradebook.h"
#include "gradebook_check.h"
#include "printable_text.h"

const char* const kCheckCommandHelp = QT_TRANSLATE_NOOP(
    "QuillmarkCli",
    "Checks the gradebook FILE as the program's Check Gradebook command does and\n"
    "prints what it finds, one problem a line: \"Error\" or \"Warning\", a tab, the\n"
    "message, a tab, and the place the window's Find goes to for it (the entry of\n"
    "a student for a grade, a grade's or student's properties, a page of the\n"
    "options, or \"nowhere\"). Invalid entries, and entries or averages that the averages\n"
    "cannot use (they show \"*\"), are errors; blank names, zero weights and\n"
    "categories that do not add up are warnings. Four lines follow with the\n"
    "number of errors, warnings, grade entries and blank entries, each a name, a\n"
    "tab and the number. The status is 1 when there is an error, else 0.\n");

namespace {

// Translates under the given context; the check's own texts use "GradebookCheck", while text-loss
// messages passed to CheckGradebook use "TextLoss".
std::string Translate(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

ExitStatus RunCheckCommand(const Gradebook& book, const FileCharset& charset, std::ostream& out) {
  const CheckReport report = CheckGradebook(
      book, charset, [](const char* english) { return Translate("TextLoss", english); });
  // Each message's words translated once, not once a line: a large class may
  // hold thousands of invalid entries.
  std::unordered_map<const char*, std::string> translated;
  const auto words = [&](const char* english) -> const std::string& {
    // The map is keyed by the pointer, not the text, so only the first problem that shares a
    // message pointer pays for its translation; later ones reuse the stored string.
    const auto [at, fresh] = translated.try_emplace(english);
    if (fresh) at->second = Translate("GradebookCheck", english);
    return at->second;
  };
  // The lines go out in pieces of about 64 KB, not one write a line.
  std::string lines;
  for (const Problem& problem : report.Problems) {
    lines += words(problem.Level == Severity::Error ? "Error" : "Warning");
    lines += '\t';
    // Message and place both go through AppendPrintableField, so a tab or line break inside them
    // cannot split the line into extra fields.
    AppendPrintableField(lines, FormatProblem(words(problem.Format), problem.Arguments));
    lines += '\t';
    AppendPrintableField(lines, problem.Place);
    lines += '\n';
    if (lines.size() >= 64 * 1024) {
      out << lines;
      lines.clear();
    }
  }
  out << lines;
  // The four captions are translated here, once each, in this fixed order.
  const std::pair<const char*, int> counters[] = {{"Errors", report.ErrorCount},
                                                  {"Warnings", report.WarningCount},
                                                  {"Grade Entries", report.EntryCount},
                                                  {"Blank Entries", report.BlankCount}};
  for (const auto& [caption, count] : counters)
    out << Translate("GradebookCheck", caption) << '\t' << count << '\n';
  return report.ErrorCount > 0 ? ExitStatus::ProblemsFound : ExitStatus::Success;
}
