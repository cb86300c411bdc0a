#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// What File › Export writes.
enum class ExportKind { FinalGrades, WholeGradebook, Workbook };

struct ExportValues {
  ExportKind Kind = ExportKind::FinalGrades;
  bool Letters = false;
  bool PointsRow = false;
  // The headings a learning platform's grade import expects; kept in the
  // settings.
  QString IdHeading;
  QString AverageHeading;
};

// The export dialog: what to write and how the columns are named. Values in,
// values back; the command writes the file.
class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ExportDialog(QWidget* parent = nullptr);

  void LoadFields(const ExportValues& values);
  ExportValues StoreFields() const;

 private:
  void FollowKind();

  QRadioButton* finalGradesButton_;
  QRadioButton* wholeGradebookButton_;
  QRadioButton* workbookButton_;
  QCheckBox* lettersBox_;
  QCheckBox* pointsRowBox_;
  QLineEdit* idHeadingEdit_;
  QLineEdit* averageHeadingEdit_;
};
