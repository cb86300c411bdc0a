#include <QTest>

#include "progress_report.h"
#include "report_fixtures.h"

namespace {

constexpr double kMargin = 20;
constexpr double kColumnPitch = (215.9 - 40 - 10) / 3 + 5;
constexpr double kFirstLineTop = kMargin + 15.88 + 8.47;

std::vector<RecordedPage> Run(const Gradebook& book, ProgressReportOptions options = {}) {
  ProgressReport report;
  report.SetSource(book, options);
  return RecordReport(report.Engine());
}

// The grade names of the detail lines in column `column` (from 0).
QStringList LinesInColumn(const RecordedPage& page, int column) {
  QStringList lines;
  const double left = kMargin + column * kColumnPitch + 1.69;
  for (const auto& text : page.Texts)
    if (Near(text.XMm, left) && text.TopMm > kFirstLineTop) lines << text.Text;
  return lines;
}

int ColumnHeads(const RecordedPage& page) {
  int heads = 0;
  for (const auto& text : page.Texts) heads += text.Text == QStringLiteral("Grade Name");
  return heads;
}

// The student named in the page header.
QString StudentOf(const RecordedPage& page) {
  for (const auto& text : page.Texts)
    if (Near(text.XMm, kMargin + 20.32) && Near(text.TopMm, kMargin + 10.16)) return text.Text;
  return QString();
}

}  // namespace

class ProgressReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { EnsureReportFonts(); }

  void HeaderAndLinesInPlace() {
    Gradebook book;
    FillBook(book, {G{}, G{}}, {{"80", "B late"}});
    FillLetters(book);
    book.Teacher = "Ms. Quill";
    book.ClassName = "Biology 2";
    book.ClassNumber = "B-204";
    RefreshAverages(book);
    const auto pages = Run(book);
    QCOMPARE(pages.size(), size_t(1));
    const RecordedPage& page = pages[0];
    const std::pair<const char*, double> header[] = {{"Teacher", 3.39},        {"Ms. Quill", 20.32},
                                                     {"Class", 64.35},         {"Biology 2", 77.89},
                                                     {"Class Number", 123.61}, {"B-204", 150.71}};
    for (const auto& [text, left] : header) {
      const RecordedText* found = FindText(page, QString::fromLatin1(text));
      QVERIFY2(found && Near(found->XMm, kMargin + left) && Near(found->TopMm, kMargin + 3.39),
               text);
    }
    QCOMPARE(StudentOf(page), QStringLiteral("S1"));
    const RecordedText* average =
        FindText(page, QString::fromStdString(book.StudentAverageText(0)));
    QVERIFY(average && Near(average->XMm, kMargin + 81.28));
    QVERIFY(Near(FindText(page, QStringLiteral("Grade"))->XMm, kMargin + 40.64));
    QCOMPARE(LinesInColumn(page, 0), (QStringList{"G1", "G2"}));
    // The entry as typed, centred in its box, on the line of its grade.
    const RecordedText* entry = FindText(page, QStringLiteral("B late"));
    QVERIFY(entry && Near(entry->TopMm, kFirstLineTop + 7.2 + 1.69));
    QVERIFY(Near(entry->XMm + entry->WidthMm / 2, kMargin + 37.25 + 17.99 / 2));
  }

  // 100 grades fill the three columns of a page (29 lines each) and go on
  // to a second page that names the same student.
  void ManyGradesContinueOnANewPage() {
    Gradebook book;
    FillClass(book, 1, 100);
    const auto pages = Run(book);
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(LinesInColumn(pages[0], 0).size(), 29);
    QCOMPARE(LinesInColumn(pages[0], 2).back(), QStringLiteral("G87"));
    QCOMPARE(ColumnHeads(pages[0]), 3);
    QCOMPARE(LinesInColumn(pages[1], 0).front(), QStringLiteral("G88"));
    QCOMPARE(StudentOf(pages[1]), QStringLiteral("S1"));
  }

  // Each student begins a page; the columns a short list leaves are empty,
  // without column headers.
  void EachStudentBeginsAPage() {
    Gradebook book;
    FillClass(book, 3, 5);
    const auto pages = Run(book);
    QCOMPARE(pages.size(), size_t(3));
    for (int s = 0; s < 3; ++s) {
      QCOMPARE(StudentOf(pages[s]), QStringLiteral("S%1").arg(s + 1));
      QCOMPARE(LinesInColumn(pages[s], 0), (QStringList{"G1", "G2", "G3", "G4", "G5"}));
      QCOMPARE(ColumnHeads(pages[s]), 1);
    }
  }

  void OmitsGradesAfterTheLastEntry_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("lines");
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
    options.Student = 0;
    const auto pages = Run(book, options);
    QCOMPARE(LinesInColumn(pages[0], 0).size(), lines);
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

QTEST_MAIN(ProgressReportTest)
#include "progress_report_test.moc"
