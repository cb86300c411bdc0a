#pragma once

#include <optional>
#include <vector>

#include <QDialog>

#include "gradebook_check.h"

class QLabel;
class QTreeWidget;

// The "Check Results" window: the problems the check found, with their
// severity, and its four counters. Each description is shown whole, wrapped
// to the list's width, and the line under the list says where Find goes for
// the chosen one. The first problem is chosen on opening. The teacher picks
// one with Find or a double-click; the opener reads SelectedProblem and goes
// there.
class CheckResultsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CheckResultsDialog(QWidget* parent = nullptr);

  // Shows `report` in place of the last one and forgets the last choice.
  void LoadReport(const CheckReport& report);
  // The problem chosen with Find or a double-click; none after Close.
  std::optional<ProblemLocation> SelectedProblem() const { return selected_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReportFocusedProblem();
  void OnFind();
  void OnDoubleClick();
  void ShowPlaceOfCurrent();
  static QString FindGoesTo(const Problem& problem);

  QTreeWidget* problemList_;
  QLabel* errorCount_;
  QLabel* warningCount_;
  QLabel* entryCount_;
  QLabel* blankCount_;
  QLabel* placeLine_;
  std::vector<Problem> problems_;  // one per line of the list
  std::optional<ProblemLocation> selected_;
};
