/*
 * Tests the chart window with a small gradebook and a few QtTest slots. Each slot fills a
 * Gradebook, calls MakeShortLabels and then ChartWindow::Prepare, and then drives the window's
 * named widgets and actions. It reads the chart back through ChartView's 1-based points, its
 * labels and its bottom statistics line. The helpers find widgets by object name and replay the
 * combo-box signal the window listens to. When QM_CHART_PICTURES is set, they save screenshots of
 * the window.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QtTest>

#include "averages.h"
#include "book_builder.h"
#include "chart_source.h"
#include "chart_view.h"
#include "chart_window.h"
#include "entries.h"

namespace {

// Five students, three grades: a test of 100 points, a quiz of 20 points with
// a letter entry, and an extra-credit grade.
void MakeClass(Gradebook& book) {
  // Each inner list is one student's row with one entry per grade. Ed has no Test 1 entry, Ben's
  // quiz is a letter, and Di's bonus "x" reads as no value.
  FillBook(
      book, {G{}, G{.Points = 20}, G{.ExtraCredit = true}},
      {{"95", "10", "5"}, {"72", "B", ""}, {"88", "", "3"}, {"61", "18", "x"}, {"", "20", ""}});
  // Names are set after FillBook so the chart titles and initials use them in place of the
  // builder's defaults.
  const std::string names[] = {"Ada Adams", "Ben Brown", "Cy Cole", "Di Dunn", "Ed Eve"};
  for (int s = 0; s < 5; ++s) book.SetStudentName(s, names[s]);
  const std::string grades[] = {"Test 1", "Quiz", "Bonus"};
  for (int g = 0; g < 3; ++g) book.SetGradeName(g, grades[g]);
  // Only "B" is known as a letter, at 85, so Ben's quiz counts as 85 percent.
  book.LetterToNumber.Clear();
  book.LetterToNumber.Add("B", 85);
  // Each number is the lowest score for its letter. For example, 88 falls under B because it is at
  // least 80 and below 90.
  book.NumberToLetter.Clear();
  for (const auto& [letter, value] :
       {std::pair{"A", 90.0}, {"B", 80.0}, {"C", 70.0}, {"D", 60.0}, {"F", 0.0}})
    book.NumberToLetter.Add(letter, value);
  // Runs after the names and tables are in place, so the averages the window charts already
  // include the letter B.
  RefreshAverages(book);
}

// Reads each point by making it current and then calling Data. The chart's current point is left
// on the last point.
std::vector<double> PointValues(ChartView& chart) {
  std::vector<double> values;
  for (int p = 1; p <= chart.PointCount(); ++p) {
    chart.SetCurrentPoint(p);
    values.push_back(chart.Data());
  }
  return values;
}

// Points are numbered from 1 through PointCount, in the same order as PointValues.
QStringList PointLabels(const ChartView& chart) {
  QStringList labels;
  for (int p = 1; p <= chart.PointCount(); ++p) labels << chart.PointLabel(p);
  return labels;
}

// Looks a child up by its object name. If it is missing, qFatal stops the run rather than letting
// a test dereference null.
template <class T>
T* Find(ChartWindow& window, const char* name) {
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no %s", name);
  return found;
}

// setCurrentIndex does not emit activated, which Qt sends only on user interaction. Emitting it by
// hand runs the window's handler as a real choice would.
void Choose(QComboBox* choice, int index) {
  choice->setCurrentIndex(index);
  emit choice->activated(index);
}

// Saves nothing unless the environment variable names a folder. The picture is grabbed from the
// window as it is currently sized.
void Keep(QWidget& window, const QString& name) {
  const QString folder = qEnvironmentVariable("QM_CHART_PICTURES");
  if (!folder.isEmpty()) window.grab().save(QDir(folder).filePath(name + ".png"));
}

}  // namespace

// QtTest runs each private slot as a separate test case, and the moc file included at the end
// supplies the Q_OBJECT code.
class ChartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensOnTheGradeOfTheCurrentColumn();
  void AllGradesAndAllStudents();
  void OneStudentsEntriesAreGrades();
  void AnExtraCreditGradeShowsNoValues();
  void InitialsFollowTheSortedValues();
  void HistogramSwitchesTheChartTypeAndCountsRanges();
  void LetterStatsGiveRanksOutOfTheTopRank();
  void HorizontalOnlyForBars();
  void OneValueIsNotDrawnButStated();
  void AnEmptyGradebookShowsNoData();
  void AClassHistogramCountsEveryStudent();
};

void ChartWindowTest::OpensOnTheGradeOfTheCurrentColumn() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  // CurrentGrade 1 opens on the first grade, Test 1. Student view stays off, so the student combo
  // is hidden.
  window.Prepare(book, {.CurrentGrade = 1});
  QCOMPARE(window.windowTitle(), QString("Chart & Statistics"));
  QCOMPARE(Find<QComboBox>(window, "GradeChoice")->currentText(), QString("Test 1"));
  QVERIFY(!Find<QComboBox>(window, "StudentChoice")->isVisibleTo(&window));
  QCOMPARE(window.ChartTypeName(), QString("Line"));
  ChartView& chart = window.Chart();
  QCOMPARE(chart.Title(), QString("Test 1"));
  // Values come sorted from highest to lowest, and Ed's blank entry is left out.
  QCOMPARE(PointValues(chart), (std::vector<double>{95, 88, 72, 61}));
  // Mean (95 + 88 + 72 + 61) / 4 = 79. The squared deviations 256, 49, 81 and 324 sum to 710. 710
  // / 4 = 177.5, whose root is 13.3, so the count, not count minus one, is the divisor.
  QCOMPARE(chart.BottomTitle(), QString("Count 4, Mean 79, Std Dev 13.3"));
  QCOMPARE(chart.Type(), ChartType::Line);
  QVERIFY(!window.ItemsAreGrades());
  // The size and show only matter for the saved picture.
  window.resize(800, 520);
  window.show();
  Keep(window, "window-test1");
}

void ChartWindowTest::AllGradesAndAllStudents() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  // With no current grade, the window opens on every grade at once.
  window.Prepare(book, {});
  // The class averages: Test 1 79, Quiz (50 + 85 + 90 + 100) / 4; Bonus has none.
  QCOMPARE(window.Chart().Title(), QString("All Grades"));
  // Again highest first: the quiz's 81.25 comes before Test 1's 79.
  QCOMPARE(PointValues(window.Chart()), (std::vector<double>{81.25, 79}));
  QVERIFY(window.ItemsAreGrades());

  // Switching to students shows their combo and charts one point per student.
  Find<QRadioButton>(window, "StudentRadio")->click();
  QVERIFY(Find<QComboBox>(window, "StudentChoice")->isVisibleTo(&window));
  QCOMPARE(window.Chart().Title(), QString("All Students"));
  QCOMPARE(window.Series().Data.size(), std::size_t(5));
  QVERIFY(!window.ItemsAreGrades());
}

void ChartWindowTest::OneStudentsEntriesAreGrades() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  // The current student has no effect until the student radio is clicked, and then Ben, the second
  // student, is charted.
  window.Prepare(book, {.CurrentStudent = 2});
  Find<QRadioButton>(window, "StudentRadio")->click();
  QCOMPARE(window.Chart().Title(), QString("Ben Brown"));
  // Test 1 72 and the letter B (85) under Quiz; the blank bonus is no value.
  QCOMPARE(PointValues(window.Chart()), (std::vector<double>{85, 72}));
  QVERIFY(window.ItemsAreGrades());
  // Index 1 of the student combo is the first student, so index 0 is the all-students choice.
  Choose(Find<QComboBox>(window, "StudentChoice"), 1);
  QCOMPARE(window.Chart().Title(), QString("Ada Adams"));
  // Ada's quiz of 10 out of 20 points is 50. Her bonus 5 is shown as entered.
  QCOMPARE(PointValues(window.Chart()), (std::vector<double>{95, 50, 5}));
}

void ChartWindowTest::AnExtraCreditGradeShowsNoValues() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  window.Prepare(book, {.CurrentGrade = 1});
  // Confirms that Test 1 has points, so the empty Bonus chart below comes from the grade change.
  QCOMPARE(window.Chart().PointCount(), 4);
  // Index 3 is Bonus: index 0 is All Grades, followed by the three grades.
  Choose(Find<QComboBox>(window, "GradeChoice"), 3);
  QCOMPARE(window.Chart().Title(), QString("Bonus"));
  QCOMPARE(window.Chart().PointCount(), 0);
  // With no values, every statistic reads 0 instead of failing on a division by zero.
  QCOMPARE(window.Chart().BottomTitle(), QString("Count 0, Mean 0, Std Dev 0"));
}

void ChartWindowTest::InitialsFollowTheSortedValues() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  window.Prepare(book, {.CurrentGrade = 1});
  // Without initials, points are labelled by their rank.
  QCOMPARE(PointLabels(window.Chart()), (QStringList{"1", "2", "3", "4"}));
  // The action toggles labels. Each initial is checked only by its first letter, so the exact
  // initial format is not pinned.
  Find<QAction>(window, "InitialsButton")->trigger();
  const QStringList labels = PointLabels(window.Chart());
  QCOMPARE(labels.size(), 4);
  // 95 Ada Adams, 88 Cy Cole, 72 Ben Brown, 61 Di Dunn.
  QVERIFY2(labels[0].startsWith('A') && labels[1].startsWith('C') && labels[2].startsWith('B') &&
               labels[3].startsWith('D'),
           qPrintable(labels.join(',')));
  // A second trigger restores the rank labels.
  Find<QAction>(window, "InitialsButton")->trigger();
  QCOMPARE(PointLabels(window.Chart()), (QStringList{"1", "2", "3", "4"}));
}

void ChartWindowTest::HistogramSwitchesTheChartTypeAndCountsRanges() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  window.Prepare(book, {.CurrentGrade = 1});
  QAction* histogram = Find<QAction>(window, "HistogramButton");
  // Turning on the histogram also switches the chart type to 2D bars, with one bar per letter of
  // the table.
  histogram->trigger();
  QCOMPARE(window.ChartTypeName(), QString("2D bar"));
  QCOMPARE(window.Chart().Type(), ChartType::Bar2D);
  // 95 A; 88 B; 72 C; 61 D; nothing F.
  QCOMPARE(PointValues(window.Chart()), (std::vector<double>{1, 1, 1, 1, 0}));
  // In the histogram, the initials setting labels each bar with its letter.
  Find<QAction>(window, "InitialsButton")->trigger();
  QCOMPARE(PointLabels(window.Chart()), (QStringList{"A", "B", "C", "D", "F"}));
  Keep(window, "window-histogram");
  // Turning off the histogram returns to the line chart of the four scores.
  histogram->trigger();
  QCOMPARE(window.ChartTypeName(), QString("Line"));
  QCOMPARE(window.Chart().PointCount(), 4);
}

void ChartWindowTest::LetterStatsGiveRanksOutOfTheTopRank() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  window.Prepare(book, {.CurrentGrade = 1});
  QAction* letterStats = Find<QAction>(window, "LetterStatsButton");
  letterStats->trigger();
  // Without the histogram the button changes nothing yet.
  QCOMPARE(window.Chart().BottomTitle(), QString("Count 4, Mean 79, Std Dev 13.3"));
  Find<QAction>(window, "HistogramButton")->trigger();
  // Letters rank F 0, D 1, C 2, B 3 and A 4, so the top rank is 4. The mean is (4 + 3 + 2 + 1) / 4
  // = 2.5. The squared deviations 2.25, 0.25, 0.25 and 2.25 average 1.25, whose root is 1.12.
  QCOMPARE(window.Chart().BottomTitle(), QString("Count 4, Mean 2.5 of 4, Std Dev 1.12"));
  letterStats->trigger();
  // Toggling letter stats off restores the numeric line while the histogram stays on.
  QCOMPARE(window.Chart().BottomTitle(), QString("Count 4, Mean 79, Std Dev 13.3"));
}

void ChartWindowTest::HorizontalOnlyForBars() {
  Gradebook book;
  MakeClass(book);
  ChartWindow window;
  MakeShortLabels(book);
  window.Prepare(book, {.CurrentGrade = 1});
  auto* type = Find<QComboBox>(window, "ChartTypeChoice");
  auto* horizontal = Find<QCheckBox>(window, "HorizontalBox");
  QVERIFY(!horizontal->isVisibleTo(&window));
  // Index 1 of the type combo is the 3D bar chart, the first type that shows the horizontal box.
  Choose(type, 1);
  QVERIFY(horizontal->isVisibleTo(&window));
  // Clicking the box sets the chart's style and keeps the 3D bar type.
  horizontal->click();
  QCOMPARE(window.Chart().Type(), ChartType::Bar3D);
  QCOMPARE(window.Chart().Style(), ChartView::ChartStyle::Horizontal);
  window.resize(800, 520);
  window.show();
  Keep(window, "window-3d-horizontal");
  // Index 3, Area, hides the box again.
  Choose(type, 3);
  QVERIFY(!horizontal->isVisibleTo(&window));
  QCOMPARE(window.Chart().Type(), ChartType::Area);
}

void ChartWindowTest::OneValueIsNotDrawnButStated() {
  Gradebook book;
  // Builds one grade with two students, one holding 73.5 and one blank.
  FillBook(book, {G{}}, {{"73.5"}, {""}});
  RefreshAverages(book);
  ChartWindow window;
  MakeShortLabels(book);
  window.Prepare(book, {.CurrentGrade = 1});
  // A single value is too few to draw, yet the statistics still count it, with a spread of 0.
  QCOMPARE(window.Chart().PointCount(), 0);
  QCOMPARE(window.Chart().BottomTitle(), QString("Count 1, Mean 73.5, Std Dev 0"));
}

void ChartWindowTest::AnEmptyGradebookShowsNoData() {
  Gradebook book;
  // A new gradebook has no grades to list, so the grade combo is empty.
  book.NewGradebook();
  RefreshAverages(book);
  ChartWindow window;
  MakeShortLabels(book);
  window.Prepare(book, {});
  QCOMPARE(Find<QComboBox>(window, "GradeChoice")->count(), 0);
  QCOMPARE(window.Chart().PointCount(), 0);
  QCOMPARE(window.Chart().BottomTitle(), QString("Count 0, Mean 0, Std Dev 0"));
  // The student view and the histogram must also cope with no data and draw nothing.
  Find<QRadioButton>(window, "StudentRadio")->click();
  QCOMPARE(window.Chart().PointCount(), 0);
  Find<QAction>(window, "HistogramButton")->trigger();
  QCOMPARE(window.Chart().PointCount(), 0);
}

// A class of 24 with a thirteen-letter table, for the manual's pictures too.
void ChartWindowTest::AClassHistogramCountsEveryStudent() {
  // There are 24 names, one per score below, in the same order.
  const char* names[] = {"Avery Lane",  "Blake Moss", "Casey Hart",  "Devon Price", "Emery Stone",
                         "Finley Cole", "Gray Walsh", "Harper Fox",  "Indigo Reed", "Jordan Hale",
                         "Kai Brooks",  "Logan Pike", "Morgan Shaw", "Noel Grant",  "Oakley Dunn",
                         "Parker Vale", "Quinn Ford", "Riley Knox",  "Sage Bishop", "Tatum Lowe",
                         "Umber West",  "Val Carter", "Wren Ellis",  "Yael Monroe"};
  // The scores sum to 1960, so the mean is 1960 / 24 = 81.7.
  const double scores[] = {94, 88, 76, 91, 83, 67, 85, 79, 98, 72, 81, 89,
                           58, 93, 77, 84, 70, 86, 95, 63, 80, 74, 90, 87};
  std::vector<std::vector<std::string>> entries;
  // Each score becomes a one-entry row, so each student has the one grade.
  for (double score : scores) entries.push_back({FormatNumber(score)});
  Gradebook book;
  FillBook(book, {G{}}, entries);
  for (int s = 0; s < 24; ++s) book.SetStudentName(s, names[s]);
  book.SetGradeName(0, "Midterm Exam");
  book.NumberToLetter.Clear();
  // The thirteen plus and minus letters are kept as the table. The single-letter action later
  // folds them.
  for (const auto& [letter, value] : {std::pair{"A+", 97.0},
                                      {"A", 93.0},
                                      {"A-", 90.0},
                                      {"B+", 87.0},
                                      {"B", 83.0},
                                      {"B-", 80.0},
                                      {"C+", 77.0},
                                      {"C", 73.0},
                                      {"C-", 70.0},
                                      {"D+", 67.0},
                                      {"D", 63.0},
                                      {"D-", 60.0},
                                      {"F", 0.0}})
    book.NumberToLetter.Add(letter, value);
  RefreshAverages(book);

  ChartWindow window;
  // Sized before Prepare, so the first layout already uses the picture's size.
  window.resize(900, 600);
  MakeShortLabels(book);
  window.Prepare(book, {.CurrentGrade = 1});
  window.show();
  QCOMPARE(window.Chart().BottomTitle(), QString("Count 24, Mean 81.7, Std Dev 10.2"));
  Find<QAction>(window, "InitialsButton")->trigger();
  // Initials and 3D bars are set for the first manual picture.
  Choose(Find<QComboBox>(window, "ChartTypeChoice"), 1);
  Keep(window, "manual-chart-window");
  Find<QAction>(window, "HistogramButton")->trigger();
  // With single letters, the thirteen letters collapse into five bins, A through F.
  Find<QAction>(window, "SingleLetterButton")->trigger();
  const ChartSeries& series = window.Series();
  QCOMPARE(series.Bins.size(), std::size_t(5));
  double counted = 0;
  for (const ChartItem& count : series.Counts) counted += count.Value;
  // The bin counts add up to 24, so every score fell into some bin.
  QCOMPARE(counted, 24.0);
  QCOMPARE(PointLabels(window.Chart()), (QStringList{"A", "B", "C", "D", "F"}));
  Keep(window, "manual-chart-histogram");
}

// Supplies main, which creates the application object that the widgets need and runs every slot.
QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
