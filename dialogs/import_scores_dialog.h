#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "csv_file.h"
#include "score_import.h"

class Gradebook;
class ImportPreview;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The import of scores: which column names the student and which holds the
// score, the grade they go to (an existing one or a new one), whether entries
// already there are replaced, and a preview of every line: written, replaced,
// kept, not found, ambiguous, no score. The dialog reads the gradebook and
// changes nothing; after OK the command hands Plan() to the document.
class ImportScoresDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ImportScoresDialog(QWidget* parent = nullptr);
  ~ImportScoresDialog() override;

  // The file read and the gradebook it goes into; both must outlive the
  // showing.
  void Load(const Gradebook& book, CsvFile file);

  ScoreImportChoice Choice() const;
  std::string NewGradeName() const;
  // The preview as it stands; empty when the file names a student twice.
  const ScoreImportPlan& Plan() const { return plan_; }

 private:
  void Preview();

  const Gradebook* book_ = nullptr;
  CsvFile file_;
  ScoreImportPlan plan_;
  QComboBox* keyColumnChoice_;
  QComboBox* scoreColumnChoice_;
  QComboBox* gradeChoice_;
  QLineEdit* newGradeEdit_;
  QCheckBox* replaceBox_;
  std::unique_ptr<ImportPreview> preview_;
};
