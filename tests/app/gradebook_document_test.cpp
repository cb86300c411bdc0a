// The document alone: what each change does to the gradebook, whether it
// marks it modified, and what it announces, so that every view can rely on
// the signals instead of being told by the command.
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

#include "book_builder.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "options_values.h"
#include "writable_book.h"

namespace {

// A gradebook of students S1..S3 and grades G1..G2 (100 points), entries
// given as text per student row; in Edit Names mode (trailing blank row and
// column) unless told otherwise.
std::string ClassBytes(bool editNames = true) {
  Gradebook book;
  NewBook(book, editNames);
  book.GradesInUserOrder = false;
  book.StudentsInUserOrder = false;
  for (int g = 0; g < 2; ++g) book.AppendGrade("G" + std::to_string(g + 1));
  const char* entries[3][2] = {{"100", "50"}, {"60", "80"}, {"20", ""}};
  for (int s = 0; s < 3; ++s) {
    book.AppendStudent("S" + std::to_string(s + 1));
    for (int g = 0; g < 2; ++g) book.SetEntry(s, g, entries[s][g]);
  }
  return WriteGradebook(book);
}

// Every signal of the document, by name, in the order emitted.
QStringList Record(GradebookDocument& document, const std::function<void()>& change) {
  QStringList heard;
  QObject listener;
  auto hear = [&heard](const char* name) { return [&heard, name] { heard << name; }; };
  QObject::connect(&document, &GradebookDocument::cellsChanged, &listener, hear("cells"));
  QObject::connect(&document, &GradebookDocument::averagesChanged, &listener,
                   [&heard](int col, int row) {
                     heard << (col < 0 ? QStringLiteral("averages")
                                       : QStringLiteral("averages %1,%2").arg(col).arg(row));
                   });
  QObject::connect(&document, &GradebookDocument::tableReset, &listener, hear("table"));
  QObject::connect(&document, &GradebookDocument::bookReplaced, &listener, hear("book"));
  QObject::connect(
      &document, &GradebookDocument::studentMoved, &listener,
      [&heard](int from, int to) { heard << QStringLiteral("student %1>%2").arg(from).arg(to); });
  QObject::connect(
      &document, &GradebookDocument::gradeMoved, &listener,
      [&heard](int from, int to) { heard << QStringLiteral("grade %1>%2").arg(from).arg(to); });
  QObject::connect(&document, &GradebookDocument::gradeChanged, &listener, hear("grade"));
  QObject::connect(&document, &GradebookDocument::studentsReordered, &listener,
                   [&heard](const std::vector<int>& order) {
                     QStringList items;
                     for (int i : order) items << QString::number(i);
                     heard << QStringLiteral("students ") + items.join(QLatin1Char(' '));
                   });
  QObject::connect(&document, &GradebookDocument::gradesReordered, &listener,
                   [&heard](const std::vector<int>& order) {
                     QStringList items;
                     for (int i : order) items << QString::number(i);
                     heard << QStringLiteral("grades ") + items.join(QLatin1Char(' '));
                   });
  QObject::connect(&document, &GradebookDocument::sortOrderChanged, &listener, hear("sort"));
  QObject::connect(&document, &GradebookDocument::namesModeChanged, &listener, hear("mode"));
  QObject::connect(&document, &GradebookDocument::fileNameChanged, &listener, hear("name"));
  change();
  heard.removeDuplicates();
  return heard;
}

QString Cell(const GradebookDocument& document, int col, int row) {
  return QString::fromStdString(document.Book().CellText(col, row));
}

QStringList Names(const GradebookDocument& document, bool students) {
  QStringList names;
  const CellTable& table = TableOf(document.Book());
  const int count = students ? table.RowCount() : table.ColCount();
  for (int i = 2; i < count; ++i) names << Cell(document, students ? 1 : i, students ? i : 1);
  return names;
}

// The options dialog's values for the open class: its two grades as they are.
OptionsValues ValuesOf(const GradebookDocument& document) {
  const Gradebook& book = document.Book();
  OptionsValues values;
  for (int i = 0; i < book.GradeCount(); ++i) values.Grades.push_back(*book.GradeAt(i));
  values.LetterToNumber = book.LetterToNumber;
  values.NumberToLetter = book.NumberToLetter;
  return values;
}

const PasswordPrompt kNoPassword = [](const std::string&) { return false; };

}  // namespace

class GradebookDocumentTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GradebookDocument> document_;

  GradebookDocument& Document() { return *document_; }
  void Open(bool editNames = true) {
    QCOMPARE(Document().Load(ClassBytes(editNames), kNoPassword), LoadResult::Loaded);
    QVERIFY(!Document().IsModified());
  }

 private slots:
  void init() {
    // Names sort in the language of the default locale; the C locale names
    // none and sorts in the language-neutral order.
    QLocale::setDefault(QLocale::c());
    document_ = std::make_unique<GradebookDocument>();
  }
  void cleanup() { document_.reset(); }

  // Which changes mark the gradebook modified and what each announces.
  void eachChangeAnnouncesItself() {
    struct Case {
      const char* name;
      bool editNames;
      std::function<void(GradebookDocument&)> change;
      QStringList heard;
      bool modified;
    };
    Student newStudent;
    newStudent.Name = "New";
    Grade newGrade;
    newGrade.Name = "Quiz";
    newGrade.Points = 100;
    newGrade.Weight = 1;
    const Case cases[] = {
        {"typed entry",
         true,
         [](GradebookDocument& d) { d.SetCellText(2, 3, "70"); },
         {"averages 2,3"},
         true},
        {"typed name", true, [](GradebookDocument& d) { d.SetCellText(1, 3, "Sam"); }, {}, true},
        {"name typed into the trailing row",
         true,
         [](GradebookDocument& d) { d.SetCellText(1, 5, "T"); },
         {"table"},
         true},
        {"name typed into the trailing column",
         true,
         [](GradebookDocument& d) { d.SetCellText(4, 1, "G"); },
         {"table"},
         true},
        {"student inserted",
         true,
         [&](GradebookDocument& d) { d.InsertStudent(3, newStudent); },
         {"table", "student 6>3", "sort", "cells"},
         true},
        {"grade inserted",
         true,
         [&](GradebookDocument& d) { d.InsertGrade(2, newGrade); },
         {"table", "grade 5>2", "sort", "grade", "averages"},
         true},
        {"student removed",
         true,
         [](GradebookDocument& d) { d.RemoveStudent(2); },
         {"table", "averages"},
         true},
        {"grade removed",
         true,
         [](GradebookDocument& d) { d.RemoveGrade(2); },
         {"table", "averages"},
         true},
        {"student moved",
         false,
         [](GradebookDocument& d) { d.MoveStudent(4, 2); },
         {"student 4>2", "sort"},
         true},  // the file keeps the new order
        {"grade moved",
         false,
         [](GradebookDocument& d) { d.MoveGrade(3, 2); },
         {"grade 3>2", "sort"},
         true},  // the file keeps the new order
        {"students sorted into the order they stand in",
         true,
         [](GradebookDocument& d) { d.Sort(StudentOrder::Name); },
         {"sort"},
         false},
        {"students by average, highest first",
         true,
         [](GradebookDocument& d) {
           d.SetCellText(2, 4, "95");  // S3: 95
           d.SetModified(false);
           d.Sort(StudentOrder::Average);
         },
         {"averages 2,4", "students 2 0 1", "sort"},
         true},
        // The file keeps whether the grades stand in the user's order.
        {"grades back to the user's order",
         true,
         [](GradebookDocument& d) { d.Sort(GradeOrder::UserInput); },
         {"sort"},
         true},
        {"grades by name",
         true,
         [](GradebookDocument& d) {
           d.SetCellText(2, 1, "Test");
           d.SetModified(false);
           d.Sort(GradeOrder::Name);
         },
         {"grades 1 0", "sort"},
         true},
        {"password", true, [](GradebookDocument& d) { d.SetPassword("Oak"); }, {}, true},
        {"letter averages",
         true,
         [](GradebookDocument& d) { d.SetShowLetters(true); },
         {"averages"},
         false},
        {"names mode switched, trailing cells tidied away",
         true,
         [](GradebookDocument& d) { d.SwitchNamesMode(false); },
         {"mode", "table"},
         true},
        {"new", true, [](GradebookDocument& d) { d.New(); }, {"mode", "book", "name"}, false},
        {"options that change nothing",
         true,
         [](GradebookDocument& d) { d.ApplyOptions(ValuesOf(d)); },
         {},
         false},
        {"options curving a grade",
         true,
         [](GradebookDocument& d) {
           OptionsValues values = ValuesOf(d);
           values.Grades[1].Curve = true;
           d.ApplyOptions(values);
         },
         {"grade", "averages"},
         true},
    };
    for (const Case& c : cases) {
      init();
      Open(c.editNames);
      const QStringList heard = Record(Document(), [&] { c.change(Document()); });
      QVERIFY2(heard == c.heard,
               qPrintable(QStringLiteral("%1: %2").arg(c.name, heard.join(", "))));
      QVERIFY2(Document().IsModified() == c.modified, c.name);
    }
  }

  void typedEntriesAndNames() {
    Open();
    Document().SetCellText(2, 3, "70");
    QCOMPARE(Cell(Document(), 0, 3), QStringLiteral("75"));  // (70 + 80) / 2
    QCOMPARE(Cell(Document(), 2, 0), QStringLiteral("63.3"));
    // A name typed into the trailing row makes a student and a new blank row.
    Document().SetCellText(1, 5, "T");
    QCOMPARE(Document().Book().PlaceCount(Axis::Students), 7);
    QVERIFY(Document().Book().StudentOf(5) != nullptr);
    QVERIFY(Document().Book().StudentOf(6) == nullptr);
    QVERIFY(Document().Book().StudentsInUserOrder);
    // Rubbing the name out again adds nothing.
    Document().SetCellText(1, 6, "");
    QCOMPARE(Document().Book().PlaceCount(Axis::Students), 7);
  }

  void insertedRecordsLandInPlace() {
    Open();
    Student student;
    student.Name = "New";
    student.ID = "n1";
    Document().InsertStudent(3, student);
    QCOMPARE(Names(Document(), true), (QStringList{"S1", "New", "S2", "S3", ""}));
    QCOMPARE(Document().Book().StudentOf(3)->ID, std::string("n1"));
    QVERIFY(Document().Book().StudentsInUserOrder);

    Grade grade;
    grade.Name = "Quiz";
    grade.Points = 10;
    grade.Weight = 1;
    Document().InsertGrade(3, grade);
    QCOMPARE(Names(Document(), false), (QStringList{"G1", "Quiz", "G2", ""}));
    QCOMPARE(Document().Book().GradeOf(3)->Points, 10.0);
    // Entries stay with their grades.
    QCOMPARE(Cell(Document(), 4, 2), QStringLiteral("50"));
  }

  void removedRecordsStopCounting() {
    Open();
    QCOMPARE(Cell(Document(), 2, 0), QStringLiteral("60"));
    Document().RemoveStudent(2);
    QCOMPARE(Names(Document(), true), (QStringList{"S2", "S3", ""}));
    QCOMPARE(Cell(Document(), 2, 0), QStringLiteral("40"));
    Document().RemoveGrade(2);
    QCOMPARE(Names(Document(), false), (QStringList{"G2", ""}));
    QCOMPARE(Cell(Document(), 0, 2), QStringLiteral("80"));
    // Deleting is no move of the user's.
    QVERIFY(!Document().Book().GradesInUserOrder);
  }

  void aUsersMoveBecomesTheUsersOrder() {
    Open(false);
    Document().MoveStudent(4, 2);
    QCOMPARE(Names(Document(), true), (QStringList{"S3", "S1", "S2"}));
    QVERIFY(Document().Book().StudentsInUserOrder);
    Document().MoveGrade(3, 2);
    QCOMPARE(Names(Document(), false), (QStringList{"G2", "G1"}));
    QVERIFY(Document().Book().GradesInUserOrder);
    // The name row and the average column cannot be moved.
    const QStringList heard = Record(Document(), [&] {
      Document().MoveStudent(1, 3);
      Document().MoveGrade(3, 0);
    });
    QVERIFY(heard.isEmpty());
  }

  // Names in the order of the teacher's language, by name and by last name;
  // a sort is undone like the others.
  void sortingFollowsTheLanguage() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    GradebookDocument& d = Document();
    Open();
    const QStringList names{"Zoë Ørsted", "Marta Nowak", "Łukasz Dąbrowski", "Yıldız Çelik",
                            "Lena Adams", "carl Brown",  "Émile Zola"};
    for (int i = 0; i < names.size(); ++i) d.SetCellText(1, 2 + i, names[i].toStdString());
    d.Sort(StudentOrder::Name);
    QCOMPARE(Names(d, true),
             (QStringList{"carl Brown", "Émile Zola", "Lena Adams", "Łukasz Dąbrowski",
                          "Marta Nowak", "Yıldız Çelik", "Zoë Ørsted", ""}));
    d.Sort(StudentOrder::LastName);
    QCOMPARE(d.StudentSortOrder(), std::optional(StudentOrder::LastName));
    QCOMPARE(Names(d, true),
             (QStringList{"Lena Adams", "carl Brown", "Yıldız Çelik", "Łukasz Dąbrowski",
                          "Marta Nowak", "Zoë Ørsted", "Émile Zola", ""}));
    d.Undo();
    QCOMPARE(d.StudentSortOrder(), std::optional(StudentOrder::Name));
    QCOMPARE(Names(d, true).first(), QStringLiteral("carl Brown"));
    d.Sort(StudentOrder::UserInput);
    QCOMPARE(Names(d, true), names + QStringList{""});
  }
  void sortingFollowsTheLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    // A desktop without a language does not sort by character codes.
    QTest::newRow("C") << QLocale::c();
  }

  // Leaving the user's order records it; By User Input brings it back.
  void sortingKeepsTheUsersOrder() {
    GradebookDocument& d = Document();
    const auto setNames = [&](const QStringList& names) {
      Open();
      for (int i = 0; i < names.size(); ++i) d.SetCellText(1, 2 + i, names[i].toStdString());
      WritableBook(d).StudentsInUserOrder = true;
      d.SetModified(false);
    };
    setNames({"Zoe", "Adam", "Bob"});
    d.Sort(StudentOrder::Name);
    QCOMPARE(Names(d, true), (QStringList{"Adam", "Bob", "Zoe", ""}));
    QVERIFY(d.IsModified());
    QVERIFY(!d.Book().StudentsInUserOrder);
    QCOMPARE(d.StudentSortOrder(), std::optional(StudentOrder::Name));
    // Records went with their rows: Bob's entries and average.
    QCOMPARE(Cell(d, 2, 3), QStringLiteral("20"));
    QCOMPARE(Cell(d, 0, 3), QStringLiteral("20"));
    d.Sort(StudentOrder::UserInput);
    QCOMPARE(Names(d, true), (QStringList{"Zoe", "Adam", "Bob", ""}));
    QCOMPARE(d.StudentSortOrder(), std::optional(StudentOrder::UserInput));

    // A drag while sorted does not record the dragged order...
    d.Sort(StudentOrder::Name);
    d.SwitchNamesMode(false);
    d.TidyTrailingCells();
    d.MoveStudent(3, 2);  // Bob, Adam, Zoe
    QCOMPARE(d.StudentSortOrder(), std::optional(StudentOrder::UserInput));
    d.Sort(StudentOrder::UserInput);
    QCOMPARE(Names(d, true), (QStringList{"Zoe", "Adam", "Bob"}));
    // ... until another order is chosen.
    d.MoveStudent(4, 2);  // Bob, Zoe, Adam
    d.Sort(StudentOrder::Id);
    d.Sort(StudentOrder::UserInput);
    QCOMPARE(Names(d, true), (QStringList{"Bob", "Zoe", "Adam"}));

    // A student added while sorted has no place of its own yet: first.
    setNames({"Zoe", "Adam", "Bob"});
    d.Sort(StudentOrder::Name);
    d.SetCellText(1, 5, "Cy");
    QCOMPARE(d.Book().StudentOf(5)->UserOrder, 0);
    QCOMPARE(d.StudentSortOrder(), std::optional(StudentOrder::Name));
    d.Sort(StudentOrder::UserInput);
    QCOMPARE(Names(d, true), (QStringList{"Cy", "Zoe", "Adam", "Bob", ""}));

    // Choosing the order the rows stand in again changes nothing.
    d.Sort(StudentOrder::Name);
    d.SetModified(false);
    QCOMPARE(Record(d, [&] { d.Sort(StudentOrder::Name); }), QStringList());
    QVERIFY(!d.IsModified());
  }

  // The grades likewise, and opening a file shows the order it was saved in.
  void gradeOrdersAndOpenedFiles() {
    GradebookDocument& d = Document();
    Open();
    const std::string names[] = {"Quiz", "Essay"};
    const double dates[] = {20000, 19000};
    for (int g = 0; g < 2; ++g) {
      Grade grade = *d.Book().GradeOf(2 + g);
      grade.Name = names[g];
      grade.Date = dates[g];
      grade.CategoryIndex = 1 - g;
      d.ApplyGradeProperties(2 + g, grade);
    }
    d.Sort(GradeOrder::Date);
    QCOMPARE(Names(d, false), (QStringList{"Essay", "Quiz", ""}));
    QCOMPARE(Cell(d, 2, 2), QStringLiteral("50"));  // S1's Essay entry went along
    d.Sort(GradeOrder::Category);
    QCOMPARE(Names(d, false), (QStringList{"Essay", "Quiz", ""}));
    d.Sort(GradeOrder::UserInput);
    // Both grades had place 0: the order sorted by date is the user's.
    QCOMPARE(Names(d, false), (QStringList{"Essay", "Quiz", ""}));
    d.Sort(GradeOrder::Name);
    QCOMPARE(Names(d, false), (QStringList{"Essay", "Quiz", ""}));

    // Saved sorted by name: no grade order checked after opening; the
    // students' flag (true) checks theirs.
    d.Sort(GradeOrder::Date);
    WritableBook(d).StudentsInUserOrder = true;
    const std::string saved = WriteGradebook(d.Book());
    d.New();
    QCOMPARE(d.GradeSortOrder(), std::optional(GradeOrder::Date));  // New keeps it
    QCOMPARE(d.Load(saved, kNoPassword), LoadResult::Loaded);
    QCOMPARE(d.GradeSortOrder(), std::optional<GradeOrder>());
    QCOMPARE(d.StudentSortOrder(), std::optional(StudentOrder::UserInput));
  }

  void gradePropertiesRecomputeTheAverages() {
    Open();
    Grade grade = *Document().Book().GradeOf(2);
    grade.Name = "Essay";
    grade.Points = 50;
    Document().ApplyGradeProperties(2, grade);
    QCOMPARE(Cell(Document(), 2, 1), QStringLiteral("Essay"));
    QCOMPARE(Cell(Document(), 0, 4), QStringLiteral("40"));  // 20 of 50
    // A column without a grade is left alone.
    const QStringList heard =
        Record(Document(), [&] { Document().ApplyGradeProperties(4, grade); });
    QVERIFY(heard.isEmpty());
  }

  void optionsReachTheGradebook() {
    Open();
    OptionsValues values = ValuesOf(Document());
    Category tests;
    tests.Name = "Tests";
    tests.Percent = 70;
    Category homework;
    homework.Name = "Homework";
    homework.Percent = 30;
    homework.DropLowest = true;
    values.Categories = {tests, homework};
    values.Grades[0].Points = 50;  // S3's 20 of 50 is 40 percent
    values.Grades[1].CategoryIndex = 1;
    values.Grades[1].Name = "Renamed";  // names are not the dialog's
    values.LetterToNumber.Add("Q", 12);
    values.ShowLetters = true;
    values.PointsAreWeights = true;
    values.Teacher = "Ms Reyes";
    values.ClassName = "Biology";
    values.ClassNumber = "B-2";
    Document().ApplyOptions(values);

    const Gradebook& book = Document().Book();
    QCOMPARE(book.Categories.Count(), 2);
    QCOMPARE(book.Categories.Item(1).Name, std::string("Homework"));
    QVERIFY(book.Categories.Item(1).DropLowest);
    QCOMPARE(book.GradeAt(0)->Points, 50.0);
    QCOMPARE(book.GradeAt(1)->CategoryIndex, 1);
    QCOMPARE(book.GradeName(1), std::string("G2"));
    QCOMPARE(book.GradeAt(1)->Name, std::string("G2"));
    QCOMPARE(book.LetterToNumber.NumberForLetter("Q"), 12.0);
    QVERIFY(book.ShowLetters && book.PointsAreWeights);
    QCOMPARE(book.Teacher + book.ClassName + book.ClassNumber, std::string("Ms ReyesBiologyB-2"));
    QVERIFY(book.StudentAverage(2).has_value());
    QCOMPARE(*book.StudentAverage(2), 40.0);

    // Fewer values than grades (the gradebook changed meanwhile) leaves the rest.
    values.Grades.resize(1);
    values.Grades[0].Points = 20;
    Document().ApplyOptions(values);
    QCOMPARE(book.GradeAt(0)->Points, 20.0);
    QCOMPARE(book.GradeAt(1)->CategoryIndex, 1);
  }

  void theFileName() {
    QCOMPARE(Document().DocumentName(), QStringLiteral("Untitled"));
    QVERIFY(Document().IsUntitled());
    Document().SetFilePath("/tmp/Period.2.gbd");
    QCOMPARE(Document().DocumentName(), QStringLiteral("Period"));
    QCOMPARE(Document().FilePath(), QStringLiteral("/tmp/Period.2.gbd"));
    QVERIFY(!Document().IsUntitled());
  }

  // A file that cannot be read changes nothing and announces nothing.
  void aFailedLoadChangesNothing() {
    Open();
    Document().SetCellText(2, 2, "90");
    QStringList heard;
    heard = Record(Document(), [&] {
      QVERIFY_THROWS_EXCEPTION(std::exception, Document().Load(std::string("\x00\x03"
                                                                           "2.0\x02",
                                                                           6),
                                                               kNoPassword));
      QCOMPARE(Document().Load(std::string("\x00\x03"
                                           "3.0",
                                           5),
                               kNoPassword),
               LoadResult::UnknownVersion);
    });
    QVERIFY(heard.isEmpty());
    QVERIFY(Document().IsModified());
    QCOMPARE(Cell(Document(), 2, 2), QStringLiteral("90"));
  }
};

QTEST_MAIN(GradebookDocumentTest)
#include "gradebook_document_test.moc"
#include "gradebook_table.h"
