#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QGridLayout;

// The offer made at start when programs left recovery copies behind: one line
// for each copy, with Recover, Keep for later and Discard. Recover closes the
// dialog with that copy chosen; Keep for later and Discard take the line away
// and the dialog closes with the last one. A copy that cannot be read offers
// only Keep for later and Discard. Closing the dialog keeps every copy left.
class RecoveryDialog : public QDialog {
  Q_OBJECT

 public:
  struct Line {
    QString DocumentName;
    QString ChangedAt;  // as shown ("10:42")
    QString Problem;    // why the copy cannot be read; empty when it can
    QString CopyName;   // the copy's file name, for an unreadable one
  };
  // Asked to discard line `index` (after the teacher confirmed): true when it
  // is gone.
  using DiscardFn = std::function<bool(int index)>;

  RecoveryDialog(const std::vector<Line>& lines, DiscardFn discard, QWidget* parent = nullptr);

  // The line chosen for recovery; -1 for none.
  int ChosenLine() const { return chosen_; }

  // The question of one line, as the dialog shows it.
  static QString Question(const Line& line);

 private:
  void RemoveLine(int index);

  DiscardFn discard_;
  std::vector<std::vector<QWidget*>> lineWidgets_;
  int linesLeft_ = 0;
  int chosen_ = -1;
};
