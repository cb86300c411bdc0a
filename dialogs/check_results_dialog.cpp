#include "check_results_dialog.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "accessibility_reports.h"
#include "help.h"

namespace {

constexpr int kDescriptionWidth = 500;

// The problems' texts are translated in the check's own context, shared
// with quillmark-cli.
QString CheckText(const char* text) {
  return QCoreApplication::translate("GradebookCheck", text);
}

// Measures a wrapped description at the width of its column: the tree asks
// its delegate for a line's height without a rectangle, and the style wraps
// only within a valid one.
class WrappedLineDelegate : public QStyledItemDelegate {
 public:
  explicit WrappedLineDelegate(QTreeWidget* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem sized = option;
    sized.rect = QRect(0, 0, list_->columnWidth(index.column()), QWIDGETSIZE_MAX);
    return QStyledItemDelegate::sizeHint(sized, index);
  }

 private:
  QTreeWidget* list_;
};

QLabel* MakeReadout(QWidget* parent, const char* name) {
  auto* readout = new QLabel(parent);
  readout->setObjectName(name);
  readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  readout->setAlignment(Qt::AlignCenter);
  readout->setMinimumWidth(70);
  return readout;
}

}  // namespace

CheckResultsDialog::CheckResultsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("CheckResultsDialog");
  setWindowTitle(tr("Check Results"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  setSizeGripEnabled(true);
  SetHelpContext(this, HelpContext::CheckResults);

  errorCount_ = MakeReadout(this, "ErrorCount");
  warningCount_ = MakeReadout(this, "WarningCount");
  entryCount_ = MakeReadout(this, "EntryCount");
  blankCount_ = MakeReadout(this, "BlankCount");
  auto* readouts = new QGridLayout;
  const std::pair<const char*, QLabel*> captions[] = {{"Errors", errorCount_},
                                                      {"Warnings", warningCount_},
                                                      {"Grade Entries", entryCount_},
                                                      {"Blank Entries", blankCount_}};
  int column = 0;
  for (const auto& [caption, readout] : captions) {
    auto* label = new QLabel(CheckText(caption), this);
    label->setBuddy(readout);  // tools hear the count with its caption
    readouts->addWidget(label, 0, column, Qt::AlignCenter);
    readouts->addWidget(readout, 1, column, Qt::AlignCenter);
    ++column;
  }

  problemList_ = new QTreeWidget(this);
  problemList_->setObjectName("ProblemList");
  problemList_->setAccessibleName(tr("Problems"));
  problemList_->setRootIsDecorated(false);
  problemList_->setHeaderLabels({tr("Description"), tr("Severity")});
  // Descriptions are read whole: they wrap in a column that takes the width
  // the severity leaves, and the lines grow to hold them.
  problemList_->setWordWrap(true);
  problemList_->setTextElideMode(Qt::ElideNone);
  problemList_->setUniformRowHeights(false);
  problemList_->setItemDelegate(new WrappedLineDelegate(problemList_));
  problemList_->header()->setStretchLastSection(false);
  problemList_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  problemList_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  problemList_->setMinimumWidth(kDescriptionWidth);
  // The view keeps each line's height from the width it last had.
  connect(problemList_->header(), &QHeaderView::sectionResized, problemList_, [this](int column) {
    if (column == 0) problemList_->doItemsLayout();
  });

  placeLine_ = new QLabel(this);
  placeLine_->setObjectName("FindPlace");
  placeLine_->setWordWrap(true);
  // A Tab stop, so that a screen reader reads where Find goes.
  placeLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  placeLine_->setFocusPolicy(Qt::StrongFocus);

  auto* find = new QPushButton(tr("&Find"), this);
  find->setObjectName("FindButton");
  find->setDefault(true);
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName("CloseButton");
  auto* help = new QPushButton(tr("&Help"), this);
  help->setObjectName("HelpButton");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(find);
  buttons->addWidget(close);
  buttons->addWidget(help);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(readouts);
  layout->addWidget(problemList_, 1);
  layout->addWidget(placeLine_);
  layout->addLayout(buttons);
  resize(kDescriptionWidth + 180, 360);

  connect(find, &QPushButton::clicked, this, &CheckResultsDialog::OnFind);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext::CheckResults); });
  connect(problemList_, &QTreeWidget::itemDoubleClicked, this, &CheckResultsDialog::OnDoubleClick);
  connect(problemList_, &QTreeWidget::itemSelectionChanged, this,
          &CheckResultsDialog::ShowPlaceOfCurrent);
  problemList_->installEventFilter(this);
}

bool CheckResultsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Qt tells tools the list took the focus, not which problem: the problem
  // follows, after Qt's report, so a screen reader reads it.
  if (watched == problemList_ && event->type() == QEvent::FocusIn && AccessibilityReportsWanted())
    QMetaObject::invokeMethod(this, &CheckResultsDialog::ReportFocusedProblem,
                              Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}

void CheckResultsDialog::ReportFocusedProblem() {
  const int line = problemList_->indexOfTopLevelItem(problemList_->currentItem());
  if (line < 0 || !problemList_->hasFocus()) return;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(problemList_);
  QAccessibleInterface* problem =
      list && list->tableInterface() ? list->tableInterface()->cellAt(line, 0) : nullptr;
  if (!problem) return;
  QAccessibleEvent focus(problem, QAccessible::Focus);
  SendAccessibilityReport(&focus);
}

void CheckResultsDialog::LoadReport(const CheckReport& report) {
  selected_.reset();
  problemList_->clear();
  problems_ = report.Problems;
  QList<QTreeWidgetItem*> lines;
  for (const Problem& problem : problems_) {
    const QString description = QString::fromStdString(
        FormatProblem(CheckText(problem.Format).toStdString(), problem.Arguments));
    const QString severity = CheckText(problem.Level == Severity::Error ? "Error" : "Warning");
    auto* line = new QTreeWidgetItem(QStringList{description, severity});
    // Tools read where Find goes with the problem.
    line->setData(0, Qt::AccessibleDescriptionRole, FindGoesTo(problem));
    lines.append(line);
  }
  problemList_->addTopLevelItems(lines);
  // The first problem is chosen, so Find and the arrows start from it and a
  // screen reader reads it on opening.
  if (!lines.isEmpty()) problemList_->setCurrentItem(lines.first());
  ShowPlaceOfCurrent();
  errorCount_->setNum(report.ErrorCount);
  warningCount_->setNum(report.WarningCount);
  entryCount_->setNum(report.EntryCount);
  blankCount_->setNum(report.BlankCount);
  setAccessibleDescription(
      lines.isEmpty()
          ? tr("No problems found.")
          : tr("Errors: %1. Warnings: %2.").arg(report.ErrorCount).arg(report.WarningCount));
}

QString CheckResultsDialog::FindGoesTo(const Problem& problem) {
  return tr("Find goes to %1.").arg(QString::fromStdString(problem.Place));
}

void CheckResultsDialog::ShowPlaceOfCurrent() {
  const QTreeWidgetItem* item = problemList_->currentItem();
  const int line = problemList_->indexOfTopLevelItem(problemList_->currentItem());
  if (problems_.empty())
    placeLine_->setText(tr("No problems found."));
  else if (line >= 0 && item->isSelected())
    placeLine_->setText(FindGoesTo(problems_.at(size_t(line))));
  else
    placeLine_->clear();
}

void CheckResultsDialog::OnFind() {
  const int line = problemList_->indexOfTopLevelItem(problemList_->currentItem());
  if (line >= 0 && problemList_->currentItem()->isSelected())
    selected_ = problems_.at(static_cast<size_t>(line)).Location;
  accept();
}

void CheckResultsDialog::OnDoubleClick() {
  const QTreeWidgetItem* item = problemList_->currentItem();
  if (!item || !item->isSelected()) return;
  OnFind();
}

void CheckResultsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A clean check has nothing to choose: Close takes the keys.
  if (problems_.empty())
    findChild<QPushButton*>("CloseButton")->setFocus();
  else
    problemList_->setFocus();
}
