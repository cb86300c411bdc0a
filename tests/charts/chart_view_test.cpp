/*
 * Checks ChartView and the drawing it relies on. The first tests feed a view through its property
 * setters: the current set and point are chosen first, counting from 1, and the value written goes
 * there. They then read back the ChartContent the view builds. Other tests call DrawChart directly
 * on a black image and count pixels of known colours to judge bar sizes, coverage and labels. The
 * last two write what the view shows to SVG or PNG and check how a path that cannot be written is
 * reported.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <limits>

#include "chart_drawing.h"
#include "chart_image.h"
#include "chart_view.h"

namespace {

// The colours the drawing gives the first two points of one set.
const QColor kFirstColour(0x3b, 0x6e, 0xa8);
// Colours are compared exactly, so only pixels filled with these plain colours count, not any
// shading or edges.
const QColor kSecondColour(0xe0, 0x8a, 0x2c);

// Counts exact matches only; antialiased edges of another shade are not included.
int CountPixels(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++count;
  return count;
}

// One set of two points labelled Ab and Cd. The bottom title is fixed text, not computed from the
// values.
ChartContent TwoPoints(ChartType type, bool horizontal, double first, double second) {
  ChartContent content;
  content.Type = type;
  content.Horizontal = horizontal;
  content.Title = "Test 1";
  content.BottomTitle = "Count 2, Mean 7.5, Std Dev 2.5";
  content.Sets = {{first, second}};
  content.PointLabels = {"Ab", "Cd"};
  return content;
}

// Starts black so any area the drawing leaves unpainted stays black. The background checks at
// (1,1) then show that the chart filled its whole rectangle in white.
QImage Draw(const ChartContent& content, QSize size = {400, 300}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  DrawChart(painter, QRectF(QPointF(0, 0), size), content);
  return image;
}

// Saves a picture for looking at when QM_CHART_PICTURES names a folder.
void Keep(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("QM_CHART_PICTURES");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(name + ".png"));
}

}  // namespace

class ChartViewTest : public QObject {
  Q_OBJECT

 private slots:
  void PropertiesFeedPointByPoint();
  void WritesOutsideTheCountsChangeNothing();
  void ResetLeavesNoValues();
  void FontSizeAppliesToTheChosenText();
  void BarsAreAsLongAsTheirValues_data();
  void BarsAreAsLongAsTheirValues();
  void EveryTypeDrawsItsPoints_data();
  void EveryTypeDrawsItsPoints();
  void AnyFiniteValuesDrawAnAxis();
  void AChartWithoutPointsShowsOnlyItsTitles();
  void ManyPointsThinTheirLabels();
  void WritesWhatIsShownAsSvgOrPng();
  void AFileThatCannotBeWrittenIsReported();
};

// NoDraw holds off drawing while the points are fed one by one. Setting Draw at the end draws once
// with everything in place.
void ChartViewTest::PropertiesFeedPointByPoint() {
  ChartView view;
  view.SetDrawMode(ChartView::DrawMode::NoDraw);
  view.ResetData();
  view.SetSetCount(1);
  view.SetPointCount(3);
  view.SetCurrentSet(1);
  for (int p = 1; p <= view.PointCount(); ++p) {
    view.SetCurrentPoint(p);
    view.SetData(10.0 * p);
    view.SetPointLabel(p, QString::number(p));
  }
  view.SetType(ChartType::Bar3D);
  view.SetStyle(ChartView::ChartStyle::Horizontal);
  view.SetTitle("All Grades");
  view.SetBottomTitle("Count 3, Mean 20, Std Dev 8.16");
  view.SetDrawMode(ChartView::DrawMode::Draw);

  const ChartContent& content = view.Content();
  QCOMPARE(content.Sets, (std::vector<std::vector<double>>{{10, 20, 30}}));
  QCOMPARE(content.PointLabels, (QStringList{"1", "2", "3"}));
  QCOMPARE(view.Type(), ChartType::Bar3D);
  QVERIFY(content.Horizontal);
  view.SetCurrentPoint(2);
  QCOMPARE(view.Data(), 20.0);
  QCOMPARE(view.BottomTitle(), QString("Count 3, Mean 20, Std Dev 8.16"));
}

// With 2 points and the default single set, point 0, point 3, set 0 and set 2 are all outside the
// counts. Writes there are dropped, and reading there gives 0. A label for point 3 is dropped too,
// so Sets and PointLabels keep exactly two empty entries.
void ChartViewTest::WritesOutsideTheCountsChangeNothing() {
  ChartView view;
  view.SetPointCount(2);
  for (const auto& [set, point] : {std::pair{1, 0}, {1, 3}, {0, 1}, {2, 1}}) {
    view.SetCurrentSet(set);
    view.SetCurrentPoint(point);
    view.SetData(99);
    QCOMPARE(view.Data(), 0.0);
  }
  view.SetPointLabel(3, "x");
  QCOMPARE(view.Content().Sets, (std::vector<std::vector<double>>{{0, 0}}));
  QCOMPARE(view.Content().PointLabels, (QStringList{"", ""}));
}

// Reset drops the points but leaves one set. Growing back to 4 points gives fresh zeros and empty
// labels, not the value and label written before.
void ChartViewTest::ResetLeavesNoValues() {
  ChartView view;
  view.SetPointCount(4);
  view.SetCurrentPoint(4);
  view.SetData(5);
  view.SetPointLabel(4, "Zz");
  view.ResetData();
  QCOMPARE(view.PointCount(), 0);
  QCOMPARE(view.SetCount(), 1);
  view.SetPointCount(4);
  view.SetCurrentPoint(4);
  QCOMPARE(view.Data(), 0.0);
  QCOMPARE(view.PointLabel(4), QString());
}

// The size goes only to the text chosen by SetFontUse, so the title keeps 100 when Labels is
// chosen. All sets every entry of FontPercent.
void ChartViewTest::FontSizeAppliesToTheChosenText() {
  ChartView view;
  view.SetFontUse(ChartFontUse::Labels);
  view.SetFontSize(75);
  QCOMPARE(view.FontSize(), 75);
  QCOMPARE(view.Content().FontPercent[static_cast<int>(ChartFontUse::Title)], 100);
  view.SetFontUse(ChartFontUse::All);
  view.SetFontSize(120);
  for (int percent : view.Content().FontPercent) QCOMPARE(percent, 120);
}

void ChartViewTest::BarsAreAsLongAsTheirValues_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<double>("first");
  QTest::addColumn<double>("second");
  // Every pair has a ratio of absolute values of 2, except both signs: |-max| / 0.5e308 is about
  // 3.6. The tags are appended to the chart type in the row names.
  const struct {
    const char* name;
    double first, second;
  } values[] = {
      {"", 10, 5},
      // Near the limits of a double: the axis must still find its few ticks.
      {", huge", 1.6e308, 0.8e308},
      {", largest", std::numeric_limits<double>::max(), std::numeric_limits<double>::max() / 2},
      {", both signs", -std::numeric_limits<double>::max(), 0.5e308},
      {", small", 2e-300, 1e-300},
  };
  for (const auto& v : values) {
    const auto row = [&](const char* type) { return QByteArray(type) + v.name; };
    QTest::newRow(row("2D bar")) << int(ChartType::Bar2D) << false << v.first << v.second;
    QTest::newRow(row("3D bar")) << int(ChartType::Bar3D) << false << v.first << v.second;
    QTest::newRow(row("2D bar, horizontal"))
        << int(ChartType::Bar2D) << true << v.first << v.second;
    QTest::newRow(row("3D bar, horizontal"))
        << int(ChartType::Bar3D) << true << v.first << v.second;
  }
}

// The first bar stands for twice the value of the second (in size): its front
// face covers about twice the pixels.
void ChartViewTest::BarsAreAsLongAsTheirValues() {
  QFETCH(int, type);
  QFETCH(bool, horizontal);
  QFETCH(double, first);
  QFETCH(double, second);
  const QImage image = Draw(TwoPoints(ChartType(type), horizontal, first, second));
  Keep(image, QString("bars-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
  const int firstPixels = CountPixels(image, kFirstColour);
  const int secondPixels = CountPixels(image, kSecondColour);
  // The pixel ratio must be within 15% of this ratio. The second bar must also cover more than 100
  // pixels, so a bar that was not drawn cannot pass.
  const double ratio = std::abs(first) / std::abs(second);
  QVERIFY2(secondPixels > 100, qPrintable(QString::number(secondPixels)));
  QVERIFY2(firstPixels > 0.85 * ratio * secondPixels && firstPixels < 1.15 * ratio * secondPixels,
           qPrintable(QString("%1 against %2").arg(firstPixels).arg(secondPixels)));
}

void ChartViewTest::EveryTypeDrawsItsPoints_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<bool>("horizontal");
  QTest::newRow("2D bar") << int(ChartType::Bar2D) << false;
  QTest::newRow("2D bar horizontal") << int(ChartType::Bar2D) << true;
  QTest::newRow("3D bar") << int(ChartType::Bar3D) << false;
  QTest::newRow("3D bar horizontal") << int(ChartType::Bar3D) << true;
  QTest::newRow("Line") << int(ChartType::Line) << false;
  QTest::newRow("Area") << int(ChartType::Area) << false;
  QTest::newRow("Line, horizontal ignored") << int(ChartType::Line) << true;
}

void ChartViewTest::EveryTypeDrawsItsPoints() {
  QFETCH(int, type);
  QFETCH(bool, horizontal);
  ChartContent content;
  content.Type = ChartType(type);
  content.Horizontal = horizontal;
  content.Title = "Test 1";
  content.BottomTitle = "Count 8, Mean 77.4, Std Dev 12.9";
  content.Sets = {{98, 91, 85, 82, 77, 70, 64, 52}};
  content.PointLabels = {"Ad", "Ba", "Co", "Di", "Ev", "Fr", "Gr", "Ha"};
  const QImage image = Draw(content, {640, 400});
  Keep(image, QString("type-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
  QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
  int coloured = 0;
  // Samples every second pixel in both directions. A saturation above 80 separates the chart's
  // colours from white, black and greys.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor c = image.pixelColor(x, y);
      if (c.saturation() > 80) ++coloured;
    }
  // A line is thin; bars and areas colour much more.
  QVERIFY2(coloured > 150, qPrintable(QString::number(coloured)));
}

// Any finite values give an axis of a few ticks, so drawing ends: a range of
// one value, values at either limit of a double, subnormal ones.
void ChartViewTest::AnyFiniteValuesDrawAnAxis() {
  // denorm_min is the smallest positive double; kMax with -kMax spans the widest range.
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  const std::vector<double> sets[] = {{0, 0},        {42, 42},        {-kMax, -kMax},
                                      {kMax, -kMax}, {kTiny, 0},      {-kTiny, kTiny},
                                      {kMax, kTiny}, {1e306, 1.6e306}};
  for (const ChartType type :
       {ChartType::Bar2D, ChartType::Bar3D, ChartType::Line, ChartType::Area})
    for (const std::vector<double>& set : sets) {
      // Only 2D bars are drawn lying; the other types take the default upright layout.
      ChartContent content = TwoPoints(type, type == ChartType::Bar2D, set[0], set[1]);
      const QImage image = Draw(content);
      QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    }
}

void ChartViewTest::AChartWithoutPointsShowsOnlyItsTitles() {
  ChartContent content = TwoPoints(ChartType::Bar2D, false, 10, 5);
  // One set with no points, not no sets, and no labels.
  content.Sets = {{}};
  content.PointLabels.clear();
  const QImage image = Draw(content);
  Keep(image, "no-points");
  QCOMPARE(CountPixels(image, kFirstColour), 0);
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).value() < 100) ++dark;
  QVERIFY(dark > 50);  // the titles
}

void ChartViewTest::ManyPointsThinTheirLabels() {
  ChartContent content;
  content.Type = ChartType::Bar2D;
  content.Title = "All Students";
  // 2000 bars falling from 100 to 20.04 by 0.04 each; the single set is created on the first pass.
  for (int i = 0; i < 2000; ++i) {
    content.PointLabels.append(QString::number(i + 1));
    if (content.Sets.empty()) content.Sets.emplace_back();
    content.Sets[0].push_back(100.0 - i * 0.04);
  }
  const QImage image = Draw(content, {800, 500});
  Keep(image, "2000-points");
  // The plot is filled by the bars, yet the first label is readable: the
  // bottom strip is not a smear of overlapping texts.
  int darkInLabelRow = 0;
  // Scans the bottom 40 rows for dark pixels.
  for (int x = 0; x < image.width(); ++x)
    for (int y = image.height() - 40; y < image.height(); ++y)
      if (image.pixelColor(x, y).value() < 100) ++darkInLabelRow;
  // Fewer than 6 dark pixels per column on average over those rows; overlapping labels would
  // blacken most of the strip.
  QVERIFY2(darkInLabelRow < image.width() * 6, qPrintable(QString::number(darkInLabelRow)));
}

void ChartViewTest::WritesWhatIsShownAsSvgOrPng() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  ChartView view;
  view.resize(500, 320);
  view.show();
  view.SetTitle("All Grades");
  view.SetBottomTitle("Count 2, Mean 7.5, Std Dev 2.5");
  view.SetPointCount(2);
  view.SetCurrentPoint(1);
  view.SetData(10);
  view.SetCurrentPoint(2);
  view.SetData(5);

  // WriteImage as a draw mode writes the file at once; an empty ImageError means it worked.
  view.SetImageFile(folder.filePath("chart.svg"));
  view.SetDrawMode(ChartView::DrawMode::WriteImage);
  QCOMPARE(view.ImageError(), QString());
  QFile svg(folder.filePath("chart.svg"));
  QVERIFY(svg.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&svg);
  QVERIFY(xml.readNextStartElement());
  QCOMPARE(xml.name().toString(), QString("svg"));
  // The SVG's viewBox is the widget's size. Reading to the end then proves the whole file is
  // well-formed XML.
  QCOMPARE(xml.attributes().value("viewBox").toString(), QString("0 0 500 320"));
  while (!xml.atEnd()) xml.readNext();
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

  view.SetImageFile(folder.filePath("chart.PNG"));
  QVERIFY(view.WriteImageFile());
  // The file is loaded with the PNG format named, so this checks that a .PNG file holds a PNG. The
  // file's size and its count of first-colour pixels must match a grab of the widget.
  const QImage png(folder.filePath("chart.PNG"), "PNG");
  QCOMPARE(png.size(), QSize(500, 320));
  QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), png.size());
  QCOMPARE(CountPixels(png, kFirstColour), CountPixels(shown, kFirstColour));
}

void ChartViewTest::AFileThatCannotBeWrittenIsReported() {
  QTemporaryDir folder;
  ChartView view;
  // The folder "missing" does not exist and must not be created.
  view.SetImageFile(folder.filePath("missing/chart.svg"));
  QVERIFY(!view.WriteImageFile());
  QVERIFY(view.ImageError().contains("missing/chart.svg"));
  QVERIFY(!QFile::exists(folder.filePath("missing/chart.svg")));
  // An empty path fails. A writable path afterwards succeeds and clears the earlier error.
  view.SetImageFile({});
  QVERIFY(!view.WriteImageFile());
  view.SetImageFile(folder.filePath("chart.svg"));
  QVERIFY(view.WriteImageFile());
  QCOMPARE(view.ImageError(), QString());
}

QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
