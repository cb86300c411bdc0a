#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "help.h"

class QDialog;
class QLabel;
class QLayout;
class QPushButton;
class QTableWidget;
class CsvError;

// What the import dialogs share below their choices: a preview table of the
// file's lines, a summary under it and the dialog's buttons, laid out with
// the choices (`choices`) above them.
class ImportPreview {
 public:
  ImportPreview(QDialog* dialog, QLayout* choices, const QStringList& headings, HelpContext help);

  // The rows, a text a heading each, and the summary; OK only when
  // `canImport`.
  void Show(const std::vector<QStringList>& rows, const QString& summary, bool canImport);
  // A file nothing can be imported from: why, and OK disabled.
  void ShowUnreadable(const CsvError& error);

 private:
  QTableWidget* table_;
  QLabel* summary_;
  QPushButton* ok_;
};
