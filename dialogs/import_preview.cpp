/*
 * Adds a read-only preview table, a summary label and the dialog's buttons to a dialog, below a
 * layout of choices. Show fills the table and enables OK as the caller decides; ShowUnreadable
 * empties the table, explains the CSV error and disables OK.
 */
#include "import_preview.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "csv_file.h"
#include "dialog_parts.h"

ImportPreview::ImportPreview(QDialog* dialog, QLayout* choices, const QStringList& headings,
                             HelpContext help) {
  // One column per heading; rows are added by Show.
  table_ = new QTableWidget(0, static_cast<int>(headings.size()), dialog);
  table_->setObjectName(QStringLiteral("PreviewTable"));
  table_->setAccessibleName(QCoreApplication::translate("ImportPreview", "Preview"));
  table_->setHorizontalHeaderLabels(headings);
  table_->verticalHeader()->hide();
  // Read-only, since the table only previews the file.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  summary_ = new QLabel(dialog);
  summary_->setObjectName(QStringLiteral("SummaryLabel"));
  summary_->setWordWrap(true);

  const DialogButtons buttons = MakeDialogButtons(dialog, help);
  // Kept so that Show and ShowUnreadable can enable or disable OK.
  ok_ = buttons.Ok;
  auto* layout = new QVBoxLayout(dialog);
  layout->addLayout(choices);
  layout->addWidget(table_, 1);
  layout->addWidget(summary_);
  layout->addLayout(buttons.Row);
}

void ImportPreview::Show(const std::vector<QStringList>& rows, const QString& summary,
                         bool canImport) {
  // Dropping to zero rows first deletes the items of the previous preview, so none of them survive
  // into the new one.
  table_->setRowCount(0);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int col = 0; col < rows[row].size(); ++col)
      table_->setItem(row, col, new QTableWidgetItem(rows[row][col]));
  table_->resizeColumnsToContents();
  summary_->setText(summary);
  ok_->setEnabled(canImport);
}

void ImportPreview::ShowUnreadable(const CsvError& error) {
  table_->setRowCount(0);
  // Each English text of the error is translated in the "CsvError" context before it is joined
  // into the summary.
  const std::string reason = DescribeCsvError(error, [](const char* english) {
    return QCoreApplication::translate("CsvError", english).toStdString();
  });
  summary_->setText(
      QString::fromStdString(reason) +
      QCoreApplication::translate("ImportPreview", ": nothing can be imported from this file."));
  ok_->setEnabled(false);
}
