#pragma once

#include <QDialog>
#include <QStringList>

#include "print_grade_rule.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QStackedWidget;

enum class ReportKind { Gradebook = 0, Criteria = 1, Progress = 2 };

// Everything the print dialog chooses, kept by its caller from one showing to
// the next.
struct PrintDialogValues {
  ReportKind Kind = ReportKind::Gradebook;
  bool Preview = false;
  bool Landscape = false;
  // Gradebook and progress reports: entries as typed instead of as shown.
  bool EntriesAsTyped = false;
  bool OmitGradebookGrades = false;
  PrintGrade Grades = PrintGrade::AsEntered;
  bool StudentIds = false;
  bool OmitProgressGrades = false;
  bool AllStudents = true;
  int Student = -1;               // index in the student list; -1 when none is chosen
  bool ShowClassAverages = true;  // the progress report's class average column
  // Where the report goes: a PDF file, or the printer named.
  bool SaveAsPdf = false;
  QString Printer;
};

// The Print dialog: which report, its options, preview or print, and the
// printer set-up of the chosen report. It takes values in and gives them back;
// its caller prints. Its controls are its own; tests find them by object name.
class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintDialog(QWidget* parent = nullptr);

  // Fills the controls from `values`; the student list takes `students` with
  // the first one chosen (none when empty), and "All" is checked, as on every
  // showing. The printer list offers `printers` (the default one first) and
  // "Save as PDF", which is chosen when there is no printer.
  void LoadFields(const PrintDialogValues& values, const QStringList& students,
                  const QStringList& printers = QStringList());
  PrintDialogValues StoreFields() const;
  // Chooses the printer `name` in the printer list (after the set-up).
  void ChoosePrinter(const QString& name);

 signals:
  // The Setup button asks for the printer set-up of the report chosen now.
  void setupRequested(ReportKind kind);

 private:
  void OnReportTypeChanged();

  QButtonGroup* reportType_ = nullptr;
  QCheckBox* previewBox_ = nullptr;
  QCheckBox* entriesAsTypedBox_ = nullptr;
  QGroupBox* orientationGroup_ = nullptr;
  QButtonGroup* orientation_ = nullptr;
  QStackedWidget* reportPages_ = nullptr;
  QCheckBox* omitGradesBox_ = nullptr;
  QButtonGroup* printGrade_ = nullptr;
  QButtonGroup* printStudent_ = nullptr;
  QCheckBox* omitProgressGradesBox_ = nullptr;
  QRadioButton* allStudentsButton_ = nullptr;
  QRadioButton* selectedStudentButton_ = nullptr;
  QComboBox* studentChoice_ = nullptr;
  QCheckBox* classAveragesBox_ = nullptr;
  QComboBox* printerChoice_ = nullptr;
};
