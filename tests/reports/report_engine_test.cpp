#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "recording_device.h"
#include "report.h"
#include "report_layout.h"
#include "report_painter.h"

namespace {

constexpr double kTolerance = 0.05;  // positions are checked to 0.1 mm

bool Near(double a, double b) {
  return std::abs(a - b) < kTolerance;
}

// A report of `records` detail lines "Line 1", "Line 2", ... on Letter paper
// with 10 mm margins; the test adds bands and changes the page as it needs.
struct LineReport {
  explicit LineReport(int records, double detailHeight = 10) : count(records) {
    report.Detail().SetHeight(detailHeight);
    label = report.Detail().Add<ReportLabel>(QRectF(1, 2, 40, 0));
    report.NextRecord = [this] {
      if (next >= count) return false;
      ++next;
      label->SetText(QStringLiteral("Line %1").arg(next));
      return true;
    };
    report.OnBeforePrint = [this] { next = 0; };
  }

  std::vector<QString> TextsOf(const RecordedPage& page) const {
    std::vector<QString> texts;
    for (const auto& text : page.Texts) texts.push_back(text.Text);
    return texts;
  }

  Report report;
  ReportLabel* label;
  int count;
  int next = 0;
};

const RecordedText* FindText(const RecordedPage& page, const QString& text) {
  for (const auto& recorded : page.Texts)
    if (recorded.Text == text) return &recorded;
  return nullptr;
}

RecordedPage RecordOne(const ReportPage& page) {
  return RecordPages({page}).front();
}

}  // namespace

class ReportEngineTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // Letter paper
    EnsureReportFonts();
  }

  void LabelsAreAlignedInTheirBoxesInTheirFonts_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("bold");
    QTest::newRow("left") << int(Qt::AlignLeft) << false;
    QTest::newRow("centred") << int(Qt::AlignHCenter) << true;
    QTest::newRow("right") << int(Qt::AlignRight) << false;
  }
  void LabelsAreAlignedInTheirBoxesInTheirFonts() {
    QFETCH(int, alignment);
    QFETCH(bool, bold);
    Report report;
    report.Page().LeftMm = 15;
    report.Page().TopMm = 20;
    report.PageHeader().SetHeight(10);
    auto* label =
        report.PageHeader().Add<ReportLabel>(QRectF(37.31, 1.59, 15.35, 0), QStringLiteral("88.5"));
    label->SetAlignment(Qt::Alignment(alignment));
    label->SetBold(bold);
    bool once = true;
    report.NextRecord = [&] { return std::exchange(once, false); };
    const auto pages = LayOutReport(report);
    QCOMPARE(pages.size(), size_t(1));
    const RecordedPage page = RecordOne(pages[0]);
    const RecordedText* text = FindText(page, QStringLiteral("88.5"));
    QVERIFY(text);
    QCOMPARE(text->Family, QStringLiteral("Liberation Sans"));
    QCOMPARE(text->PointSize, 10.0);
    QCOMPARE(text->Bold, bold);
    QVERIFY2(Near(text->TopMm, 20 + 1.59), qPrintable(QString::number(text->TopMm)));
    const double left = 15 + 37.31;
    const double expected = alignment == Qt::AlignLeft    ? left
                            : alignment == Qt::AlignRight ? left + 15.35 - text->WidthMm
                                                          : left + (15.35 - text->WidthMm) / 2;
    QVERIFY2(Near(text->XMm, expected), qPrintable(QString::number(text->XMm)));
  }

  // Texts too long for their box are cut with an ellipsis inside the box.
  void LongTextsAreCutInsideTheirBoxes_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("autoSize");
    QTest::newRow("right-aligned name") << int(Qt::AlignRight) << false;
    QTest::newRow("centred entry") << int(Qt::AlignHCenter) << false;
    QTest::newRow("auto-sized with a limit") << int(Qt::AlignLeft) << true;
  }
  void LongTextsAreCutInsideTheirBoxes() {
    QFETCH(int, alignment);
    QFETCH(bool, autoSize);
    LineReport lines(1);
    const QRectF box(0.85, 1.69, 35.77, 0);
    auto* name = lines.report.Detail().Add<ReportLabel>(
        box, QStringLiteral("Bartholomew-Featherstonehaugh, Maximiliana Josephine"));
    name->SetAlignment(Qt::Alignment(alignment));
    name->SetAutoSize(autoSize);
    if (autoSize) name->SetMaxWidth(box.width());
    const RecordedPage page = RecordOne(LayOutReport(lines.report).front());
    const RecordedText& cut = page.Texts.back();
    QVERIFY2(cut.Text.endsWith(QChar(0x2026)), qPrintable(cut.Text));
    QVERIFY(cut.Text.startsWith(QStringLiteral("Bartholomew")));
    const double boxLeft = 10 + box.left();
    QVERIFY2(cut.XMm >= boxLeft - 0.01, qPrintable(QString::number(cut.XMm)));
    QVERIFY2(cut.XMm + cut.WidthMm <= boxLeft + box.width() + 0.01,
             qPrintable(QString::number(cut.XMm + cut.WidthMm)));
  }

  void AutoSizedLabelsAreAsWideAsTheirText() {
    TextMeasure measure;
    ReportPage page;
    ReportLabel label(QRectF(5, 1, 1, 0), QStringLiteral("A teacher with a long name"));
    label.SetAutoSize(true);
    label.AddTo(page, QPointF(0, 0), measure);
    QCOMPARE(page.Texts.size(), size_t(1));
    QCOMPARE(page.Texts[0].Text, QStringLiteral("A teacher with a long name"));
    QVERIFY(page.Texts[0].BoxMm.width() > 30);
  }

  // With new texts rare a text is kept only when asked for again, yet every
  // text measures and shapes as with all texts kept: asked for once, twice
  // in a row, again after others, and cut to a box.
  void RareTextsMeasureAsKeptOnes() {
    TextMeasure kept;
    TextMeasure rare;
    rare.SetNewTextsKept(false);
    const ReportFont font;
    const QStringList texts = {
        QStringLiteral("Ann"),  QStringLiteral("Bob"), QStringLiteral("Bob"),
        QStringLiteral("87.5"), QStringLiteral("Ann"), QStringLiteral("Page 1 of 3"),
        QStringLiteral("87.5"), QStringLiteral("Ann"), QStringLiteral("Page 2 of 3")};
    for (const QString& text : texts) {
      QCOMPARE(rare.WidthMm(font, text), kept.WidthMm(font, text));
      QCOMPARE(*rare.Runs(font, text), *kept.Runs(font, text));
      QCOMPARE(rare.Elided(font, text, 5), kept.Elided(font, text, 5));
    }
    // A label of rare texts prints each text it is given, fitted as before.
    ReportLabel label(QRectF(0, 0, 8, 0));
    label.SetTextsRare(true);
    ReportLabel keptLabel(QRectF(0, 0, 8, 0));
    for (const QString& text : texts) {
      ReportPage page;
      ReportPage keptPage;
      label.SetText(text);
      keptLabel.SetText(text);
      label.AddTo(page, QPointF(0, 0), rare);
      keptLabel.AddTo(keptPage, QPointF(0, 0), kept);
      QCOMPARE(page.Texts.size(), size_t(1));
      QCOMPARE(page.Texts[0].Text, keptPage.Texts[0].Text);
      QCOMPARE(page.Texts[0].OriginXMm, keptPage.Texts[0].OriginXMm);
      QCOMPARE(*page.Texts[0].Glyphs, *keptPage.Texts[0].Glyphs);
    }
  }

  // The blanks inside a wrapped text push the rest onto a second line; the
  // blanks where the line breaks vanish.
  void WordWrapBreaksAtBlanks() {
    TextMeasure measure;
    const ReportFont font;
    const QString text = QStringLiteral("* When dropping the lowest grade, values are estimated") +
                         QString(22, QLatin1Char(' ')) + QStringLiteral("based on the lowest");
    const QStringList lines = measure.WrappedLines(font, text, 100);
    QCOMPARE(lines, (QStringList{QStringLiteral("* When dropping the lowest grade, values are "
                                                "estimated"),
                                 QStringLiteral("based on the lowest")}));
    QCOMPARE(measure.WrappedLines(font, QStringLiteral("one\ntwo three"), 100),
             (QStringList{QStringLiteral("one"), QStringLiteral("two three")}));
  }

  void MemoLeavesOutLinesBelowItsBox() {
    TextMeasure measure;
    ReportPage page;
    ReportMemo memo(QRectF(0, 0, 100, 9));  // room for two lines of 10 points
    memo.SetLines({QStringLiteral("First line."), QStringLiteral("Second line."),
                   QStringLiteral("Third line.")});
    memo.AddTo(page, QPointF(10, 10), measure);
    QCOMPARE(page.Texts.size(), size_t(2));
    QCOMPARE(page.Texts[0].Text, QStringLiteral("First line."));
    QVERIFY(page.Texts[1].Text.endsWith(QChar(0x2026)));
    const double lineHeight = measure.LineHeightMm(ReportFont{});
    QVERIFY(Near(page.Texts[1].BaselineYMm - page.Texts[0].BaselineYMm, lineHeight));
    QVERIFY(page.Texts[1].BaselineYMm < 10 + 9);
  }

  void RotatedLabelsReadUpwardsFromTheBottomOfTheirBox() {
    LineReport lines(1, 40);
    const QRectF box(58.0, 0, 4.02, 30.48);
    lines.report.Detail().Add<RotatedLabel>(box, QStringLiteral("Homework 1"));
    lines.report.Detail().Add<RotatedLabel>(
        QRectF(70, 0, 4.02, 10), QStringLiteral("A grade name far too long for the head"));
    const RecordedPage page = RecordOne(LayOutReport(lines.report).front());
    const RecordedText* name = FindText(page, QStringLiteral("Homework 1"));
    QVERIFY(name);
    QCOMPARE(name->Rotation, 90);
    QVERIFY(Near(name->BaselineMm, 10 + 30.48));                     // starts at the bottom
    QVERIFY(name->XMm > 10 + 58.0 && name->XMm < 10 + 58.0 + 4.02);  // inside across
    const RecordedText& cut = page.Texts.back();
    QCOMPARE(cut.Rotation, 90);
    QVERIFY(cut.Text.endsWith(QChar(0x2026)));
    QVERIFY(cut.WidthMm <= 10.01);
  }

  void ShapesKeepTheirPenWidths() {
    LineReport lines(1, 6.99);
    lines.report.Detail().Add<ReportShape>(QRectF(37.25, 0, 15.45, 6.99), ShapeKind::Rectangle, 2);
    lines.report.Detail().Add<ReportShape>(QRectF(87.0, 0, 1.91, 8.68), ShapeKind::VerticalLine);
    lines.report.Detail().SetFrame(BandFrameSide::Top);
    const RecordedPage page = RecordOne(LayOutReport(lines.report).front());
    QCOMPARE(page.Rects.size(), size_t(1));
    QVERIFY(Near(page.Rects[0].RectMm.left(), 47.25));
    QVERIFY(Near(page.Rects[0].RectMm.width(), 15.45));
    QVERIFY(Near(page.Rects[0].PenWidthMm, 2 * 25.4 / 96));
    QCOMPARE(page.Lines.size(), size_t(2));
    const QLineF frameTop = page.Lines[0].LineMm;
    QVERIFY(Near(frameTop.y1(), 10) && Near(frameTop.y2(), 10));
    QVERIFY(Near(frameTop.length(), 215.9 - 20));
    const QLineF vertical = page.Lines[1].LineMm;
    QVERIFY(Near(vertical.x1(), 10 + 87.0 + 1.91 / 2));
    QVERIFY(Near(vertical.length(), 8.68));
  }

  void NothingIsPrintedWithoutData() {
    LineReport lines(0);
    lines.report.PageHeader().SetHeight(20);
    lines.report.PageHeader().Add<ReportLabel>(QRectF(0, 0, 50, 0), QStringLiteral("Header"));
    QVERIFY(LayOutReport(lines.report).empty());
    Report bare;  // no callback at all
    QVERIFY(LayOutReport(bare).empty());
  }

  // Headers, title and footers on the pages where they belong, details
  // flowing onto new pages.
  void BandsPrintWhereTheyBelong_data() {
    QTest::addColumn<bool>("headerOnFirst");
    QTest::addColumn<bool>("footerOnLast");
    QTest::newRow("both") << true << true;
    QTest::newRow("neither") << false << false;
  }
  void BandsPrintWhereTheyBelong() {
    QFETCH(bool, headerOnFirst);
    QFETCH(bool, footerOnLast);
    // 279.4 - 20 margins - 20 header - 10 footer = 229.4: 22 lines of 10 mm
    // below the title on page 1, 22 on later pages without a title... the title
    // takes 10 mm, so page 1 holds 21 (or 23 without the header).
    LineReport lines(50);
    Report& report = lines.report;
    report.Page().HeaderOnFirstPage = headerOnFirst;
    report.Page().FooterOnLastPage = footerOnLast;
    report.PageHeader().SetHeight(20);
    report.PageHeader().Add<ReportLabel>(QRectF(0, 5, 50, 0), QStringLiteral("Header"));
    report.Title().SetHeight(10);
    report.Title().Add<ReportLabel>(QRectF(0, 0, 50, 0), QStringLiteral("Title"));
    report.PageFooter().SetHeight(10);
    report.PageFooter().Add<ReportLabel>(QRectF(0, 0, 50, 0), QStringLiteral("Footer"));
    const auto recorded = RecordPages(LayOutReport(report));
    QCOMPARE(recorded.size(), size_t(headerOnFirst ? 3 : 3));
    const int firstPageLines = headerOnFirst ? 21 : 23;
    const auto first = lines.TextsOf(recorded[0]);
    QCOMPARE(first.front(), headerOnFirst ? QStringLiteral("Header") : QStringLiteral("Title"));
    QCOMPARE(FindText(recorded[0], QStringLiteral("Line %1").arg(firstPageLines)) != nullptr, true);
    QVERIFY(!FindText(recorded[0], QStringLiteral("Line %1").arg(firstPageLines + 1)));
    QVERIFY(FindText(recorded[0], QStringLiteral("Footer")));
    QVERIFY(Near(FindText(recorded[0], QStringLiteral("Footer"))->TopMm, 279.4 - 10 - 10));
    const auto second = lines.TextsOf(recorded[1]);
    QCOMPARE(second.front(), QStringLiteral("Header"));
    QVERIFY(!FindText(recorded[1], QStringLiteral("Title")));
    QCOMPARE(second[1], QStringLiteral("Line %1").arg(firstPageLines + 1));
    QVERIFY(Near(recorded[1].Texts[1].TopMm, 10 + 20 + 2));
    QCOMPARE(FindText(recorded[2], QStringLiteral("Line 50")) != nullptr, true);
    QCOMPARE(FindText(recorded[2], QStringLiteral("Footer")) != nullptr, footerOnLast);
  }

  // Three columns filled top to bottom, a column header in each column used.
  void ColumnsFillTopToBottomThenLeftToRight() {
    LineReport lines(60, 10);
    Report& report = lines.report;
    report.Page().Columns = 3;
    report.Page().ColumnGapMm = 5;
    report.Page().TopMm = report.Page().BottomMm = 20;
    report.Page().LeftMm = report.Page().RightMm = 20;
    QVERIFY(Near(report.Page().ColumnWidthMm(), 55.3));
    report.ColumnHeader().SetHeight(8.47);
    report.ColumnHeader().Add<ReportLabel>(QRectF(1.69, 3.39, 30, 0), QStringLiteral("Head"));
    const auto recorded = RecordPages(LayOutReport(report));
    // (279.4 - 40 - 8.47) / 10 = 23 lines a column: 60 lines fill 3 columns.
    QCOMPARE(recorded.size(), size_t(1));
    int heads = 0;
    for (const auto& text : recorded[0].Texts) heads += text.Text == QStringLiteral("Head");
    QCOMPARE(heads, 3);
    const double columnPitch = report.Page().ColumnWidthMm() + 5;
    QVERIFY(Near(FindText(recorded[0], QStringLiteral("Line 24"))->XMm, 20 + columnPitch + 1));
    QVERIFY(Near(FindText(recorded[0], QStringLiteral("Line 24"))->TopMm, 20 + 8.47 + 2));
    QVERIFY(Near(FindText(recorded[0], QStringLiteral("Line 60"))->XMm, 20 + 2 * columnPitch + 1));
  }

  // New column and new page from the need-data callback; the page header of
  // a new page shows what the callback set before asking for it.
  void NewColumnAndNewPageFromTheCallback() {
    Report report;
    report.Page().Columns = 3;
    report.PageHeader().SetHeight(10);
    auto* header = report.PageHeader().Add<ReportLabel>(QRectF(0, 0, 60, 0));
    report.ColumnHeader().SetHeight(5);
    report.ColumnHeader().Add<ReportLabel>(QRectF(0, 0, 20, 0), QStringLiteral("Head"));
    report.Detail().SetHeight(10);
    auto* line = report.Detail().Add<ReportLabel>(QRectF(0, 0, 40, 0));
    int record = 0;
    report.OnBeforePrint = [&] { header->SetText(QStringLiteral("Student A")); };
    report.NextRecord = [&] {
      ++record;
      if (record > 4) return false;
      line->SetText(QStringLiteral("Record %1").arg(record));
      if (record == 3) {
        // To the next page without column headers in the columns skipped.
        header->SetText(QStringLiteral("Student B"));
        report.ColumnHeader().SetEnabled(false);
        while (report.CurrentColumn() < 2) report.NewColumn();
        report.ColumnHeader().SetEnabled(true);
        report.NewColumn();
      }
      if (record == 4) report.NewColumn();
      return true;
    };
    const auto recorded = RecordPages(LayOutReport(report));
    QCOMPARE(recorded.size(), size_t(2));
    QCOMPARE(LineReport(0).TextsOf(recorded[0]),
             (std::vector<QString>{QStringLiteral("Student A"), QStringLiteral("Head"),
                                   QStringLiteral("Record 1"), QStringLiteral("Record 2")}));
    QCOMPARE(LineReport(0).TextsOf(recorded[1]),
             (std::vector<QString>{QStringLiteral("Student B"), QStringLiteral("Head"),
                                   QStringLiteral("Record 3"), QStringLiteral("Head"),
                                   QStringLiteral("Record 4")}));
  }

  // The start-page callback runs before the page header prints, once a page.
  void StartPageRunsBeforeTheHeaderOfEveryPage() {
    LineReport lines(30, 20);
    auto* header = lines.report.PageHeader().Add<ReportLabel>(QRectF(0, 0, 60, 0));
    lines.report.PageHeader().SetHeight(10);
    int pages = 0;
    lines.report.OnStartPage = [&] { header->SetText(QStringLiteral("Page %1").arg(++pages)); };
    const auto recorded = RecordPages(LayOutReport(lines.report));
    QCOMPARE(int(recorded.size()), pages);
    for (int i = 0; i < pages; ++i)
      QCOMPARE(recorded[i].Texts.front().Text, QStringLiteral("Page %1").arg(i + 1));
  }

  // Bands added at run time below the title print once; switched-off and
  // zero-height children take no room.
  void ChildBandsAddedAtRunTime() {
    LineReport lines(2);
    Report& report = lines.report;
    report.Title().SetHeight(8);
    Band* footnote = report.PageFooter().AddChild(8.5);
    footnote->Add<ReportLabel>(QRectF(3.39, 1.69, 100, 0), QStringLiteral("! Extra"));
    Band* hidden = report.PageFooter().AddChild(11.6);
    hidden->Add<ReportLabel>(QRectF(3.39, 1.69, 100, 0), QStringLiteral("* Hidden"));
    int runs = 0;
    report.OnBeforePrint = [&] {
      lines.next = 0;
      report.Title().RemoveChildren();
      for (int row = 0; row < 2 + runs; ++row) {
        Band* band = report.Title().AddChild();
        band->SetFrame(BandFrameSide::All);
        band->Add<ReportLabel>(QRectF(1.69, 1.69, 40, 0), QStringLiteral("Row %1").arg(row));
      }
      hidden->SetEnabled(false);
      ++runs;
    };
    LayOutReport(report);
    const auto recorded = RecordPages(LayOutReport(report));  // second run: three rows
    const auto texts = LineReport(0).TextsOf(recorded[0]);
    QCOMPARE(texts, (std::vector<QString>{QStringLiteral("Row 0"), QStringLiteral("Row 1"),
                                          QStringLiteral("Row 2"), QStringLiteral("Line 1"),
                                          QStringLiteral("Line 2"), QStringLiteral("! Extra")}));
    QVERIFY(Near(FindText(recorded[0], QStringLiteral("Row 2"))->TopMm, 10 + 8 + 2 * 8.47 + 1.69));
    QVERIFY(Near(FindText(recorded[0], QStringLiteral("Line 1"))->TopMm, 10 + 8 + 3 * 8.47 + 2));
    QVERIFY(Near(FindText(recorded[0], QStringLiteral("! Extra"))->TopMm, 279.4 - 10 - 8.5 + 1.69));
    QCOMPARE(recorded[0].Lines.size(), size_t(12));  // three framed rows
  }

  // Laying out step by step gives the same pages as at once, and the first
  // page is complete before the run is.
  void StepwiseLayoutMatchesTheWholeRun() {
    LineReport whole(200);
    const auto all = RecordPages(LayOutReport(whole.report));
    LineReport stepped(200);
    ReportLayouter layouter(stepped.report);
    layouter.LayOutPages(1);
    QVERIFY(!layouter.IsFinished());
    QCOMPARE(layouter.CompletedPages(), 1);
    layouter.Finish();
    const auto pages = RecordPages(layouter.Pages());
    QCOMPARE(pages.size(), all.size());
    for (size_t i = 0; i < pages.size(); ++i)
      QCOMPARE(LineReport(0).TextsOf(pages[i]), LineReport(0).TextsOf(all[i]));
  }

  // A page number names its page and, once the run is over, the number of
  // pages: right-aligned in its box, on every page, in a stepwise run too.
  void PageNumbersNameTheNumberOfPages() {
    LineReport lines(60);
    lines.report.PageFooter().SetHeight(6);
    auto* number = lines.report.PageFooter().Add<PageNumberLabel>(QRectF(0, 1, 100, 0),
                                                                  QStringLiteral("Page %1 of %2"));
    number->SetAlignment(Qt::AlignRight);
    ReportLayouter layouter(lines.report);
    layouter.LayOutPages(1);
    // Before the end the number of pages is not known yet.
    QVERIFY(FindText(RecordOne(layouter.Pages().front()), QStringLiteral("Page 1 of \u2026")));
    layouter.Finish();
    const auto pages = RecordPages(layouter.Pages());
    QVERIFY(pages.size() > 2);
    for (size_t i = 0; i < pages.size(); ++i) {
      const QString text = QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size());
      const RecordedText* found = FindText(pages[i], text);
      QVERIFY2(found, qPrintable(text));
      QVERIFY(Near(found->XMm + found->WidthMm, PageSetup().LeftMm + 100));
    }
    // A run that counted its pages first numbers each page as it is taken.
    lines.report.CountsPages = true;
    ReportLayouter counted(lines.report);
    int taken = 0;
    while (std::optional<ReportPage> page = counted.TakeCompletedPage()) {
      const QString text = QStringLiteral("Page %1 of %2").arg(++taken).arg(pages.size());
      QVERIFY2(FindText(RecordOne(*page), text), qPrintable(text));
    }
    QCOMPARE(taken, int(pages.size()));
  }

  // Letter paper in the United States and Canada, A4 elsewhere.
  void PaperFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada, English") << "en_CA" << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("no country") << "C" << int(QPageSize::A4);
  }
  void PaperFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QCOMPARE(int(DefaultPaper(QLocale(locale))), paper);
  }

  // A design wider than the paper allows with its margins stays centred.
  void FitWidthNarrowsTheMarginsOnNarrowPaper() {
    PageSetup page;
    page.Paper = QPageSize::A4;
    page.FitWidth(175.9, 20);
    QVERIFY(Near(page.LeftMm, (210 - 175.9) / 2) && Near(page.RightMm, page.LeftMm));
    page.Paper = QPageSize::Letter;
    page.FitWidth(175.9, 20);
    QVERIFY(Near(page.LeftMm, 20) && Near(page.RightMm, 20));
  }

  // Pages taken one at a time as they complete, each given back for reuse,
  // are the pages of the whole run: nothing of a page given back is left on
  // the next.
  void PagesTakenAsTheyCompleteMatchTheWholeRun() {
    LineReport whole(200);
    const auto all = RecordPages(LayOutReport(whole.report));
    LineReport taken(200);
    ReportLayouter layouter(taken.report);
    std::vector<RecordedPage> pages;
    while (std::optional<ReportPage> page = layouter.TakeCompletedPage()) {
      QVERIFY(layouter.Pages().size() <= 1);  // never more than the open page
      pages.push_back(RecordOne(*page));
      layouter.GiveBack(std::move(*page));
    }
    QVERIFY(layouter.IsFinished());
    QCOMPARE(layouter.CompletedPages(), int(all.size()));
    QCOMPARE(pages.size(), all.size());
    for (size_t i = 0; i < pages.size(); ++i)
      QCOMPARE(LineReport(0).TextsOf(pages[i]), LineReport(0).TextsOf(all[i]));
  }

  // A report that counts its pages knows their number from its first page on;
  // the count takes nothing from the run (the header still on the first page
  // only as set, the same pages laid out).
  void PageNumberOfACountedRun() {
    LineReport lines(200);
    lines.report.Page().HeaderOnFirstPage = false;
    lines.report.PageHeader().SetHeight(8);
    auto* header = lines.report.PageHeader().Add<ReportLabel>(QRectF(1, 1, 60, 0));
    lines.report.OnStartPage = [&] {
      header->SetText(QStringLiteral("Page %1 of %2")
                          .arg(lines.report.PageNumber())
                          .arg(lines.report.PageCount()));
    };
    const auto uncounted = RecordPages(LayOutReport(lines.report));
    QVERIFY(FindText(uncounted[1], QStringLiteral("Page 2 of 0")));
    lines.report.CountsPages = true;
    const auto counted = RecordPages(LayOutReport(lines.report));
    QCOMPARE(counted.size(), uncounted.size());
    const QString last = QStringLiteral("Page %1 of %1").arg(counted.size());
    QVERIFY(FindText(counted.back(), last));
    QVERIFY(FindText(counted[1], QStringLiteral("Page 2 of %1").arg(counted.size())));
    QVERIFY(!FindText(counted[0], QStringLiteral("Page 1 of %1").arg(counted.size())));
    QCOMPARE(lines.report.PageCount(), 0);  // outside a run
  }

  // Details that fill the last page exactly end the run on that page.
  void AnExactlyFullLastPageIsTheLast() {
    const PageSetup setup;
    const double half = (setup.PaperMm().height() - setup.TopMm - setup.BottomMm) / 2;
    LineReport whole(4, half);
    QCOMPARE(LayOutReport(whole.report).size(), size_t(2));
    LineReport stepped(4, half);
    ReportLayouter layouter(stepped.report);
    layouter.LayOutPages(1);
    QCOMPARE(layouter.CompletedPages(), 1);
    layouter.Finish();
    QCOMPARE(layouter.CompletedPages(), 2);
    QCOMPARE(FindText(RecordOne(layouter.Pages().back()), QStringLiteral("Line 4")) != nullptr,
             true);
  }

  void ImagesAreStretchedToTheirBoxes() {
    Report report;
    report.Page().Orientation = QPageLayout::Landscape;
    report.Page().LeftMm = report.Page().TopMm = 12.7;
    report.Detail().SetHeight(170);
    QPicture picture;
    {
      QPainter painter(&picture);
      painter.drawRect(0, 0, 400, 300);
    }
    report.Detail().Add<ReportImage>(QRectF(0, 12.7, 253.37, 156.0))->SetPicture(picture);
    bool once = true;
    report.NextRecord = [&] { return std::exchange(once, false); };
    const auto pages = LayOutReport(report);
    QCOMPARE(pages.size(), size_t(1));
    QVERIFY(Near(pages[0].PaperMm.width(), 279.4));
    const RecordedPage page = RecordOne(pages[0]);
    QCOMPARE(page.Rects.size(), size_t(1));
    QVERIFY(Near(page.Rects[0].RectMm.left(), 12.7));
    QVERIFY(Near(page.Rects[0].RectMm.top(), 25.4));
    QVERIFY(std::abs(page.Rects[0].RectMm.width() - 253.37) < 1);
  }

  void PdfEmbedsLiberationSans() {
    LineReport lines(3);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.pdf"));
    QString error;
    QVERIFY(WriteReportPdf(LayOutReport(lines.report), path, QStringLiteral("Lines"), &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.contains("LiberationSans"));
    QVERIFY(bytes.contains("/FontFile2"));  // the TrueType font is in the file
    // Nothing to print writes nothing; an unwritable place is an error.
    QVERIFY(!WriteReportPdf({}, dir.filePath(QStringLiteral("empty.pdf")), QString(), &error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("empty.pdf"))));
    QVERIFY(!WriteReportPdf(LayOutReport(lines.report),
                            dir.filePath(QStringLiteral("no/such/folder.pdf")), QString(), &error));
    QVERIFY(!error.isEmpty());
  }

  // Written while it is laid out, a report gives the same file as laid out
  // whole first (but for the time it was made); it tells nothing to print
  // and a failed write apart, and writes no file for either.
  void PdfWrittenWhileLaidOutIsTheSame() {
    const QTemporaryDir dir;
    LineReport lines(300);
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    const QString streamed = dir.filePath(QStringLiteral("streamed.pdf"));
    QVERIFY(WriteReportPdf(LayOutReport(lines.report), whole, QStringLiteral("Lines")));
    QString error;
    QCOMPARE(WriteReportPdf(lines.report, streamed, QStringLiteral("Lines"), &error),
             PdfWriteResult::Written);
    const auto withoutDates = [](const QString& path) {
      QFile file(path);
      file.open(QIODevice::ReadOnly);
      QByteArray bytes = file.readAll();
      static const QRegularExpression dates(
          QStringLiteral("/(CreationDate|ModDate) \\(D:[^)]*\\)"));
      return QString::fromLatin1(bytes).remove(dates);
    };
    QVERIFY(withoutDates(whole).size() > 10000);
    QCOMPARE(withoutDates(streamed), withoutDates(whole));

    LineReport none(0);
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    QCOMPARE(WriteReportPdf(none.report, empty, QString(), &error), PdfWriteResult::NothingToPrint);
    QVERIFY(!QFile::exists(empty));
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder.pdf"));
    QCOMPARE(WriteReportPdf(lines.report, unwritable, QString(), &error), PdfWriteResult::Failed);
    QVERIFY(error.contains(unwritable));
  }
};

QTEST_MAIN(ReportEngineTest)
#include "report_engine_test.moc"
