#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "chart_print_reports.h"
#include "chart_series.h"
#include "chart_source.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolBar;
class ChartView;
class PrintChartDialog;
class Gradebook;

// How the chart window opens: the item that follows the grid's current cell.
struct ChartWindowStart {
  int CurrentGrade = 0;    // the grade of the grid's current column, from 1; 0 none
  int CurrentStudent = 0;  // the student of the grid's current row, from 1; 0 none
};

// The chart and statistics window: charts the class averages of all grades,
// one grade's results, the averages of all students or one student's
// results, as bars, lines or areas, or as a histogram over the letter
// ranges, and states count, mean and standard deviation. Modal: the
// gradebook does not change while it is open. Its toggles, chart type and
// "Horizontal" stay as they are between showings.
class ChartWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ChartWindow(QWidget* parent = nullptr);

  // Fills the choices from the gradebook and charts the grade that follows
  // the grid's current cell. The gradebook must outlive the showing, and its
  // short labels be made (MakeShortLabels) before each.
  void Prepare(const Gradebook& book, const ChartWindowStart& start);

  // What the chart shows, for printing it.
  const ChartSeries& Series() const { return series_; }
  bool ItemsAreGrades() const { return itemsAreGrades_; }
  ChartOptions Options() const;
  bool Initials() const;
  ChartChoice Choice() const;
  QString ChosenItemText() const;
  QString ChartTypeName() const;
  bool Horizontal() const;
  const Gradebook* Book() const { return book_; }
  ChartView& Chart() { return *chart_; }

  // A snapshot of the chart for its printed pages.
  ChartPrintData PrintData() const;
  // The school the printed pages name (none when blank).
  void SetSchoolName(const QString& name) { schoolName_ = name; }

  // Writes the chart as shown to `path` (SVG, or PNG for ".png"); returns an
  // empty text or why it could not.
  QString WriteChartImage(const QString& path);

  // The chart print dialog, made on first use and kept.
  PrintChartDialog& PrintDialog();

 private:
  void BuildToolBar();
  void BuildChoices();
  void OnPrint();
  void OnDataTypeChosen();
  void OnGradeChosen();
  void OnStudentChosen();
  void OnChartTypeChanged();
  void OnInitialsToggled();
  void OnHistogramToggled();
  void OnHistogramOptionToggled();

  // The steps the handlers share.
  void Recollect();
  void FeedChart();
  void ShowChart();
  QString ChartDescription() const;

  const Gradebook* book_ = nullptr;
  QString schoolName_;
  ChartSeries series_;
  bool itemsAreGrades_ = false;

  QToolBar* toolBar_ = nullptr;
  QAction* printButton_ = nullptr;
  QAction* closeButton_ = nullptr;
  QAction* initialsButton_ = nullptr;
  QAction* histogramButton_ = nullptr;
  QAction* singleLetterButton_ = nullptr;
  QAction* letterStatsButton_ = nullptr;
  QAction* helpButton_ = nullptr;
  QRadioButton* gradeRadio_ = nullptr;
  QRadioButton* studentRadio_ = nullptr;
  QComboBox* gradeChoice_ = nullptr;
  QComboBox* studentChoice_ = nullptr;
  QComboBox* chartTypeChoice_ = nullptr;
  QCheckBox* horizontalBox_ = nullptr;
  QLineEdit* statisticsField_ = nullptr;
  ChartView* chart_ = nullptr;
  PrintChartDialog* printDialog_ = nullptr;
};
