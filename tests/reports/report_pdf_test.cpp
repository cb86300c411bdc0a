// The reports written as PDF files, read back with pdftotext -bbox: the
// words stand where the layout put them (to 0.1 mm), in Liberation Sans. And
// a print through a CUPS PDF queue, where there is one.
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <tuple>

#include "criteria_report.h"
#include "gradebook_report.h"
#include "progress_report.h"
#include "report_fixtures.h"
#include "report_painter.h"
#include "report_printer.h"

namespace {

struct Word {
  QString Text;
  double LeftMm;
  double TopMm;
  double RightMm = 0;
  int Page = 1;
};

constexpr double kMmPerPoint = 25.4 / 72;

// The words of page 1 of a PDF file (of every page with `allPages`), or
// nothing when pdftotext is missing.
std::vector<Word> WordsOf(const QString& pdf, bool allPages = false) {
  QProcess process;
  QStringList arguments{QStringLiteral("-bbox")};
  if (!allPages)
    arguments << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l")
              << QStringLiteral("1");
  process.start(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
  process.waitForFinished();
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression word(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
  std::vector<Word> words;
  int page = 0;
  for (const auto& match : word.globalMatch(html)) {
    if (match.captured(1).isEmpty()) {
      ++page;
      continue;
    }
    words.push_back({match.captured(4), match.captured(1).toDouble() * kMmPerPoint,
                     match.captured(2).toDouble() * kMmPerPoint,
                     match.captured(3).toDouble() * kMmPerPoint, page});
  }
  return words;
}

// Pages holding texts that try the ways of drawing them: repeated on every
// page, in two fonts, turned, blank, cut with an ellipsis, accented, Greek,
// with a tab, and a pair that fonts may join ("fi"). With `measure`, each
// text carries the glyph runs it was measured with, as laid-out texts do.
std::vector<ReportPage> TextPages(TextMeasure* measure = nullptr) {
  ReportFont bold;
  bold.Bold = true;
  ReportFont large;
  large.PointSize = 12;
  const std::pair<QString, ReportFont> texts[] = {
      {QStringLiteral("85"), ReportFont{}},
      {QStringLiteral("Class Average"), bold},
      {QStringLiteral(" "), ReportFont{}},
      {QStringLiteral("Montgomery-Smythe\u2026"), bold},
      {QStringLiteral("Zo\u00eb \u00c5sa"), ReportFont{}},
      {QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1 7"), large},
      {QStringLiteral("a\tb"), ReportFont{}},
      {QStringLiteral("Office fifty"), ReportFont{}},
  };
  std::vector<ReportPage> pages(3);
  for (size_t p = 0; p < pages.size(); ++p) {
    ReportPage& page = pages[p];
    page.PaperMm = QSizeF(215.9, 279.4);
    double y = 20;
    for (const auto& [text, font] : texts) {
      const double x = 15.3 + 7.1 * static_cast<double>(p);
      page.Texts.push_back(PageText{text, font, QRectF(x, y - 4, 80, 5), x, y, 0});
      y += 9.37;
    }
    page.Texts.push_back(
        PageText{QStringLiteral("Homework 3"), bold, QRectF(150, 20, 5, 30), 153.6, 50.2, 90});
    if (measure)
      for (PageText& text : page.Texts) text.Glyphs = measure->Runs(text.Font, text.Text);
  }
  return pages;
}

const Word* Find(const std::vector<Word>& words, const QString& text) {
  for (const Word& word : words)
    if (word.Text == text) return &word;
  return nullptr;
}

QString WritePdf(Report& report, const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  QString error;
  if (!WriteReportPdf(LayOutReport(report), path, name, &error)) return QString();
  return path;
}

}  // namespace

class ReportPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // Letter paper
    EnsureReportFonts();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("pdftotext (poppler-utils) is not installed");
  }

  // Word positions of page 1 of each report: left edges and tops in mm.
  void WordsStandWhereTheLayoutPutThem_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    // Gradebook: margins 15; first line at 15 + 19.05 + 32.17.
    QTest::newRow("gradebook teacher") << "gradebook"
                                       << "Quill" << -1.0 << 15 + 11.85;
    QTest::newRow("gradebook caption") << "gradebook"
                                       << "Teacher" << 15 + 5.08 << 15 + 11.85;
    QTest::newRow("gradebook class") << "gradebook"
                                     << "Class" << -1.0 << 15 + 51.22 + 1.69;
    QTest::newRow("gradebook number") << "gradebook"
                                      << "B-204" << 15 + 88.9 << 15 + 11.85;
    // Progress: margins 20.
    QTest::newRow("progress teacher") << "progress"
                                      << "Teacher" << 20 + 3.39 << 20 + 10.16;
    QTest::newRow("progress caption") << "progress"
                                      << "Average" << 20 + 64.35 << 20 + 16.93;
    QTest::newRow("progress line") << "progress"
                                   << "G1" << 20 + 1.69 << 20 + 23.2 + 8.47 + 1.69;
    // Criteria: margins 10 and 20.
    QTest::newRow("criteria title") << "criteria"
                                    << "Criteria" << -1.0 << 10 + 5.08;
    QTest::newRow("criteria category") << "criteria"
                                       << "Tests" << 20 + 1.69 << 10 + 27.52 + 1.69;
    QTest::newRow("criteria points") << "criteria"
                                     << "Points" << 20 + 137.16 << -1.0;
  }
  void WordsStandWhereTheLayoutPutThem() {
    QFETCH(QString, report);
    QFETCH(QString, word);
    QFETCH(double, left);
    QFETCH(double, top);
    Gradebook book;
    FillClass(book, 3, 4);
    Category tests;
    tests.Name = "Tests";
    tests.Percent = 100;
    book.Categories.Add(tests);
    const QTemporaryDir dir;
    QString path;
    if (report == QLatin1String("gradebook")) {
      GradebookReport gradebook;
      gradebook.SetSource(book, {});
      path = WritePdf(gradebook.Engine(), dir, report);
    } else if (report == QLatin1String("progress")) {
      ProgressReport progress;
      progress.SetSource(book, {});
      path = WritePdf(progress.Engine(), dir, report);
    } else {
      CriteriaReport criteria;
      criteria.SetSource(book);
      path = WritePdf(criteria.Engine(), dir, report);
    }
    QVERIFY(!path.isEmpty());
    const std::vector<Word> words = WordsOf(path);
    const Word* found = Find(words, word);
    QVERIFY2(found, qPrintable(word));
    // pdftotext puts a word's top at its font's ascent above the baseline,
    // which is where the layout puts the top of a label.
    if (left >= 0)
      QVERIFY2(std::abs(found->LeftMm - left) < 0.1, qPrintable(QString::number(found->LeftMm)));
    if (top >= 0)
      QVERIFY2(std::abs(found->TopMm - top) < 0.1, qPrintable(QString::number(found->TopMm)));
  }

  void FontIsEmbeddedLiberationSans() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
      QSKIP("pdffonts (poppler-utils) is not installed");
    Gradebook book;
    FillClass(book, 2, 2);
    GradebookReport gradebook;
    gradebook.SetSource(book, {});
    const QTemporaryDir dir;
    const QString path = WritePdf(gradebook.Engine(), dir, QStringLiteral("fonts.pdf"));
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {path});
    process.waitForFinished();
    const QString fonts = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
    QVERIFY2(
        !fonts.contains(QRegularExpression(QStringLiteral(R"(\bno\s+(yes|no)\s+(yes|no)\s+\d)"))),
        qPrintable(fonts));  // every font embedded
  }

  // A PDF file's texts stand exactly where drawing them one by one puts them:
  // shaped while drawing, or with the glyph runs of their measuring, also at
  // a resolution (a printer's) that draws other pixels than were measured.
  void TextsStandWhereDrawingOneByOnePutsThem_data() {
    QTest::addColumn<bool>("measured");
    QTest::addColumn<int>("resolution");
    QTest::newRow("shaped while drawing") << false << 7200;
    QTest::newRow("measured") << true << 7200;
    QTest::newRow("measured, printer resolution") << true << 1200;
  }
  void TextsStandWhereDrawingOneByOnePutsThem() {
    QFETCH(bool, measured);
    QFETCH(int, resolution);
    TextMeasure measure;
    const std::vector<ReportPage> pages = TextPages(measured ? &measure : nullptr);
    const QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    if (resolution == 7200) {
      QVERIFY(WriteReportPdf(pages, written, QStringLiteral("written")));
    } else {
      QPdfWriter writer(written);
      writer.setResolution(resolution);
      QVERIFY(DrawReportPages(writer, pages));
    }
    const QString oneByOne = dir.filePath(QStringLiteral("one-by-one.pdf"));
    {
      QPdfWriter writer(oneByOne);
      writer.setResolution(resolution);
      writer.setPageSize(QPageSize(QPageSize::Letter));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter(&writer);
      for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) writer.newPage();
        DrawReportPage(painter, pages[p]);
      }
    }
    auto sorted = [](std::vector<Word> words) {
      std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::tie(a.Page, a.TopMm, a.LeftMm) < std::tie(b.Page, b.TopMm, b.LeftMm);
      });
      return words;
    };
    const std::vector<Word> expected = sorted(WordsOf(oneByOne, true));
    const std::vector<Word> actual = sorted(WordsOf(written, true));
    QVERIFY(expected.size() > 3 * 10);
    QCOMPARE(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const QString where =
          QStringLiteral("%1 on page %2").arg(expected[i].Text).arg(expected[i].Page);
      QCOMPARE(actual[i].Text, expected[i].Text);
      QCOMPARE(actual[i].Page, expected[i].Page);
      QVERIFY2(std::abs(actual[i].LeftMm - expected[i].LeftMm) < 0.001, qPrintable(where));
      QVERIFY2(std::abs(actual[i].RightMm - expected[i].RightMm) < 0.001, qPrintable(where));
      QVERIFY2(std::abs(actual[i].TopMm - expected[i].TopMm) < 0.001, qPrintable(where));
    }
  }

  // A print through a CUPS queue of the cups-pdf driver, where one is set up.
  void PrintsThroughACupsPdfQueue() {
    QString queue;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
      if (name.contains(QStringLiteral("PDF"), Qt::CaseInsensitive)) queue = name;
    if (queue.isEmpty())
      QSKIP("no CUPS PDF queue (install cups and printer-driver-cups-pdf to run this test)");
    Gradebook book;
    FillClass(book, 5, 3);
    GradebookReport gradebook;
    gradebook.SetSource(book, {});
    ReportPrinter printer;
    printer.Printer().setPrinterName(queue);
    QString error;
    QVERIFY2(printer.Print(LayOutReport(gradebook.Engine()), QStringLiteral("Quillmark smoke test"),
                           &error),
             qPrintable(error));
  }
};

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
