/*
 * Runs File › Export, Import Scores and Import Students from the menu's actions. Each command
 * first commits the grid's current cell, so text still being typed counts, then shows a dialog
 * that is made once and reused. Export turns the gradebook into a table, writes it as CSV or as a
 * workbook, and saves the bytes to a chosen path. The imports read a chosen CSV file whole, let a
 * dialog build a plan from it and the gradebook, and hand that plan to the document. The export
 * choices, headings included, stay in exportValues_ between runs.
 */
#include "exchange_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string>

#include "csv_file.h"
#include "file_chooser.h"
#include "file_io.h"
#include "grade_export.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "import_scores_dialog.h"
#include "import_students_dialog.h"
#include "main_actions.h"
#include "message_box.h"
#include "workbook_file.h"

namespace {

// Paths go to the std::string file functions in the local 8-bit encoding that QFile uses for file
// names.
std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

ExchangeCommands::ExchangeCommands(GradebookDocument& document, GradeGridController& grid,
                                   const MainActions& actions, QWidget* parent)
    : QObject(parent), document_(document), grid_(grid), parent_(parent) {
  connect(actions.Export, &QAction::triggered, this, &ExchangeCommands::OnExport);
  connect(actions.ImportScores, &QAction::triggered, this, &ExchangeCommands::OnImportScores);
  connect(actions.ImportStudents, &QAction::triggered, this, &ExchangeCommands::OnImportStudents);
}

void ExchangeCommands::SetHeadings(const QString& idHeading, const QString& averageHeading) {
  exportValues_.IdHeading = idHeading;
  exportValues_.AverageHeading = averageHeading;
}

void ExchangeCommands::OnExport() {
  grid_.CommitCurrentCell();
  // The window is the dialog's parent, so Qt deletes the dialog with the window.
  if (exportDialog_ == nullptr) exportDialog_ = new ExportDialog(parent_);
  ExportValues shown = exportValues_;
  // The letter column is offered ticked whenever the gradebook shows letters, even if the last
  // export left it off. Empty headings are shown as the program's words, so the teacher sees what
  // will be written.
  shown.Letters = exportValues_.Letters || document_.Book().ShowLetters;
  if (shown.IdHeading.isEmpty()) shown.IdHeading = tr("ID");
  if (shown.AverageHeading.isEmpty()) shown.AverageHeading = tr("Average");
  exportDialog_->LoadFields(shown);
  if (exportDialog_->exec() != QDialog::Accepted) return;
  // Only an accepted dialog replaces the kept values; Cancel keeps the last export's choices.
  exportValues_ = exportDialog_->StoreFields();

  const bool workbook = exportValues_.Kind == ExportKind::Workbook;
  const QString filter = workbook ? FilterFromPairs(tr("Workbooks|*.xlsx|All Files (*.*)|*.*"))
                                  : FilterFromPairs(tr("CSV Files|*.csv|All Files (*.*)|*.*"));
  const QString path = ChooseSaveFile(parent_, tr("Export"), filter, QString(),
                                      workbook ? QStringLiteral("xlsx") : QStringLiteral("csv"));
  if (path.isEmpty()) return;

  ExportOptions options;
  ExportHeadings& headings = options.Headings;
  // The fallback is applied again because the dialog may return a field the teacher emptied.
  headings.Id =
      (exportValues_.IdHeading.isEmpty() ? tr("ID") : exportValues_.IdHeading).toStdString();
  headings.Name = tr("Name").toStdString();
  headings.Average =
      (exportValues_.AverageHeading.isEmpty() ? tr("Average") : exportValues_.AverageHeading)
          .toStdString();
  headings.Letter = tr("Letter").toStdString();
  headings.PointsPossible = tr("Points possible").toStdString();
  options.Letters = exportValues_.Letters;
  options.PointsRow = exportValues_.PointsRow;
  const Gradebook& book = document_.Book();
  try {
    std::string bytes;
    switch (exportValues_.Kind) {
      case ExportKind::FinalGrades:
        bytes = WriteCsv(ExportTexts(FinalGradesTable(book, options)));
        break;
      case ExportKind::WholeGradebook:
        bytes = WriteCsv(ExportTexts(WholeGradebookTable(book, options)));
        break;
      case ExportKind::Workbook:
        // The workbook takes the whole-gradebook table itself, with HeaderRows(options), rather
        // than the texts that the CSV kinds go through.
        bytes = WriteWorkbook(WholeGradebookTable(book, options), HeaderRows(options),
                              tr("Gradebook").toStdString());
        break;
    }
    // Any std::runtime_error from building the bytes or saving them is shown to the teacher and
    // ends the export.
    SaveFileAtomically(LocalPath(path), bytes);
  } catch (const std::runtime_error& error) {  // FileWriteError, FileAccessError
    ShowError(QString::fromStdString(error.what()), parent_);
  }
}

std::optional<CsvFile> ExchangeCommands::ChooseCsvFile(const QString& title) {
  const QString path = ChooseOpenFile(
      parent_, title, FilterFromPairs(tr("CSV Files|*.csv;*.txt|All Files (*.*)|*.*")));
  if (path.isEmpty()) return std::nullopt;
  try {
    return ReadCsv(ReadFileBytes(LocalPath(path)));
  } catch (const CsvError& error) {
    // The message is translated in the "CsvError" context and then prefixed with the file's name.
    const std::string message = DescribeCsvError(error, [](const char* english) {
      return QCoreApplication::translate("CsvError", english).toStdString();
    });
    ShowError(QFileInfo(path).fileName() + QStringLiteral(": ") + QString::fromStdString(message) +
                  tr(". Nothing was imported."),
              parent_);
  } catch (const std::runtime_error& error) {  // FileAccessError
    ShowError(QString::fromStdString(error.what()), parent_);
  }
  // Reached only after an error was shown, or never for a chosen, readable file. The callers treat
  // nothing as a cancelled import.
  return std::nullopt;
}

void ExchangeCommands::OnImportScores() {
  grid_.CommitCurrentCell();
  std::optional<CsvFile> file = ChooseCsvFile(tr("Import Scores"));
  if (!file) return;
  if (importScoresDialog_ == nullptr) importScoresDialog_ = new ImportScoresDialog(parent_);
  importScoresDialog_->Load(document_.Book(), std::move(*file));
  if (importScoresDialog_->exec() != QDialog::Accepted) return;
  // The gradebook changes only here, after OK; a cancelled preview leaves it as it was.
  document_.ImportScores(importScoresDialog_->Plan(), importScoresDialog_->Choice(),
                         importScoresDialog_->NewGradeName());
}

void ExchangeCommands::OnImportStudents() {
  grid_.CommitCurrentCell();
  std::optional<CsvFile> file = ChooseCsvFile(tr("Import Students"));
  if (!file) return;
  if (importStudentsDialog_ == nullptr) importStudentsDialog_ = new ImportStudentsDialog(parent_);
  importStudentsDialog_->Load(document_.Book(), std::move(*file));
  if (importStudentsDialog_->exec() != QDialog::Accepted) return;
  // Only the plan's records are passed on.
  document_.ImportStudents(importStudentsDialog_->Plan().Records);
}
