#include "check_results_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "help.h"

namespace {

constexpr int kDescriptionWidth = 500;

// The problems' texts are translated in the check's own context, shared
// with quillmark-cli.
QString CheckText(const char* text) {
  return QCoreApplication::translate("GradebookCheck", text);
}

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
  problemList_->setUniformRowHeights(true);
  problemList_->setHeaderLabels({tr("Description"), tr("Severity")});
  problemList_->header()->setStretchLastSection(false);
  problemList_->setColumnWidth(0, kDescriptionWidth);
  problemList_->setMinimumWidth(kDescriptionWidth + 120);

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
  layout->addLayout(buttons);
  resize(kDescriptionWidth + 180, 360);

  connect(find, &QPushButton::clicked, this, &CheckResultsDialog::OnFind);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext::CheckResults); });
  connect(problemList_, &QTreeWidget::itemDoubleClicked, this, &CheckResultsDialog::OnDoubleClick);
}

void CheckResultsDialog::LoadReport(const CheckReport& report) {
  selected_.reset();
  problemList_->clear();
  locations_.clear();
  QList<QTreeWidgetItem*> lines;
  for (const Problem& problem : report.Problems) {
    const QString description = QString::fromStdString(
        FormatProblem(CheckText(problem.Format).toStdString(), problem.Arguments));
    const QString severity = CheckText(problem.Level == Severity::Error ? "Error" : "Warning");
    lines.append(new QTreeWidgetItem(QStringList{description, severity}));
    locations_.push_back(problem.Location);
  }
  problemList_->addTopLevelItems(lines);
  errorCount_->setNum(report.ErrorCount);
  warningCount_->setNum(report.WarningCount);
  entryCount_->setNum(report.EntryCount);
  blankCount_->setNum(report.BlankCount);
}

void CheckResultsDialog::OnFind() {
  const int line = problemList_->indexOfTopLevelItem(problemList_->currentItem());
  if (line >= 0 && problemList_->currentItem()->isSelected())
    selected_ = locations_.at(static_cast<size_t>(line));
  accept();
}

void CheckResultsDialog::OnDoubleClick() {
  const QTreeWidgetItem* item = problemList_->currentItem();
  if (!item || !item->isSelected()) return;
  OnFind();
}

void CheckResultsDialog::SizeSeverityColumn() {
  problemList_->setColumnWidth(
      1, std::max(problemList_->viewport()->width() - problemList_->columnWidth(0) - 4, 40));
}

void CheckResultsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SizeSeverityColumn();
}

void CheckResultsDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeSeverityColumn();
}
