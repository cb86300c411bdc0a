#include <QLocale>
#include <QTest>

#include "gradebook_report.h"
#include "print_grade_rule.h"
#include "report_fixtures.h"

namespace {

constexpr double kLeft = 15;  // page margin
constexpr double kFirstLineTop = 15 + 19.05 + 32.17;
constexpr double kLinePitch = 6.99;

std::vector<RecordedPage> Run(const Gradebook& book, GradebookReportOptions options = {}) {
  GradebookReport report;
  report.SetSource(book, options);
  return RecordReport(report.Engine());
}

// The names printed at the left of the detail lines, top to bottom.
QStringList NamesOf(const RecordedPage& page) {
  QStringList names;
  for (const auto& text : page.Texts)
    if (text.TopMm >= kFirstLineTop && text.Bold && text.XMm < kLeft + 37) names << text.Text;
  return names;
}

// The texts of the rotated grade names in the column header.
QStringList GradeHeadsOf(const RecordedPage& page) {
  QStringList heads;
  for (const auto& text : page.Texts)
    if (text.Rotation == 90 && text.Text != QStringLiteral("Student Average")) heads << text.Text;
  return heads;
}

}  // namespace

class GradebookReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // Letter paper
    EnsureReportFonts();
  }

  void PrintGradeRule_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("printed");
    const int exact = int(PrintGrade::AsEntered);
    const int numbers = int(PrintGrade::NumbersOnly);
    const int letters = int(PrintGrade::LettersOnly);
    const int both = int(PrintGrade::NumbersAndLetters);
    QTest::newRow("number, numbers only") << "45" << 50.0 << numbers << "45";
    QTest::newRow("number on 50 points, letters") << "45" << 50.0 << letters << "A";
    QTest::newRow("number on 100 points, letters") << "45" << 100.0 << letters << "F";
    QTest::newRow("letter, numbers only") << "B" << 50.0 << numbers << "42.5";
    QTest::newRow("letter, numbers and letters") << "B" << 50.0 << both << "42.5=B";
    QTest::newRow("number with note, exactly") << "45 late" << 50.0 << exact << "45 late";
    QTest::newRow("number with note, numbers") << "45 late" << 50.0 << numbers << "45";
    QTest::newRow("letter with note keeps it") << "B late" << 50.0 << letters << "B late";
    QTest::newRow("three digits") << "42.66" << 50.0 << numbers << "42.7";
    QTest::newRow("invalid, numbers") << "absent" << 50.0 << numbers << "absent";
    QTest::newRow("invalid, letters") << "absent" << 50.0 << letters << "absent";
    QTest::newRow("invalid, both") << "absent" << 50.0 << both << "absent";
    QTest::newRow("blank") << "" << 50.0 << both << "";
    // Without points a number has no letter: it prints as entered.
    QTest::newRow("0 points, letters") << "45 late" << 0.0 << letters << "45 late";
    QTest::newRow("0 points, both") << "45" << 0.0 << both << "45";
    QTest::newRow("0 points, numbers") << "45" << 0.0 << numbers << "45";
    // Such an entry is invalid: as typed, even where only numbers are asked.
    QTest::newRow("0 points, numbers, note") << "45.04 late" << 0.0 << numbers << "45.04 late";
    QTest::newRow("letter on 0 points") << "B" << 0.0 << both << "0=B";
  }
  void PrintGradeRule() {
    QFETCH(QString, entry);
    QFETCH(double, points);
    QFETCH(int, rule);
    QFETCH(QString, printed);
    Gradebook book;
    FillLetters(book);
    QCOMPARE(QString::fromStdString(PrintedEntry(entry.toStdString(), points, PrintGrade(rule),
                                                 book.LetterToNumber, book.NumberToLetter)),
             printed);
  }

  // The header, the column heads and the lines in order, in place.
  void OneGroupInPlace() {
    Gradebook book;
    FillClass(book, 3, 8);
    const auto pages = Run(book);
    QCOMPARE(pages.size(), size_t(1));
    const RecordedPage& page = pages[0];
    const RecordedText* title = FindText(page, QStringLiteral("Gradebook for Biology 2"));
    QVERIFY(title);
    QCOMPARE(title->PointSize, 12.0);
    QVERIFY(title->Bold);
    QVERIFY(Near(title->XMm + title->WidthMm / 2, kLeft + 170.39 / 2));
    QVERIFY(Near(title->TopMm, 15 + 3.39));
    const RecordedText* teacher = FindText(page, QStringLiteral("Ms. Quill"));
    QVERIFY(teacher && Near(teacher->XMm, kLeft + 22.01) && Near(teacher->TopMm, 15 + 11.85));
    QVERIFY(Near(FindText(page, QStringLiteral("Class Number"))->XMm, kLeft + 62.02));
    QVERIFY(Near(FindText(page, QStringLiteral("B-204"))->XMm, kLeft + 88.9));
    QVERIFY(!FindText(page, QStringLiteral("School")));  // no school name: no caption

    QCOMPARE(GradeHeadsOf(page), (QStringList{"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"}));
    const RecordedText* head = FindText(page, QStringLiteral("G2"));
    QVERIFY(Near(head->BaselineMm, 15 + 19.05 + 30.48));  // reads upwards from the bottom
    QVERIFY(head->XMm > kLeft + 58.0 + 15.24 && head->XMm < kLeft + 62.02 + 15.24);

    QCOMPARE(NamesOf(page), (QStringList{"Class Average", "S1", "S2", "S3"}));
    for (int line = 0; line < 4; ++line) {
      const RecordedText* name = FindText(page, NamesOf(page)[line]);
      QVERIFY(Near(name->TopMm, kFirstLineTop + line * kLinePitch + 1.69));
      QVERIFY(Near(name->XMm + name->WidthMm, kLeft + 0.85 + 35.77));  // right-aligned
    }
    // Entries centred in their cells: S2's entry for G3 is (2 * 7 + 2 * 3) % 40 + 60.
    const std::string expected = book.EntryText(1, 2);
    const auto* entry = [&]() -> const RecordedText* {
      for (const auto& text : page.Texts)
        if (text.Text == QString::fromStdString(expected) &&
            Near(text.TopMm, kFirstLineTop + 2 * kLinePitch + 1.59))
          return &text;
      return nullptr;
    }();
    QVERIFY(entry);
    QVERIFY(Near(entry->XMm + entry->WidthMm / 2, kLeft + 52.49 + 2 * 15.24 + 0.05 + 15.35 / 2));
    // The class average line is ruled with pen width 2, the students' with 1.
    int thick = 0;
    for (const auto& rect : page.Rects)
      if (Near(rect.RectMm.top(), kFirstLineTop) && Near(rect.PenWidthMm, 2 * 25.4 / 96)) ++thick;
    QCOMPARE(thick, 10);  // name, average and 8 entry cells
    for (const auto& rect : page.Rects)
      if (Near(rect.RectMm.top(), kFirstLineTop + kLinePitch) && rect.RectMm.left() > kLeft + 52)
        QVERIFY(Near(rect.PenWidthMm, 25.4 / 96));
  }

  // 8 grades in portrait and 12 in landscape make one group; one more grade
  // makes a second group on a new page with that grade alone.
  void ColumnGroups_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("grades");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("lastHeads");
    QTest::newRow("8 portrait") << false << 8 << 1
                                << QStringList{"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"};
    QTest::newRow("9 portrait") << false << 9 << 2 << QStringList{"G9"};
    QTest::newRow("12 landscape") << true << 12 << 1
                                  << QStringList{"G1", "G2", "G3", "G4",  "G5",  "G6",
                                                 "G7", "G8", "G9", "G10", "G11", "G12"};
    QTest::newRow("13 landscape") << true << 13 << 2 << QStringList{"G13"};
  }
  void ColumnGroups() {
    QFETCH(bool, landscape);
    QFETCH(int, grades);
    QFETCH(int, pages);
    QFETCH(QStringList, lastHeads);
    Gradebook book;
    FillClass(book, 4, grades);
    GradebookReportOptions options;
    options.Landscape = landscape;
    const auto recorded = Run(book, options);
    QCOMPARE(int(recorded.size()), pages);
    const RecordedPage& last = recorded.back();
    QCOMPARE(GradeHeadsOf(last), lastHeads);
    QCOMPARE(NamesOf(last), (QStringList{"Class Average", "S1", "S2", "S3", "S4"}));
    // The absent slots draw nothing: one grade head box beside the average's.
    int heads = 0;
    for (const auto& rect : last.Rects) heads += Near(rect.RectMm.top(), 15 + 19.05);
    QCOMPARE(heads, 1 + lastHeads.size());
  }

  // Within a group students flow onto further pages, each with its header.
  void StudentsFlowOntoMorePages() {
    Gradebook book;
    FillClass(book, 40, 2);
    const auto pages = Run(book);
    // (279.4 - 30 - 19.05 - 32.17 - 6) / 6.99 = 27 lines a page, above the
    // page's footer line.
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(NamesOf(pages[0]).size(), 27);
    QCOMPARE(NamesOf(pages[1]).front(), QStringLiteral("S27"));
    QVERIFY(FindText(pages[1], QStringLiteral("Page 2 of 2")));
    QCOMPARE(GradeHeadsOf(pages[1]), (QStringList{"G1", "G2"}));
    QVERIFY(FindText(pages[1], QStringLiteral("Gradebook for Biology 2")));
  }

  // No grades (or every grade omitted): one group of names and averages.
  void WithoutGradesNamesAndAveragesOnly() {
    Gradebook book;
    FillBook(book, {G{}, G{}}, {{"", ""}, {"", ""}});
    RefreshAverages(book);
    GradebookReportOptions options;
    options.OmitTrailingEmptyGrades = true;
    const auto pages = Run(book, options);
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(NamesOf(pages[0]), (QStringList{"Class Average", "S1", "S2"}));
    QVERIFY(GradeHeadsOf(pages[0]).isEmpty());
  }

  // Omitting removes only the empty grades at the end.
  void OmitsOnlyTrailingEmptyGrades() {
    Gradebook book;
    FillBook(book, {G{}, G{}, G{}, G{}}, {{"80", "", "70", ""}, {"", "", "", ""}});
    RefreshAverages(book);
    GradebookReportOptions options;
    options.OmitTrailingEmptyGrades = true;
    QCOMPARE(GradeHeadsOf(Run(book, options)[0]), (QStringList{"G1", "G2", "G3"}));
    options.OmitTrailingEmptyGrades = false;
    QCOMPARE(GradeHeadsOf(Run(book, options)[0]), (QStringList{"G1", "G2", "G3", "G4"}));
  }

  void IdsInsteadOfNames() {
    Gradebook book;
    FillClass(book, 2, 1);
    book.MutableStudentAt(0)->ID = "ID-7";
    GradebookReportOptions options;
    options.StudentIds = true;
    QCOMPARE(NamesOf(Run(book, options)[0]), (QStringList{"Class Average", "ID-7"}));
  }

  // Entries print as the window shows them, so that they average to the
  // class average above them; "Entries as typed" prints them raw.
  void CurvedEntriesAsShown_data() {
    QTest::addColumn<bool>("asTyped");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("as shown") << false << QStringList{"73", "95 late"};
    QTest::newRow("as typed") << true << QStringList{"68", "90 late"};
  }
  void CurvedEntriesAsShown() {
    QFETCH(bool, asTyped);
    QFETCH(QStringList, entries);
    Gradebook book;
    FillBook(book, {G{.Curve = true, .CurveAmount = 5}}, {{"68"}, {"90 late"}});
    FillLetters(book);
    RefreshAverages(book);
    GradebookReportOptions options;
    options.EntriesAsTyped = asTyped;
    const RecordedPage page = Run(book, options)[0];
    QVERIFY(FindText(page, QStringLiteral("84")));  // the class average, curved
    for (const QString& entry : entries) QVERIFY2(FindText(page, entry), qPrintable(entry));
  }

  // A tab prints as a blank; an entry or average too wide for its cell is
  // printed smaller, never cut in its first word.
  void EntriesWholeInTheirCells() {
    Gradebook book;
    FillBook(book, {G{}, G{}}, {{"45\tlate", "*1.55E3=Pass+ late again"}});
    FillLetters(book);
    RefreshAverages(book);
    const RecordedPage page = Run(book)[0];
    QVERIFY(FindText(page, QStringLiteral("45 late")));
    const RecordedText* wide = nullptr;
    for (const auto& text : page.Texts)
      if (text.Text.startsWith(QStringLiteral("*1.55E3=Pass+"))) wide = &text;
    QVERIFY2(wide, qPrintable(TextsOf(page).join(QLatin1Char('|'))));
    QVERIFY(wide->PointSize < 10);
    QVERIFY(wide->WidthMm <= 15.35 + 0.01);
  }

  // A note cut in its cell ends clear of the cell's rules, as does a shrunk
  // average beside the thick rule of the average column.
  void CutNotesKeepOffTheRules() {
    Gradebook book;
    FillBook(book, {G{}, G{}}, {{"88 handed in late, with the poster", "*1.55E3=Pass+ late"}});
    FillLetters(book);
    RefreshAverages(book);
    const RecordedPage page = Run(book)[0];
    const double halfPen = 2 * 0.2646 / 2;  // the thicker rule, pen width 2
    for (int slot = 0; slot < 2; ++slot) {
      const double cellLeft = kLeft + 52.49 + slot * 15.24;
      const RecordedText* cut = nullptr;
      for (const auto& text : page.Texts)
        if (text.TopMm > 15 + 19.05 + 32.17 + 6.99 && text.XMm > cellLeft &&
            text.XMm < cellLeft + 15.45 && text.Text.endsWith(QChar(0x2026)))
          cut = &text;
      QVERIFY2(cut, qPrintable(TextsOf(page).join(QLatin1Char('|'))));
      QVERIFY2(cut->XMm >= cellLeft + halfPen + 0.2, qPrintable(cut->Text));
      QVERIFY2(cut->XMm + cut->WidthMm <= cellLeft + 15.45 - halfPen - 0.2, qPrintable(cut->Text));
    }
  }

  void SchoolShownWhenNotBlank_data() {
    QTest::addColumn<QString>("school");
    QTest::addColumn<bool>("shown");
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("named") << "Hillside High" << true;
  }
  void SchoolShownWhenNotBlank() {
    QFETCH(QString, school);
    QFETCH(bool, shown);
    Gradebook book;
    FillClass(book, 1, 1);
    GradebookReportOptions options;
    options.SchoolName = school;
    const RecordedPage page = Run(book, options)[0];
    QCOMPARE(FindText(page, QStringLiteral("School")) != nullptr, shown);
    if (shown) {
      QVERIFY(Near(FindText(page, QStringLiteral("School"))->XMm, kLeft + 117.69));
      QVERIFY(Near(FindText(page, school)->XMm, kLeft + 131.23));
    }
  }

  // A name too long for its cell is cut with an ellipsis inside the cell.
  void LongNamesStayInTheirCells() {
    Gradebook book;
    FillClass(book, 1, 1);
    book.SetStudentName(0, "Featherstonehaugh-Bartholomew, Maximiliana");
    const RecordedPage page = Run(book)[0];
    const QStringList names = NamesOf(page);
    QVERIFY2(
        names[1].startsWith(QStringLiteral("Featherstone")) && names[1].endsWith(QChar(0x2026)),
        qPrintable(names[1]));
    const RecordedText* name = FindText(page, names[1]);
    QVERIFY(name->XMm >= kLeft + 0.85 - 0.01);
    QVERIFY(name->XMm + name->WidthMm <= kLeft + 0.85 + 35.77 + 0.01);
  }
};

QTEST_MAIN(GradebookReportTest)
#include "gradebook_report_test.moc"
