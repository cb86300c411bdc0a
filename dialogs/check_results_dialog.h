#pragma once

#include <optional>
#include <vector>

#include <QDialog>

#include "gradebook_check.h"

class QLabel;
class QTreeWidget;

// The "Check Results" window: the problems the check found, with their
// severity, and its four counters. The teacher picks one with Find or a
// double-click; the opener reads SelectedProblem and goes there.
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
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnFind();
  void OnDoubleClick();
  void SizeSeverityColumn();

  QTreeWidget* problemList_;
  QLabel* errorCount_;
  QLabel* warningCount_;
  QLabel* entryCount_;
  QLabel* blankCount_;
  std::vector<ProblemLocation> locations_;  // one per line of the list
  std::optional<ProblemLocation> selected_;
};
