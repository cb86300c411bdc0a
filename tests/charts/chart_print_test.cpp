/*
 * Checks the two printed chart reports and the dialog that runs them. ChartDescription and
 * ChartDescriptionLines build the opening text from the chart type and options. The reports' pages
 * are laid out with LayOutReport, and RecordPages captures what is drawn, which DetailLines
 * regroups into lines of text. The last test drives PrintChartDialog through its RunReport hook,
 * so no printer is used. It checks the temporary chart picture and the choices the dialog keeps
 * between showings.
 */
#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "averages.h"
#include "book_builder.h"
#include "chart_print_reports.h"
#include "chart_window.h"
#include "print_chart_dialog.h"
#include "recording_device.h"
#include "report_layout.h"
#include "report_painter.h"

namespace {

const ChartItems kFiveRanges = {{"A", 90}, {"B", 80}, {"C", 70}, {"D", 60}, {"F", 0}};

// The texts of each line of the detail band, left to right, by their baselines.
QList<QStringList> DetailLines(const std::vector<RecordedPage>& pages) {
  // Texts are sorted per page and appended across pages, so a list that runs onto a second page
  // continues in order.
  QList<QStringList> lines;
  for (const RecordedPage& page : pages) {
    std::vector<RecordedText> texts = page.Texts;
    // Baselines within 0.01 mm count as one line, and within a line texts go left to right. A
    // stable sort keeps equal texts in the order they were drawn.
    std::stable_sort(texts.begin(), texts.end(), [](const RecordedText& a, const RecordedText& b) {
      return a.BaselineMm < b.BaselineMm - 0.01 ||
             (std::abs(a.BaselineMm - b.BaselineMm) <= 0.01 && a.XMm < b.XMm);
    });
    double baseline = -1;
    for (const RecordedText& text : texts) {
      // Not the page header (class, teacher, school) nor the footer line.
      if (text.BaselineMm < 12.7 + 10.16 || text.PointSize < 10) continue;
      // A new list starts whenever the baseline moves by more than the tolerance. The start value
      // of -1 forces a new line for the first text.
      if (std::abs(text.BaselineMm - baseline) > 0.01) {
        lines.append(QStringList());
        baseline = text.BaselineMm;
      }
      lines.last().append(text.Text);
    }
  }
  return lines;
}

// The values are 50, 52 and so on up to 50+2(n-1), each labelled S0, S1 and so on. The full names
// are built from the sorted Data, so they follow the order in which the values print.
ChartPrintData HistogramOfOneGrade(int values) {
  ChartItems data;
  for (int i = 0; i < values; ++i) data.push_back({"S" + std::to_string(i), 50.0 + i * 2});
  ChartPrintData print;
  print.Options = {.Histogram = true};
  print.Series = BuildChartSeries(data, kFiveRanges, print.Options);
  print.Choice = {ChartDataType::Grade, 1};
  print.ItemText = "Test 1";
  print.ChartTypeName = "2D bar";
  for (const ChartItem& item : print.Series.Data)
    print.FullNames.push_back("Student " + QString::fromStdString(item.Label));
  return print;
}

}  // namespace

class ChartPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void BothPagesNameClassTeacherAndSchool();
  void DescriptionOpensWithTheChartType_data();
  void DescriptionOpensWithTheChartType();
  void DescriptionLinesFollowTheChoices();
  void HistogramReportListsRangesThenValues();
  void APlainReportListsOnlyTheValues();
  void NoValuesPrintNothing();
  void TheChartPageHoldsTheImageInItsBox();
  void OkPrintsThroughAPrivateFolderThatIsRemoved();
};

void ChartPrintTest::DescriptionOpensWithTheChartType_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<QString>("text");
  QTest::newRow("2D bar lying") << "2D bar" << true << "A horizontal 2 dimensional bar chart of ";
  QTest::newRow("2D bar") << "2D bar" << false << "A 2 dimensional bar chart of ";
  QTest::newRow("3D bar lying") << "3D bar" << true << "A horizontal 3 dimensional bar chart of ";
  QTest::newRow("3D bar") << "3D bar" << false << "A 3 dimensional bar chart of ";
  QTest::newRow("Line ignores Horizontal") << "Line" << true << "A line graph of ";
  QTest::newRow("Area") << "Area" << false << "An area graph of ";
}

// Each row is checked twice: without histogram data, and with " histogram data derived from "
// appended.
void ChartPrintTest::DescriptionOpensWithTheChartType() {
  QFETCH(QString, type);
  QFETCH(bool, horizontal);
  QFETCH(QString, text);
  QCOMPARE(ChartDescription(type, horizontal, false), text);
  QCOMPARE(ChartDescription(type, horizontal, true), text + "histogram data derived from ");
}

// A default ChartPrintData has item 0 for grades, which describes class averages. Grade 2 names
// the item text, and student item 0 gives students' weighted averages. SingleLetter and
// LetterStats each add their own explanatory line after the first.
void ChartPrintTest::DescriptionLinesFollowTheChoices() {
  ChartPrintData data;
  data.ChartTypeName = "2D bar";
  QCOMPARE(ChartDescriptionLines(data),
           QStringList{"A 2 dimensional bar chart of valid class averages."});

  data.ChartTypeName = "Line";
  data.Options = {.Histogram = true};
  data.Choice = {ChartDataType::Grade, 2};
  data.ItemText = "Quiz";
  QCOMPARE(ChartDescriptionLines(data).first(),
           QString("A line graph of histogram data derived from valid student results for Quiz."));

  data.Options = {};
  data.Choice = {ChartDataType::Student, 0};
  QCOMPARE(ChartDescriptionLines(data),
           QStringList{"A line graph of valid weighted averages for students."});

  data.Choice = {ChartDataType::Student, 3};
  data.ItemText = "Cy Cole";
  data.Options = {.Histogram = true, .SingleLetter = true, .LetterStats = true};
  const QStringList lines = ChartDescriptionLines(data);
  QCOMPARE(lines,
           (QStringList{
               "A line graph of histogram data derived from valid grade entries for Cy Cole.",
               "The average and other statistics are completely unweighted and do not compare to "
               "the weighted average for a student.",
               "The ranges for the histogram come from the number to letter table in the letter "
               "option.",
               "The histogram ranges for consecutive first letters which are same have been "
               "combined.",
               "The statistics are computed based upon letter equivalents of the histogram data, "
               "each letter of the histogram counts one point except the lowest."}));
}

// With 24 values, 90 to 96 give A a count of 4. B covers 80 to 88, C 70 to 78, D 60 to 68 and F 50
// to 58, each with 5. Lines are dropped until the first "1", leaving 5 range lines and then 24
// value lines.
void ChartPrintTest::HistogramReportListsRangesThenValues() {
  ChartDescriptionReport report(HistogramOfOneGrade(24));
  const std::vector<RecordedPage> pages = RecordPages(LayOutReport(report.GetReport()));
  QVERIFY(!pages.empty());
  QList<QStringList> lines = DetailLines(pages);
  // The memo's lines come first.
  QVERIFY(lines.first().first().startsWith("A 2 dimensional bar chart of "));
  while (!lines.isEmpty() && lines.first().first() != "1") lines.removeFirst();
  QCOMPARE(lines.size(), 5 + 24);
  QCOMPARE(lines[0], (QStringList{"1", "A", "4", "Histogram >=90"}));
  QCOMPARE(lines[1], (QStringList{"2", "B", "5", "Histogram >=80 and <90"}));
  QCOMPARE(lines[4], (QStringList{"5", "F", "5", "Histogram >=0 and <60"}));
  // Values highest first, numbered from 1 again.
  QCOMPARE(lines[5], (QStringList{"1", "S23", "96", "Student S23"}));
  QCOMPARE(lines[28], (QStringList{"24", "S0", "50", "Student S0"}));
  // The band's top line over the first line of each list.
  int topLines = 0;
  // One line over the range list and one over the value list, counted over every page.
  for (const RecordedPage& page : pages) topLines += static_cast<int>(page.Lines.size());
  QCOMPARE(topLines, 2);
  QCOMPARE(pages.front().Texts.front().Family, QString("Liberation Sans"));
}

// The same three values without Histogram: after the memo only the three numbered value lines
// remain.
void ChartPrintTest::APlainReportListsOnlyTheValues() {
  ChartPrintData data = HistogramOfOneGrade(3);
  data.Options = {};
  data.Series = BuildChartSeries(data.Series.Data, kFiveRanges, {});
  ChartDescriptionReport report(data);
  QList<QStringList> lines = DetailLines(RecordPages(LayOutReport(report.GetReport())));
  while (!lines.isEmpty() && lines.first().first() != "1") lines.removeFirst();
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0].first(), QString("1"));
  QCOMPARE(lines[2].first(), QString("3"));
}

// No values and no ranges give no pages at all, not an empty page.
void ChartPrintTest::NoValuesPrintNothing() {
  ChartPrintData data;
  data.ChartTypeName = "Line";
  ChartDescriptionReport report(data);
  QVERIFY(LayOutReport(report.GetReport()).empty());
}

// The chart page and the description name the class, the teacher and the
// school, and are numbered; without a school its caption goes too.
void ChartPrintTest::BothPagesNameClassTeacherAndSchool() {
  ChartPrintData data;
  data.ChartTypeName = "Line";
  data.Series.Data = {{"AB", 80}, {"CD", 70}};
  data.FullNames = {"Ann Berg", "Cy Dunn"};
  data.ClassName = "Biology 2";
  data.Teacher = "Ms. Quill";
  auto texts = [](const ReportPage& page) {
    QStringList all;
    for (const PageText& text : page.Texts) all << text.Text;
    return all;
  };
  // The empty school name must remove both the name and its "School" caption, on both reports.
  for (const QString& school : {QString("Hillside High"), QString()}) {
    data.SchoolName = school;
    ChartPageReport chart(QPicture(), data);
    ChartDescriptionReport description(data);
    for (Report* report : {&chart.GetReport(), &description.GetReport()}) {
      const auto pages = LayOutReport(*report);
      QCOMPARE(pages.size(), std::size_t(1));
      const QStringList shown = texts(pages[0]);
      for (const char* expected : {"Class", "Biology 2", "Teacher", "Ms. Quill", "Page 1 of 1"})
        QVERIFY2(shown.contains(expected), qPrintable(shown.join('|')));
      QCOMPARE(shown.contains("School"), !school.isEmpty());
      QCOMPARE(shown.contains("Hillside High"), !school.isEmpty());
    }
  }
}

// The page is expected to be wider than high and to hold exactly one picture. The picture's box in
// millimetres is compared within 0.05 of fixed figures, which are printed if they differ.
void ChartPrintTest::TheChartPageHoldsTheImageInItsBox() {
  QPicture picture;
  {
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, 640, 400), Qt::white);
  }
  ChartPageReport report(picture, ChartPrintData());
  const auto pages = LayOutReport(report.GetReport());
  QCOMPARE(pages.size(), std::size_t(1));
  QVERIFY(pages[0].PaperMm.width() > pages[0].PaperMm.height());
  QCOMPARE(pages[0].Images.size(), std::size_t(1));
  QVERIFY(pages[0].Images[0].Picture);
  const QRectF box = pages[0].Images[0].BoxMm;
  QVERIFY2(std::abs(box.left() - 12.7) < 0.05 && std::abs(box.top() - 25.4) < 0.05 &&
               std::abs(box.width() - 253.37) < 0.05 && std::abs(box.height() - 156.0) < 0.05,
           qPrintable(QString("%1 %2 %3 %4")
                          .arg(box.left())
                          .arg(box.top())
                          .arg(box.width())
                          .arg(box.height())));
}

void ChartPrintTest::OkPrintsThroughAPrivateFolderThatIsRemoved() {
  // Temporary folders of this process only: other tests running beside this
  // one may hold a chart picture of their own in the shared folder.
  QTemporaryDir ownTemp;
  const QByteArray sharedTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", ownTemp.path().toUtf8());
  const auto restoreTemp = qScopeGuard([&] {
    if (sharedTemp.isEmpty())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", sharedTemp);
  });
  Gradebook book;
  FillBook(book, {G{}}, {{"95"}, {"72"}, {"88"}});
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("B", 80);
  book.NumberToLetter.Add("F", 0);
  RefreshAverages(book);
  ChartWindow window;
  // Grade 1 of this book is the one grade filled above, with three values, and the
  // number-to-letter table gives it ranges.
  window.Prepare(book, {.CurrentGrade = 1});
  PrintChartDialog& dialog = window.PrintDialog();
  QStringList runs;
  QString folderSeen;
  // Replaces actually running the report. Each run records the title, the preview flag and the
  // page count. It also scans the temp folder, while the report is still running, for a subfolder
  // holding chart.svg.
  dialog.RunReport = [&](Report& report, const QString& title, bool preview) {
    const auto pages = LayOutReport(report);
    runs << QString("%1 %2 %3").arg(title).arg(preview).arg(pages.size());
    // A PDF of each report for looking at, when QM_CHART_PICTURES names a folder.
    if (const QString keep = qEnvironmentVariable("QM_CHART_PICTURES"); !keep.isEmpty())
      WriteReportPdf(pages, QDir(keep).filePath(title + ".pdf"), title);
    // The picture's file is still there while the report runs.
    const QString tmp = QDir::tempPath();
    for (const QFileInfo& info : QDir(tmp).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (QFile::exists(QDir(info.filePath()).filePath("chart.svg"))) folderSeen = info.filePath();
  };
  // The click is queued with a zero timer so it fires once Run has entered its event loop. Clicked
  // before that, it would not reach a showing dialog.
  QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("OkButton")->click(); });
  QCOMPARE(dialog.Run(window), int(QDialog::Accepted));
  // The folder existed while the report ran and is gone once Run returns.
  QVERIFY(!folderSeen.isEmpty());
  QVERIFY(!QDir(folderSeen).exists());

  QTimer::singleShot(0, &dialog, [&] {
    dialog.findChild<QRadioButton*>("DescriptionRadio")->click();
    dialog.findChild<QCheckBox*>("PreviewBox")->click();
    dialog.findChild<QPushButton*>("OkButton")->click();
  });
  dialog.Run(window);
  // The first run printed the chart without preview. The second switched to the description and
  // toggled preview on. Each report laid out one page.
  QCOMPARE(runs, (QStringList{"Chart 0 1", "Chart Description 1 1"}));
  // The choices stay for the next showing.
  QCOMPARE(dialog.ChosenLayout(), PrintChartDialog::Layout::Description);
  QVERIFY(dialog.Preview());
}

QTEST_MAIN(ChartPrintTest)
#include "chart_print_test.moc"
