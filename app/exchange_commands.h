#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "csv_file.h"

#include "export_dialog.h"

class GradebookDocument;
class ImportScoresDialog;
class ImportStudentsDialog;
class GradeGridController;
class QWidget;
struct MainActions;

// File › Export, Import Scores and Import Students: grades out to the
// school's systems and spreadsheets, scores and class lists in from them.
// Export writes through SaveFileAtomically; the imports change the gradebook
// through the document's mutators, one undo step each.
class ExchangeCommands : public QObject {
  Q_OBJECT

 public:
  ExchangeCommands(GradebookDocument& document, GradeGridController& grid,
                   const MainActions& actions, QWidget* parent);

  void OnExport();
  // Asks for a CSV file of scores, shows the preview, and after OK writes the
  // scores as one step. A file that cannot be read is reported with its line
  // and changes nothing.
  void OnImportScores();
  // The same for a class list: new students at the end, one step.
  void OnImportStudents();

  // The headings the platform expects, kept in the settings (empty: the
  // program's own words).
  QString IdHeading() const { return exportValues_.IdHeading; }
  QString AverageHeading() const { return exportValues_.AverageHeading; }
  void SetHeadings(const QString& idHeading, const QString& averageHeading);

 private:
  // The CSV file at a path the teacher chooses, read whole; nothing when it
  // was not chosen or could not be read (which is shown).
  std::optional<CsvFile> ChooseCsvFile(const QString& title);

  GradebookDocument& document_;
  GradeGridController& grid_;
  QWidget* parent_;
  ExportDialog* exportDialog_ = nullptr;  // made the first time it is needed
  ImportScoresDialog* importScoresDialog_ = nullptr;
  ImportStudentsDialog* importStudentsDialog_ = nullptr;
  ExportValues exportValues_;
};
