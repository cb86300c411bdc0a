#pragma once

#include <QDialog>

#include <memory>

#include "csv_file.h"
#include "roster_import.h"

class Gradebook;
class ImportPreview;
class QComboBox;

// The import of a class list: the name column, the ID column (or none) and a
// preview of each line: a new student, or one already in the gradebook. The
// dialog changes nothing; after OK the command hands Plan() to the document.
class ImportStudentsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ImportStudentsDialog(QWidget* parent = nullptr);
  ~ImportStudentsDialog() override;

  // The file read and the gradebook it goes into, which must outlive the
  // showing.
  void Load(const Gradebook& book, CsvFile file);
  const RosterPlan& Plan() const { return plan_; }

 private:
  void Preview();

  const Gradebook* book_ = nullptr;
  CsvFile file_;
  RosterPlan plan_;
  QComboBox* nameColumnChoice_;
  QComboBox* idColumnChoice_;
  std::unique_ptr<ImportPreview> preview_;
};
