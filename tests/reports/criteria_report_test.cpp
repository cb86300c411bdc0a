#include <QLocale>
#include <QTest>

#include "criteria_report.h"
#include "report_fixtures.h"

namespace {

constexpr double kLeft = 20;
constexpr double kTitleTop = 10 + 19.05;
constexpr double kRowHeight = 8.47;

std::vector<RecordedPage> Run(const Gradebook& book) {
  CriteriaReport report;
  report.SetSource(book);
  return RecordReport(report.Engine());
}

// The texts of the category row `row` (from 0), left to right.
QStringList CategoryRow(const RecordedPage& page, int row) {
  QStringList texts;
  const double top = kTitleTop + kRowHeight * (row + 1) + 1.69;
  std::vector<const RecordedText*> found;
  for (const auto& text : page.Texts)
    if (Near(text.TopMm, top)) found.push_back(&text);
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->XMm < b->XMm; });
  for (const auto* text : found) texts << text->Text;
  return texts;
}

// The "% of Grade" texts of the grade lines, top to bottom.
// The footnotes end above the page's footer line.
constexpr double kFootnotesEnd = 279.4 - 10 - 6;

QStringList PercentsOf(const RecordedPage& page) {
  QStringList percents;
  for (const auto& text : page.Texts)
    if (text.XMm > kLeft + 154.3 && text.Text != QStringLiteral("% of Grade") &&
        text.PointSize == 10)  // not the page number below
      percents << text.Text;
  return percents;
}

void FillCategories(Gradebook& book, const std::vector<Category>& categories) {
  book.Categories.Clear();
  for (const Category& category : categories) book.Categories.Add(category);
}

}  // namespace

class CriteriaReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // Letter paper
    EnsureReportFonts();
  }

  // 5 categories give 3 rows: 0 and 3, 1 and 4, 2 alone.
  void CategoryTableInTwoHalves() {
    Gradebook book;
    FillBook(book, {G{}}, {{"80"}});
    FillCategories(
        book, {MakeCategory("Tests", 40), MakeCategory("Quizzes", 20), MakeCategory("Homework", 20),
               MakeCategory("Labs", 10), MakeCategory("Project", 10)});
    const RecordedPage page = Run(book)[0];
    QCOMPARE(CategoryRow(page, 0), (QStringList{"Tests", "40", "40", "Labs", "10", "10"}));
    QCOMPARE(CategoryRow(page, 1), (QStringList{"Quizzes", "20", "20", "Project", "10", "10"}));
    QCOMPARE(CategoryRow(page, 2), (QStringList{"Homework", "20", "20"}));
    const RecordedText* labs = FindText(page, QStringLiteral("Labs"));
    QVERIFY(Near(labs->XMm, kLeft + 89.75));
    // The column header follows the table and the empty band below it.
    const RecordedText* head = FindText(page, QStringLiteral("Grade Name"));
    QVERIFY(Near(head->TopMm, kTitleTop + 8.47 + 3 * kRowHeight + kRowHeight + 1.69));
  }

  void WithoutCategoriesNoTable() {
    Gradebook book;
    FillBook(book, {G{}, G{}}, {{"80", "90"}});
    const RecordedPage page = Run(book)[0];
    QCOMPARE(PercentsOf(page), (QStringList{"50", "50"}));
    // The grade lines follow the page header directly: no category table,
    // not even its head.
    QVERIFY(Near(FindText(page, QStringLiteral("Grade Name"))->TopMm, kTitleTop + 1.69));
    QVERIFY(!FindText(page, QStringLiteral("% (entered)")));
    QVERIFY(!FindText(page, QStringLiteral("Drop Lowest")));
  }

  // Weights 1, 2, 3 in a drop-lowest category of 30 percent: 6, 12 and 18
  // with "Yes *" and the footnote; equal weights are exact ("Yes", 15 each).
  void DropLowestShares_data() {
    QTest::addColumn<std::vector<double>>("weights");
    QTest::addColumn<QStringList>("percents");
    QTest::addColumn<QString>("drop");
    QTest::addColumn<bool>("footnote");
    QTest::newRow("unequal") << std::vector<double>{1, 2, 3} << QStringList{"6", "12", "18"}
                             << "Yes *" << true;
    QTest::newRow("equal") << std::vector<double>{1, 1, 1} << QStringList{"15", "15", "15"} << "Yes"
                           << false;
    QTest::newRow("single grade") << std::vector<double>{1} << QStringList{"0"} << "Yes" << false;
  }
  void DropLowestShares() {
    QFETCH(std::vector<double>, weights);
    QFETCH(QStringList, percents);
    QFETCH(QString, drop);
    QFETCH(bool, footnote);
    Gradebook book;
    std::vector<Grade> grades;
    for (double weight : weights) grades.push_back(G{.Weight = weight});
    FillBook(book, grades, {});
    FillCategories(book, {MakeCategory("Quizzes", 30, true), MakeCategory("Tests", 70)});
    const RecordedPage page = Run(book)[0];
    QCOMPARE(PercentsOf(page), percents);
    const RecordedText* yes = FindText(page, drop);
    QVERIFY(yes && Near(yes->XMm, kLeft + 64.35 + 7.2));
    const RecordedText* note = nullptr;
    for (const auto& text : page.Texts)
      if (text.Text.startsWith(QStringLiteral("* When dropping"))) note = &text;
    QCOMPARE(note != nullptr, footnote);
    if (footnote) {
      QCOMPARE(note->Text,
               QStringLiteral("* When dropping the lowest grade in a category with "
                              "unequal weights, percent of grade values are estimated"));
      QVERIFY(FindText(page, QStringLiteral("based on the lowest weighted grade")));
      QVERIFY(Near(note->XMm, kLeft + 3.39));
      // Above the note that the lowest grade is dropped.
      QVERIFY(Near(note->TopMm, kFootnotesEnd - 2 * 11.6 + 1.69));
    }
    // The column of a drop-the-lowest category is not a sum: a note says so.
    const RecordedText* dropped = nullptr;
    for (const auto& text : page.Texts)
      if (text.Text.startsWith(QStringLiteral("Drop Lowest - Each student's lowest grade")))
        dropped = &text;
    QVERIFY(dropped && Near(dropped->TopMm, kFootnotesEnd - 11.6 + 1.69));
  }

  // A share is printed whole, however many digits it has.
  void SharesNotCut() {
    Gradebook book;
    FillBook(book, {G{}, G{.CategoryIndex = 1}, G{.CategoryIndex = 2}}, {});
    FillCategories(book, {MakeCategory("A", 1), MakeCategory("B", 1), MakeCategory("C", 1)});
    const RecordedPage page = Run(book)[0];
    QCOMPARE(CategoryRow(page, 0), (QStringList{"A", "1", "33.3", "C", "1", "33.3"}));
    QVERIFY(!FindText(page, QStringLiteral("Drop Lowest - Each student's lowest grade of such a "
                                           "category is dropped, so the percents of grade of its "
                                           "grades add up to more than the category's percent.")));
  }

  // Extra credit: " !" after its percent, and the footnote on every page.
  void ExtraCreditFootnoteOnEveryPage() {
    Gradebook book;
    std::vector<Grade> grades(40, G{});
    grades[3].ExtraCredit = true;
    FillBook(book, grades, {});
    const auto pages = Run(book);
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(PercentsOf(pages[0])[3], QStringLiteral("2.56 !"));
    const QString note = QStringLiteral(
        "! Extra Credit  - Percent of grade for extra credit is in addition to the total of "
        "100%.");
    for (const auto& page : pages) {
      const RecordedText* found = FindText(page, note);
      QVERIFY(found && Near(found->TopMm, kFootnotesEnd - 8.5 + 1.69));
      QVERIFY(FindText(page, QStringLiteral("Grade Criteria")));
      QVERIFY(FindText(page, QStringLiteral("% of Grade")));
    }
    QVERIFY(!FindText(pages[1], QStringLiteral("Drop Lowest")));  // the table is on page 1 only
  }

  // Percents totalling 0: the "%" column stays empty (never nan or inf).
  void ZeroTotalLeavesTheShareEmpty() {
    Gradebook book;
    FillBook(book, {G{}}, {});
    FillCategories(book, {MakeCategory("Tests", 0), MakeCategory("Quizzes", 0)});
    const RecordedPage page = Run(book)[0];
    QCOMPARE(CategoryRow(page, 0), (QStringList{"Tests", "0", "Quizzes", "0"}));
    QCOMPARE(PercentsOf(page), QStringList{"0"});
  }

  // A right-half category with a blank name shows its name and percent only.
  void BlankRightHalfNameShowsPercentOnly() {
    Gradebook book;
    FillBook(book, {G{}}, {});
    FillCategories(book, {MakeCategory("Tests", 50), MakeCategory(" ", 50, true)});
    const RecordedPage page = Run(book)[0];
    QCOMPARE(CategoryRow(page, 0), (QStringList{"Tests", "50", "50", " ", "50"}));
  }

  void GradeLinesInPlace() {
    Gradebook book;
    FillBook(book, {G{.Weight = 2, .Points = 50, .CategoryIndex = 1}}, {});
    book.SetGradeName(0, "Midterm");
    FillCategories(book, {MakeCategory("Quizzes", 25), MakeCategory("Tests", 75)});
    const RecordedPage page = Run(book)[0];
    const double top = kTitleTop + 8.47 + 2 * kRowHeight + 8.47 + 1.69;  // one category row
    const std::pair<const char*, double> left[] = {{"Midterm", 1.69}, {"Tests", 52.49}};
    for (const auto& [text, x] : left) {
      const RecordedText* found = nullptr;
      for (const auto& t : page.Texts)
        if (t.Text == QLatin1String(text) && Near(t.TopMm, top)) found = &t;
      QVERIFY2(found && Near(found->XMm, kLeft + x), text);
    }
    const std::pair<const char*, std::pair<double, double>> centred[] = {
        {"2", {110.07, 17.14}}, {"50", {135.47, 15.45}}, {"75", {154.31, 18.63}}};
    for (const auto& [text, box] : centred) {
      const RecordedText* found = nullptr;
      for (const auto& t : page.Texts)
        if (t.Text == QLatin1String(text) && Near(t.TopMm, top)) found = &t;
      QVERIFY2(found && Near(found->XMm + found->WidthMm / 2, kLeft + box.first + box.second / 2),
               text);
    }
  }
};

QTEST_MAIN(CriteriaReportTest)
#include "criteria_report_test.moc"
