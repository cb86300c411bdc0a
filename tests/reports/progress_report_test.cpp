/*
 * Checks where the progress report puts its texts by running ProgressReport over gradebooks built
 * with the fixture helpers and reading back the recorded pages. Run sets the source and hands the
 * report's engine to RecordReport. The helpers then locate texts by their position in millimetres,
 * so the constants below must follow the report's design. Lines picks out grade names, LineValues
 * gives one line's values left to right, and StudentOf reads the header's student field. The tests
 * cover header placement, the percentage of a curved or typed entry, optional class averages, a
 * wrapping class name, page breaks per student and for many grades, leaving out trailing empty
 * grades, and runs that print nothing.
 */
#include <QLocale>
#include <QTest>
#include <algorithm>

#include "progress_report.h"
#include "report_fixtures.h"

namespace {

// Every position below is an offset from this page margin in millimetres.
constexpr double kMargin = 20;
// 10.16 + 13.54 - 0.5 = 23.2 mm; the header's rows of text sit at 10.16 and 10.16 + 6.77 below the
// margin.
constexpr double kHeaderHeight = 10.16 + 2 * 6.77 - 0.5;
// 20 + 23.2 + 8.47 = 51.67 mm; texts below this belong to the table, not the header.
constexpr double kFirstLineTop = kMargin + kHeaderHeight + 8.47;
constexpr double kLine = 7.2;
// Where the table's columns begin and end, from the page's left margin.
constexpr double kEntry = 75, kPoints = 105, kPercent = 125, kAverage = 145, kEnd = 175.9;

// Returns one RecordedPage per printed page, so an empty vector means nothing printed.
std::vector<RecordedPage> Run(const Gradebook& book, ProgressReportOptions options = {}) {
  ProgressReport report;
  report.SetSource(book, options);
  return RecordReport(report.Engine());
}

// The grade names of the detail lines.
QStringList Lines(const RecordedPage& page) {
  QStringList lines;
  // The x test keeps only the name column at 1.69 mm, and the y test drops anything in the header.
  for (const auto& text : page.Texts)
    if (Near(text.XMm, kMargin + 1.69) && text.TopMm > kFirstLineTop) lines << text.Text;
  return lines;
}

// The texts of the detail line `line` (from 0), left to right after the name.
QStringList LineValues(const RecordedPage& page, int line) {
  std::vector<const RecordedText*> found;
  // Only texts right of the entry column's left edge count, so the grade name is excluded.
  for (const auto& text : page.Texts)
    if (Near(text.TopMm, kFirstLineTop + line * kLine + 1.69) && text.XMm > kMargin + kEntry)
      found.push_back(&text);
  // Recorded order need not follow the columns, so sorting by x gives entry, points, percentage,
  // average.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->XMm < b->XMm; });
  QStringList values;
  for (const RecordedText* text : found) values << text->Text;
  return values;
}

// The student named in the page header.
QString StudentOf(const RecordedPage& page) {
  // Returns an empty string when the second header row has no text at the student column.
  for (const auto& text : page.Texts)
    if (Near(text.XMm, kMargin + 20.32) && Near(text.TopMm, kMargin + 10.16 + 6.77))
      return text.Text;
  return QString();
}

// Whether the text lies wholly within the column from `left` to `right`,
// clear of the rules at its edges.
bool InColumn(const RecordedText& text, double left, double right) {
  // The 0.3 mm clearance keeps a text that touches a column rule from counting as inside.
  return text.XMm > kMargin + left + 0.3 && text.XMm + text.WidthMm < kMargin + right - 0.3;
}

}  // namespace

class ProgressReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // Letter paper
    EnsureReportFonts();
  }

  void HeaderAndLinesInPlace() {
    Gradebook book;
    FillBook(book, {G{}, G{}}, {{"80", "B late"}});
    FillLetters(book);
    book.Teacher = "Ms. Quill";
    book.ClassName = "Biology 2";
    book.ClassNumber = "B-204";
    // Averages must be computed before Run; with one student, each class average equals that
    // student's percentage (80 and 85).
    RefreshAverages(book);
    ProgressReportOptions options;
    options.SchoolName = QStringLiteral("Hillside High");
    const auto pages = Run(book, options);
    QCOMPARE(pages.size(), size_t(1));
    const RecordedPage& page = pages[0];
    const RecordedText* title = FindText(page, QStringLiteral("Progress report for S1"));
    QVERIFY(title && title->Bold && title->PointSize == 12);
    const std::pair<const char*, double> header[] = {{"Teacher", 3.39},        {"Ms. Quill", 20.32},
                                                     {"Class", 64.35},         {"Biology 2", 77.89},
                                                     {"Class Number", 123.61}, {"B-204", 150.71}};
    for (const auto& [text, left] : header) {
      const RecordedText* found = FindText(page, QString::fromLatin1(text));
      QVERIFY2(found && Near(found->XMm, kMargin + left) && Near(found->TopMm, kMargin + 10.16),
               text);
    }
    QCOMPARE(StudentOf(page), QStringLiteral("S1"));
    QVERIFY(Near(FindText(page, QStringLiteral("Hillside High"))->XMm, kMargin + 137.16));
    QCOMPARE(Lines(page), (QStringList{"G1", "G2"}));
    // Entry, points, percentage and class average, each inside its column.
    QCOMPARE(LineValues(page, 0), (QStringList{"80", "100", "80", "80"}));
    QCOMPARE(LineValues(page, 1), (QStringList{"B late", "100", "85", "85"}));
    const double columns[][2] = {{kEntry, kPoints}, {kPoints, kPercent}, {kPercent, kAverage}};
    for (const auto& column : columns)
      QVERIFY(std::any_of(page.Texts.begin(), page.Texts.end(), [&](const RecordedText& text) {
        return Near(text.TopMm, kFirstLineTop + 1.69) && InColumn(text, column[0], column[1]);
      }));
  }

  // The percentage is that of the entry as printed: curved unless "Entries
  // as typed"; none for a blank or invalid entry, or a number on 0 points.
  void PercentOfTheEntryAsPrinted_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("asTyped");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("percent");
    // 40 on 50 points with a 5-point curve prints 45, which is 90 percent; as typed it prints 40,
    // which is 80 percent.
    QTest::newRow("curved") << "40" << 50.0 << false << "45"
                            << "90";
    QTest::newRow("as typed") << "40" << 50.0 << true << "40"
                              << "80";
    // B is worth 85 percent, 42.5 of 50 points; curved, that prints as 47.5 (95 percent), while as
    // typed the letter prints but keeps its 85.
    QTest::newRow("letter, curved") << "B" << 50.0 << false << "47.5"
                                    << "95";
    QTest::newRow("letter as typed") << "B" << 50.0 << true << "B"
                                     << "85";
    QTest::newRow("invalid") << "absent" << 50.0 << false << "absent"
                             << "";
    QTest::newRow("blank") << "" << 50.0 << false << ""
                           << "";
    // The entry 4 still prints, but no percentage follows 0 points.
    QTest::newRow("0 points") << "4" << 0.0 << true << "4"
                              << "";
  }
  void PercentOfTheEntryAsPrinted() {
    QFETCH(QString, entry);
    QFETCH(double, points);
    QFETCH(bool, asTyped);
    QFETCH(QString, printed);
    QFETCH(QString, percent);
    Grade grade = G{};
    grade.Points = points;
    grade.Curve = true;
    grade.CurveAmount = 5;
    Gradebook book;
    FillBook(book, {grade}, {{entry.toStdString()}});
    FillLetters(book);
    RefreshAverages(book);
    ProgressReportOptions options;
    options.EntriesAsTyped = asTyped;
    // The line's texts up to the class average: entry, points, percentage.
    QStringList expected;
    // Missing texts are left out because LineValues returns only texts that exist; for a blank
    // entry the list starts with the points. The mid call below compares only as many values as
    // expected, ignoring the class average.
    if (!printed.isEmpty()) expected << printed;
    expected << QString::fromStdString(FormatNumber(points));
    if (!percent.isEmpty()) expected << percent;
    QCOMPARE(LineValues(Run(book, options)[0], 0).mid(0, expected.size()), expected);
  }

  // Without class averages the table ends after the percentages.
  void ClassAveragesCanBeLeftOut() {
    Gradebook book;
    FillClass(book, 1, 2);
    ProgressReportOptions options;
    options.ShowClassAverages = false;
    const RecordedPage page = Run(book, options)[0];
    QVERIFY(!FindText(page, QStringLiteral("Class Average")));
    // Without the average column a line holds just entry, points and percentage.
    QCOMPARE(LineValues(page, 0).size(), 3);
    // No rule may reach within 1 mm of the table's full width of 175.9 mm, so the closing rule
    // moves in with the dropped column.
    for (const auto& line : page.Lines)
      QVERIFY(std::max(line.LineMm.x1(), line.LineMm.x2()) < kMargin + kEnd - 1);
    options.ShowClassAverages = true;
    QVERIFY(FindText(Run(book, options)[0], QStringLiteral("Class Average")));
  }

  // A long class name wraps instead of being cut, and the rows below move
  // down with the table.
  void LongClassNameWraps() {
    Gradebook book;
    FillClass(book, 1, 2);
    book.ClassName = "Autumn term Algebra and Geometry for the second year";
    const RecordedPage page = Run(book)[0];
    QStringList words;
    double lowest = 0;
    for (const auto& text : page.Texts)
      if (Near(text.XMm, kMargin + 77.89)) {
        words << text.Text;
        lowest = std::max(lowest, text.TopMm);
      }
    QCOMPARE(words.join(' '), QString::fromStdString(book.ClassName));
    QVERIFY(words.size() > 1);
    // U+2026 is the ellipsis put on cut texts; its absence shows the name wrapped instead.
    QVERIFY(!words.join(' ').contains(QChar(0x2026)));
    const RecordedText* student = FindText(page, QStringLiteral("Student"));
    // "Student" must sit more than 3 mm below the lowest wrapped piece, so the header grows with
    // the wrap.
    QVERIFY(student && student->TopMm > lowest + 3);
  }

  // 100 grades go on over further pages, each naming the same student.
  void ManyGradesContinueOnANewPage() {
    Gradebook book;
    FillClass(book, 1, 100);
    const auto pages = Run(book);
    // The first page's line count is the capacity per page; the expected page count is the ceiling
    // of 100 / perPage, so 30 lines a page would give 4 pages.
    const int perPage = Lines(pages[0]).size();
    QVERIFY(perPage > 20);
    QCOMPARE(pages.size(), size_t((100 + perPage - 1) / perPage));
    QCOMPARE(pages[1].Texts.empty(), false);
    QCOMPARE(StudentOf(pages[1]), QStringLiteral("S1"));
  }

  // Each student begins a page.
  void EachStudentBeginsAPage() {
    Gradebook book;
    FillClass(book, 3, 5);
    const auto pages = Run(book);
    // Three students with five grades each give three pages, and "Page n of 3" counts the whole
    // run, not each student.
    QCOMPARE(pages.size(), size_t(3));
    for (int s = 0; s < 3; ++s) {
      QCOMPARE(StudentOf(pages[s]), QStringLiteral("S%1").arg(s + 1));
      QVERIFY(FindText(pages[s], QStringLiteral("Progress report for S%1").arg(s + 1)));
      QVERIFY(FindText(pages[s], QStringLiteral("Page %1 of 3").arg(s + 1)));
    }
  }

  void OmitsGradesAfterTheLastEntry_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("lines");
    // Student 0's last entry is grade 3, giving 3 lines; with all students, the last entry anyone
    // made is grade 6 (student 1's "6"), so page 0 shows 6 lines.
    QTest::newRow("selected: after the student's own last entry") << false << 3;
    QTest::newRow("all: after anybody's last entry") << true << 6;
  }
  void OmitsGradesAfterTheLastEntry() {
    QFETCH(bool, all);
    QFETCH(int, lines);
    Gradebook book;
    FillBook(
        book, std::vector<Grade>(10, G{}),
        {{"1", "2", "3", "", "", "", "", "", "", ""}, {"1", "", "", "", "", "6", "", "", "", ""}});
    RefreshAverages(book);
    ProgressReportOptions options;
    options.OmitTrailingEmptyGrades = true;
    options.AllStudents = all;
    // With all students selected, Student does not limit the run; page 0 is still student 0's
    // page.
    options.Student = 0;
    const auto pages = Run(book, options);
    QCOMPARE(Lines(pages[0]).size(), lines);
  }

  // Whichever student is selected, the first and the last included.
  void SelectedStudentOnly() {
    Gradebook book;
    FillClass(book, 3, 2);
    for (int student = 0; student < 3; ++student) {
      ProgressReportOptions options;
      options.AllStudents = false;
      options.Student = student;
      const auto pages = Run(book, options);
      QCOMPARE(pages.size(), size_t(1));
      QCOMPARE(StudentOf(pages[0]), QStringLiteral("S%1").arg(student + 1));
    }
  }

  // Nothing to print gives no page at all.
  void NothingToPrint_data() {
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("grades");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("student");
    // A row with -1 leaves Student at its default; each case must yield an empty page list rather
    // than a blank page.
    QTest::newRow("all, no students") << 0 << 3 << true << -1;
    QTest::newRow("selected, none chosen") << 2 << 3 << false << -1;
    QTest::newRow("selected, out of range") << 2 << 3 << false << 5;
    QTest::newRow("no grades") << 2 << 0 << true << -1;
  }
  void NothingToPrint() {
    QFETCH(int, students);
    QFETCH(int, grades);
    QFETCH(bool, all);
    QFETCH(int, student);
    Gradebook book;
    FillClass(book, students, grades);
    ProgressReportOptions options;
    options.AllStudents = all;
    if (student >= 0) options.Student = student;
    QVERIFY(Run(book, options).empty());
  }
};

// initTestCase runs before the other slots, so the locale and fonts are in place for every run.
QTEST_MAIN(ProgressReportTest)
#include "progress_report_test.moc"
