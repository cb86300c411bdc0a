/*
 * A dialog that lets the user pick grades or students from a gradebook and shows them as a chart
 * with statistics. Prepare must come first: it stores the book, fills the lists and draws. Each
 * control runs part of one chain. Recollect gathers the chosen data into series_, FeedChart pushes
 * its points into the ChartView with drawing off, and ShowChart sets type, titles and statistics
 * and turns drawing back on. PrintData and WriteChartImage hand the same state to printing and
 * image files. book_ points at the book given to Prepare and is not owned.
 */
#include "chart_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "chart_view.h"
#include "display_look.h"
#include "entries.h"
#include "gradebook.h"
#include "help.h"
#include "keyboard_reach.h"
#include "print_chart_dialog.h"

namespace {

// The chart types offered, in the order of the list, as the type table
// names them.
constexpr const char* kChartTypes[] = {
    QT_TRANSLATE_NOOP("ChartWindow", "2D bar"), QT_TRANSLATE_NOOP("ChartWindow", "3D bar"),
    QT_TRANSLATE_NOOP("ChartWindow", "Line"), QT_TRANSLATE_NOOP("ChartWindow", "Area")};
// Indexes into kChartTypes and into the type list, which holds the same names in the same order.
constexpr int kBar2D = 0;
constexpr int kLine = 2;

void FillChoice(QComboBox* choice, const QString& all, const std::vector<std::string>& names,
                int current) {
  // Blocks the list's signals, so clearing and refilling it fires no change of index.
  const QSignalBlocker blocker(choice);
  choice->clear();
  // With no names the list stays empty with current index -1, which Recollect takes as nothing
  // chosen.
  if (names.empty()) return;
  choice->addItem(all);
  for (const std::string& name : names) choice->addItem(QString::fromStdString(name));
  // Index 0 is the "All" entry, so names count from 1: with three names, current 2 picks the
  // second name, and 0 or 5 picks "All".
  choice->setCurrentIndex(current > 0 && current <= static_cast<int>(names.size()) ? current : 0);
}

}  // namespace

ChartWindow::ChartWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ChartWindow"));
  setWindowTitle(tr("Chart & Statistics"));
  setSizeGripEnabled(true);
  SetHelpContext(this, HelpContext::ChartWindow);
  // The layout is set on the dialog before BuildChoices, which adds its panel through layout();
  // toolbar, panel and chart stack in that order, the chart taking the spare height.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildToolBar();
  layout->addWidget(toolBar_);
  BuildChoices();
  chart_ = new ChartView(this);
  chart_->setObjectName(QStringLiteral("Chart"));
  chart_->setFocusPolicy(Qt::TabFocus);
  chart_->setAccessibleName(tr("Chart"));
  layout->addWidget(chart_, 1);
  resize(800, 560);
}

void ChartWindow::BuildToolBar() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("ChartToolBar"));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Each action becomes checkable when `toggle` is set, and its tool button gets a minimum size.
  auto add = [this](const QString& text, const char* name, bool toggle) {
    QAction* action = toolBar_->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(toggle);
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action)))
      button->setMinimumSize(81, 24);
    return action;
  };
  printButton_ = add(tr("&Print"), "PrintButton", false);
  closeButton_ = add(tr("&Close"), "CloseButton", false);
  toolBar_->addSeparator();
  initialsButton_ = add(tr("&Initials"), "InitialsButton", true);
  toolBar_->addSeparator();
  histogramButton_ = add(tr("Hi&stogram"), "HistogramButton", true);
  singleLetterButton_ = add(tr("Single &Letter"), "SingleLetterButton", true);
  letterStatsButton_ = add(tr("Letter S&tats"), "LetterStatsButton", true);
  toolBar_->addSeparator();
  helpButton_ = add(tr("&Help"), "HelpButton", false);
  MakeToolBarReachable(toolBar_);

  connect(printButton_, &QAction::triggered, this, &ChartWindow::OnPrint);
  connect(closeButton_, &QAction::triggered, this, &QDialog::accept);
  connect(initialsButton_, &QAction::triggered, this, &ChartWindow::OnInitialsToggled);
  connect(histogramButton_, &QAction::triggered, this, &ChartWindow::OnHistogramToggled);
  // Both histogram options share one handler, which reads all three buttons through Options().
  connect(singleLetterButton_, &QAction::triggered, this, &ChartWindow::OnHistogramOptionToggled);
  connect(letterStatsButton_, &QAction::triggered, this, &ChartWindow::OnHistogramOptionToggled);
  connect(helpButton_, &QAction::triggered, this,
          [] { ShowHelpContext(HelpContext::ChartWindow); });
}

void ChartWindow::BuildChoices() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("ChoicePanel"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setFixedHeight(73);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(6, 2, 6, 4);

  auto* dataType = new QGroupBox(tr("Data Type"), panel);
  dataType->setObjectName(QStringLiteral("DataTypeGroup"));
  auto* dataTypeLayout = new QVBoxLayout(dataType);
  dataTypeLayout->setContentsMargins(6, 0, 6, 0);
  dataTypeLayout->setSpacing(0);
  gradeRadio_ = new QRadioButton(tr("Grade"), dataType);
  gradeRadio_->setObjectName(QStringLiteral("GradeRadio"));
  studentRadio_ = new QRadioButton(tr("Student"), dataType);
  studentRadio_->setObjectName(QStringLiteral("StudentRadio"));
  // The panel starts on grades, with the student list hidden below.
  gradeRadio_->setChecked(true);
  dataTypeLayout->addWidget(gradeRadio_);
  dataTypeLayout->addWidget(studentRadio_);
  row->addWidget(dataType);

  auto* data = new QGroupBox(tr("Data"), panel);
  data->setObjectName(QStringLiteral("DataGroup"));
  auto* dataLayout = new QHBoxLayout(data);
  gradeChoice_ = new QComboBox(data);
  gradeChoice_->setObjectName(QStringLiteral("GradeChoice"));
  studentChoice_ = new QComboBox(data);
  studentChoice_->setObjectName(QStringLiteral("StudentChoice"));
  for (QComboBox* choice : {gradeChoice_, studentChoice_}) {
    choice->setMinimumContentsLength(24);
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    dataLayout->addWidget(choice);
  }
  studentChoice_->hide();
  row->addWidget(data);

  auto* type = new QGroupBox(tr("Chart Type"), panel);
  type->setObjectName(QStringLiteral("ChartTypeGroup"));
  auto* typeLayout = new QHBoxLayout(type);
  chartTypeChoice_ = new QComboBox(type);
  chartTypeChoice_->setObjectName(QStringLiteral("ChartTypeChoice"));
  for (const char* name : kChartTypes) chartTypeChoice_->addItem(tr(name));
  // Starts on Line; the Horizontal box stays hidden until ShowChart finds a bar type.
  chartTypeChoice_->setCurrentIndex(kLine);
  horizontalBox_ = new QCheckBox(tr("Horizontal"), type);
  horizontalBox_->setObjectName(QStringLiteral("HorizontalBox"));
  horizontalBox_->hide();
  typeLayout->addWidget(chartTypeChoice_);
  typeLayout->addWidget(horizontalBox_);
  row->addWidget(type);

  // The statistics the chart draws at its foot, as text a screen reader reads.
  auto* statistics = new QGroupBox(tr("Statistics"), panel);
  statistics->setObjectName(QStringLiteral("StatisticsGroup"));
  auto* statisticsLayout = new QHBoxLayout(statistics);
  statisticsField_ = new QLineEdit(statistics);
  statisticsField_->setObjectName(QStringLiteral("StatisticsField"));
  statisticsField_->setReadOnly(true);
  statisticsField_->setFrame(false);
  statisticsField_->setAccessibleName(tr("Statistics"));
  // The field is made wide enough for a sample statistics text in its own font.
  statisticsField_->setMinimumWidth(statisticsField_->fontMetrics().horizontalAdvance(
      QStringLiteral("Count 000, Mean 00.0 of 00, Std Dev 00.0")));
  statisticsLayout->addWidget(statisticsField_);
  row->addWidget(statistics);
  row->addStretch(1);
  layout()->addWidget(panel);

  connect(gradeRadio_, &QRadioButton::clicked, this, &ChartWindow::OnDataTypeChosen);
  connect(studentRadio_, &QRadioButton::clicked, this, &ChartWindow::OnDataTypeChosen);
  // activated fires only on the user's choice, not when the code sets an index.
  connect(gradeChoice_, &QComboBox::activated, this, &ChartWindow::OnGradeChosen);
  connect(studentChoice_, &QComboBox::activated, this, &ChartWindow::OnStudentChosen);
  connect(chartTypeChoice_, &QComboBox::activated, this, &ChartWindow::OnChartTypeChanged);
  connect(horizontalBox_, &QCheckBox::clicked, this, &ChartWindow::OnChartTypeChanged);
}

void ChartWindow::Prepare(const Gradebook& book, const ChartWindowStart& start) {
  book_ = &book;
  for (QAction* action : toolBar_->actions())
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action)))
      button->setAutoRaise(DisplayLook::FlatToolbars());
  // Only the labels' font is changed, to 75 percent of the control's font.
  chart_->SetFontUse(ChartFontUse::Labels);
  chart_->SetFontSize(75);
  FillChoice(studentChoice_, tr("All Students"), StudentNames(book), start.CurrentStudent);
  FillChoice(gradeChoice_, tr("All Grades"), GradeNames(book), start.CurrentGrade);
  // Each Prepare returns to the grade view, whatever was shown before, and OnGradeChosen draws the
  // first chart.
  gradeRadio_->setChecked(true);
  gradeChoice_->show();
  studentChoice_->hide();
  OnGradeChosen();
}

ChartOptions ChartWindow::Options() const {
  return {histogramButton_->isChecked(), singleLetterButton_->isChecked(),
          letterStatsButton_->isChecked()};
}

bool ChartWindow::Initials() const {
  return initialsButton_->isChecked();
}

ChartChoice ChartWindow::Choice() const {
  // Item is the list's index: 0 for the "All" entry, -1 when the list is empty.
  if (studentRadio_->isChecked()) return {ChartDataType::Student, studentChoice_->currentIndex()};
  return {ChartDataType::Grade, gradeChoice_->currentIndex()};
}

QString ChartWindow::ChosenItemText() const {
  return studentRadio_->isChecked() ? studentChoice_->currentText() : gradeChoice_->currentText();
}

QString ChartWindow::ChartTypeName() const {
  const int index = chartTypeChoice_->currentIndex();
  // Gives the untranslated name from kChartTypes, not the list's shown text, so ChartTypeForName
  // and the printed description can compare it with fixed names.
  return index >= 0 && index < static_cast<int>(std::size(kChartTypes))
             ? QString::fromLatin1(kChartTypes[index])
             : QString();
}

bool ChartWindow::Horizontal() const {
  return horizontalBox_->isChecked();
}

QString ChartWindow::WriteChartImage(const QString& path) {
  // The image is written as the mode becomes WriteImage; switching back to Draw then repaints the
  // window.
  chart_->SetImageFile(path);
  chart_->SetDrawMode(ChartView::DrawMode::WriteImage);
  chart_->SetDrawMode(ChartView::DrawMode::Draw);
  return chart_->ImageError();
}

PrintChartDialog& ChartWindow::PrintDialog() {
  // Made on first use and kept for later prints, with this window as its parent.
  if (!printDialog_) printDialog_ = new PrintChartDialog(this);
  return *printDialog_;
}

void ChartWindow::OnPrint() {
  PrintDialog().Run(*this);
}

ChartPrintData ChartWindow::PrintData() const {
  ChartPrintData data;
  data.Series = series_;
  data.Options = Options();
  data.ItemsAreGrades = itemsAreGrades_;
  data.Choice = Choice();
  data.ItemText = ChosenItemText();
  data.ChartTypeName = ChartTypeName();
  data.Horizontal = Horizontal();
  // Without a book the class and teacher stay blank.
  if (book_) {
    data.ClassName = QString::fromStdString(book_->ClassName);
    data.Teacher = QString::fromStdString(book_->Teacher);
  }
  data.SchoolName = schoolName_;
  // One name per value, in series_.Data order and blank without a book, so the description report
  // finds each value's name by its index.
  for (const ChartItem& item : series_.Data)
    data.FullNames.push_back(
        book_ ? QString::fromStdString(NameForLabel(*book_, itemsAreGrades_, item.Label))
              : QString());
  return data;
}

void ChartWindow::OnDataTypeChosen() {
  const bool grades = gradeRadio_->isChecked();
  // Only the list matching the data type is shown, and that list's current choice is charted.
  gradeChoice_->setVisible(grades);
  studentChoice_->setVisible(!grades);
  if (grades)
    OnGradeChosen();
  else
    OnStudentChosen();
}

void ChartWindow::OnGradeChosen() {
  // A new choice needs new data, new points and a new drawing, in this order.
  Recollect();
  FeedChart();
  ShowChart();
}

void ChartWindow::OnStudentChosen() {
  Recollect();
  FeedChart();
  ShowChart();
}

void ChartWindow::OnChartTypeChanged() {
  // Type and style change only how the same points are drawn, so nothing is collected or fed
  // again.
  ShowChart();
}

void ChartWindow::OnInitialsToggled() {
  // Initials change only the point labels, so the series is reused without collecting.
  FeedChart();
  ShowChart();
}

void ChartWindow::OnHistogramToggled() {
  // setCurrentIndex does not fire activated, so the chain is run here and ShowChart reads the new
  // type: on picks 2D bar, off picks Line.
  chartTypeChoice_->setCurrentIndex(histogramButton_->isChecked() ? kBar2D : kLine);
  Recollect();
  FeedChart();
  ShowChart();
}

void ChartWindow::OnHistogramOptionToggled() {
  // The options shape only histogram data, so without a histogram nothing is rebuilt.
  if (!histogramButton_->isChecked()) return;
  Recollect();
  FeedChart();
  ShowChart();
}

void ChartWindow::Recollect() {
  const ChartChoice choice = Choice();
  ChartData data;
  // An empty list (no grades or no students) has nothing chosen: no data.
  if (book_ && choice.Item >= 0) data = CollectChartData(*book_, choice);
  // Without a book or choice, data stays default-made and the series is built from no items.
  itemsAreGrades_ = data.ItemsAreGrades;
  series_ = BuildChartSeries(std::move(data.Items),
                             book_ ? LetterRanges(book_->NumberToLetter) : ChartItems{}, Options());
}

void ChartWindow::FeedChart() {
  // Drawing stays off through the reset and the point-by-point feeding, so no half-fed chart is
  // painted; ShowChart must follow to turn it on.
  chart_->SetDrawMode(ChartView::DrawMode::NoDraw);
  chart_->ResetData();
  chart_->SetSetCount(1);
  const ChartItems points = ChartPoints(series_, Initials());
  // With no points the chart keeps one empty set, with drawing still off.
  if (points.empty()) return;
  chart_->SetPointCount(static_cast<int>(points.size()));
  chart_->SetCurrentSet(1);
  // Chart points count from 1, so item p − 1 goes to point p.
  for (int p = 1; p <= chart_->PointCount(); ++p) {
    chart_->SetCurrentPoint(p);
    chart_->SetData(points[p - 1].Value);
    chart_->SetPointLabel(p, QString::fromStdString(points[p - 1].Label));
  }
}

void ChartWindow::ShowChart() {
  chart_->SetType(ChartTypeForName(ChartTypeName().toStdString()));
  const bool bars = IsBarType(chart_->Type());
  // The Horizontal box appears only for bars; for lines and areas the style is left as it was.
  horizontalBox_->setVisible(bars);
  if (bars)
    chart_->SetStyle(Horizontal() ? ChartView::ChartStyle::Horizontal
                                  : ChartView::ChartStyle::Upright);
  chart_->SetTitle(ChosenItemText());
  chart_->SetBottomTitle(QString::fromStdString(series_.StatisticsText()));
  // The statistics at the chart's foot are repeated in a field that screen readers can reach.
  statisticsField_->setText(chart_->BottomTitle());
  chart_->setAccessibleDescription(ChartDescription());
  // Drawn even without points: the titles and the statistics then stand
  // alone, and nothing of an earlier chart stays on the screen.
  chart_->SetDrawMode(ChartView::DrawMode::Draw);
}

// What the chart shows, for those who cannot see it: its kind, its data, how
// many points and their range ("Line chart of All Grades: 3 values from 70 to 90").
QString ChartWindow::ChartDescription() const {
  // The kind uses the translated name shown in the list, unlike ChartTypeName.
  const QString kind = series_.Histogram ? tr("%1 histogram").arg(chartTypeChoice_->currentText())
                                         : tr("%1 chart").arg(chartTypeChoice_->currentText());
  const ChartItems& plotted = series_.Plotted();
  if (plotted.empty()) return tr("%1 of %2: no values").arg(kind, ChosenItemText());
  // Lowest and highest are found by value among the plotted items.
  const auto [lowest, highest] =
      std::minmax_element(plotted.begin(), plotted.end(),
                          [](const ChartItem& a, const ChartItem& b) { return a.Value < b.Value; });
  const QString count = QString::number(plotted.size());
  const QString from = QString::fromStdString(FormatNumber(lowest->Value));
  const QString to = QString::fromStdString(FormatNumber(highest->Value));
  // Example: a 2D bar histogram of All Grades with counts 1, 4 and 2 reads "2D bar histogram of
  // All Grades: 3 letter ranges, counts from 1 to 4".
  if (series_.Histogram)
    return tr("%1 of %2: %3 letter ranges, counts from %4 to %5")
        .arg(kind, ChosenItemText(), count, from, to);
  return tr("%1 of %2: %3 values from %4 to %5").arg(kind, ChosenItemText(), count, from, to);
}
