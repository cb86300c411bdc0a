// The document's undo history: every kind of step taken back and done again
// to the byte, keystrokes merged in one cell, the modified state at the saved
// state, the limit of the history, and what is no step at all.
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "book_builder.h"
#include "grade_values.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "options_values.h"
#include "undo/sort_change.h"
#include "writable_book.h"

namespace {

// Students S1..S3 with IDs and notes, grades G1..G3 with points, weights,
// categories, a curve, notes and dates; entries per student row. In Edit
// Names mode (trailing blank row and column) unless told otherwise.
std::string ClassBytes(bool editNames = true) {
  Gradebook book;
  NewBook(book, editNames);
  book.GradesInUserOrder = false;
  book.StudentsInUserOrder = false;
  book.Categories.Add({"Tests", 60, false});
  book.Categories.Add({"Homework", 40, true});
  for (int g = 1; g <= 3; ++g) {
    auto grade = book.NewGrade();
    grade->Points = 10.0 * g;
    grade->Weight = g;
    grade->CategoryIndex = g % 2;
    grade->Notes = "notes of G" + std::to_string(g);
    grade->Date = 19000 + g;
    grade->UserOrder = 4 - g;
    grade->Curve = g == 3;
    grade->CurveAmount = g == 3 ? 2 : 0;
    book.AppendGrade("G" + std::to_string(g), *grade);
  }
  const char* entries[3][3] = {{"10", "15 late", "B"}, {"6", "", "20"}, {"2", "18", "x"}};
  for (int s = 1; s <= 3; ++s) {
    Student student;
    student.ID = "id" + std::to_string(s);
    student.Notes = "notes of S" + std::to_string(s);
    student.UserOrder = 4 - s;
    book.AppendStudent("S" + std::to_string(s), student);
    for (int g = 0; g < 3; ++g) book.SetEntry(s - 1, g, entries[s - 1][g]);
  }
  return WriteGradebook(book);
}

const PasswordPrompt kNoPassword = [](const std::string&) { return false; };

// Every cell's text, the averages among them, row by row.
QStringList Texts(const GradebookDocument& document) {
  QStringList texts;
  const CellTable& table = TableOf(document.Book());
  for (int row = 0; row < table.RowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < table.ColCount(); ++col)
      cells << QString::fromStdString(table.Cell(col, row));
    texts << cells.join(QLatin1Char('|'));
  }
  return texts;
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GradebookDocument> document_;

  GradebookDocument& Document() { return *document_; }
  const QUndoStack& History() { return document_->History(); }
  void Open(bool editNames = true) {
    QCOMPARE(Document().Load(ClassBytes(editNames), kNoPassword), LoadResult::Loaded);
    QVERIFY(!Document().IsModified());
  }
  std::string Saved() { return WriteGradebook(Document().Book()); }
  // The orders the Sort submenus check.
  SortChecks Checks() { return {Document().StudentSortOrder(), Document().GradeSortOrder()}; }

 private slots:
  void init() { document_ = std::make_unique<GradebookDocument>(); }
  void cleanup() { document_.reset(); }

  // Each kind of step is one step; undone, the file and every cell (the
  // averages too) are as before; redone, as after.
  void everyStepUndoesAndRedoesToTheByte() {
    struct Case {
      const char* name;
      bool editNames;
      std::function<void(GradebookDocument&)> change;
      QString stepName;
      // A state made by hand before the step, taken as the saved one.
      std::function<void(GradebookDocument&)> prepare = nullptr;
    };
    Student newStudent;
    newStudent.Name = "New";
    newStudent.ID = "n1";
    newStudent.Notes = "new notes";
    Grade newGrade;
    newGrade.Name = "Quiz";
    newGrade.Points = 25;
    newGrade.Weight = 2;
    newGrade.CategoryIndex = 1;
    newGrade.Date = 19500;
    Student withId;
    withId.Name = "S2";
    withId.ID = "x9";
    Student newNamed;
    newNamed.Name = "Kim";
    Student newWithId = newNamed;
    newWithId.ID = "k4";
    const auto withoutId = [](GradebookDocument& d) { WritableBook(d).StudentOf(3)->ID.clear(); };
    // S2 matched by name, one new student; each with an average to paste.
    std::vector<Student> pasted(2);
    pasted[0].Name = " s2";
    pasted[0].Average = 91.5;
    pasted[0].AverageValid = true;
    pasted[1].Name = "Pat";
    pasted[1].ID = "p7";
    pasted[1].Notes = "pasted notes";
    pasted[1].UserOrder = 9;
    pasted[1].Average = 64;
    pasted[1].AverageValid = true;
    const AveragesColumnTexts averages{"Term 1", "averages of term 1"};
    const auto usersOrder = [](GradebookDocument& d) {
      WritableBook(d).StudentsInUserOrder = true;
      WritableBook(d).GradesInUserOrder = true;
    };
    const Case cases[] = {
        {"typed entry", true, [](GradebookDocument& d) { d.SetCellText(3, 3, "9 late"); },
         "Entry \"9 late\""},
        {"cleared entry", true, [](GradebookDocument& d) { d.SetCellText(2, 4, ""); },
         "Clear Entry"},
        {"typed name", true, [](GradebookDocument& d) { d.SetCellText(1, 3, "Sam"); },
         "Name \"Sam\""},
        {"name typed into the trailing row", true,
         [](GradebookDocument& d) { d.SetCellText(1, 5, "T"); }, "New Student \"T\""},
        {"name typed into the trailing column", true,
         [](GradebookDocument& d) { d.SetCellText(5, 1, "G"); }, "New Grade \"G\""},
        {"student inserted", true, [&](GradebookDocument& d) { d.InsertStudent(3, newStudent); },
         "New Student \"New\""},
        {"student added last", false, [&](GradebookDocument& d) { d.InsertStudent(5, newStudent); },
         "New Student \"New\""},
        {"grade inserted", true, [&](GradebookDocument& d) { d.InsertGrade(2, newGrade); },
         "New Grade \"Quiz\""},
        {"student properties", true,
         [&](GradebookDocument& d) { d.ApplyStudentProperties(3, newStudent); },
         "Student Properties \"New\""},
        {"grade properties", true,
         [&](GradebookDocument& d) { d.ApplyGradeProperties(4, newGrade); },
         "Grade Properties \"Quiz\""},
        {"values for all grades", true,
         [](GradebookDocument& d) {
           d.ApplyAllGrades({50, 3, false, true});
         },
         "Values for All Grades"},
        {"student deleted", true, [](GradebookDocument& d) { d.RemoveStudent(3); },
         "Delete Student \"S2\""},
        {"last student deleted", false, [](GradebookDocument& d) { d.RemoveStudent(4); },
         "Delete Student \"S3\""},
        {"grade deleted", true, [](GradebookDocument& d) { d.RemoveGrade(4); },
         "Delete Grade \"G3\""},
        {"student moved", false, [](GradebookDocument& d) { d.MoveStudent(4, 2); },
         "Move Student \"S3\""},
        {"grade moved", false, [](GradebookDocument& d) { d.MoveGrade(2, 4); },
         "Move Grade \"G1\""},
        {"to Move Names", true, [](GradebookDocument& d) { d.SwitchNamesMode(false); },
         "Move Names"},
        {"to Edit Names", false, [](GradebookDocument& d) { d.SwitchNamesMode(true); },
         "Edit Names"},
        {"options", true,
         [](GradebookDocument& d) {
           const Gradebook& book = d.Book();
           OptionsValues values;
           values.Categories = {{"Tests", 50, true}, {"Quizzes", 50, false}};
           for (int i = 0; i < book.GradeCount(); ++i) values.Grades.push_back(*book.GradeAt(i));
           values.Grades[0].Curve = true;
           values.Grades[0].CurveAmount = 5;
           values.Grades[1].CategoryIndex = 0;
           values.LetterToNumber = book.LetterToNumber;
           values.LetterToNumber.Add("Q", 12);
           values.NumberToLetter = book.NumberToLetter;
           values.ShowLetters = true;
           values.PointsAreWeights = true;
           values.Teacher = "Ms Reyes";
           values.ClassName = "Biology";
           values.ClassNumber = "B-2";
           d.ApplyOptions(values);
         },
         "Options"},
        {"one dialog's OK", true,
         [&](GradebookDocument& d) {
           d.BeginStep("Grade Properties \"Quiz\"");
           d.ApplyAllGrades({100, 1, true, true});
           d.ApplyGradeProperties(3, newGrade);
           d.EndStep();
         },
         "Grade Properties \"Quiz\""},
        {"students back into the user's order", true,
         [](GradebookDocument& d) { d.Sort(StudentOrder::UserInput); }, "Sort Students"},
        {"students by average", false, [](GradebookDocument& d) { d.Sort(StudentOrder::Average); },
         "Sort Students",
         [](GradebookDocument& d) {
           // S3 full marks: first, highest average.
           WritableBook(d).SetCellText(2, 4, "10");
           WritableBook(d).SetCellText(3, 4, "20");
           d.RefreshAverages();
         }},
        // Leaving the user's order writes each record's place in it.
        {"students by name, leaving the user's order", true,
         [](GradebookDocument& d) { d.Sort(StudentOrder::Name); }, "Sort Students", usersOrder},
        {"grades by category", true, [](GradebookDocument& d) { d.Sort(GradeOrder::Category); },
         "Sort Grades"},
        {"grades back into the user's order", false,
         [](GradebookDocument& d) { d.Sort(GradeOrder::UserInput); }, "Sort Grades"},
        {"grades by date, leaving the user's order", false,
         [](GradebookDocument& d) { d.Sort(GradeOrder::Date); }, "Sort Grades", usersOrder},
        {"pasted students", false, [&](GradebookDocument& d) { d.PasteStudents(pasted, nullptr); },
         "Paste Students"},
        {"pasted students with their averages", true,
         [&](GradebookDocument& d) { d.PasteStudents(pasted, &averages); }, "Paste Students"},
        {"averages pasted for students there already", false,
         [&](GradebookDocument& d) { d.PasteStudents({pasted[0]}, &averages); }, "Paste Students"},
        // The paste gives S2, which has no ID, the pasted one; alone, or
        // beside a new student whose ID also went first to a pasted row.
        {"an ID given to a student without one", true,
         [&](GradebookDocument& d) { d.PasteStudents({withId}, nullptr); }, "Paste Students",
         withoutId},
        {"IDs given to a student there and to a pasted one", false,
         [&](GradebookDocument& d) {
           d.PasteStudents({withId, newNamed, newWithId}, nullptr);
         },
         "Paste Students", withoutId},
        {"pasted entries", true,
         [](GradebookDocument& d) {
           d.PasteEntries({{0, 0, "1"}, {1, 2, ""}, {2, 1, "x"}});
         },
         "Paste Entries"},
    };
    for (const Case& c : cases) {
      init();
      Open(c.editNames);
      if (c.prepare) {
        c.prepare(Document());
        Document().SetModified(false);
      }
      const std::string before = Saved();
      const QStringList textsBefore = Texts(Document());
      const SortChecks checksBefore = Checks();
      c.change(Document());
      const std::string after = Saved();
      const QStringList textsAfter = Texts(Document());
      const SortChecks checksAfter = Checks();
      QVERIFY2(after != before || textsAfter != textsBefore, c.name);
      QVERIFY2(History().count() == 1, c.name);
      QCOMPARE(History().undoText(), c.stepName);
      QVERIFY2(Document().IsModified(), c.name);

      Document().Undo();
      QVERIFY2(Saved() == before, c.name);
      QVERIFY2(Texts(Document()) == textsBefore,
               qPrintable(QStringLiteral("%1: %2").arg(c.name, Texts(Document()).join(" / "))));
      QVERIFY2(!Document().IsModified(), c.name);
      QVERIFY2(Checks() == checksBefore, c.name);

      Document().Redo();
      QVERIFY2(Saved() == after, c.name);
      QVERIFY2(Texts(Document()) == textsAfter, c.name);
      QVERIFY2(Checks() == checksAfter, c.name);
      QVERIFY2(Document().IsModified(), c.name);
      // And back once more: a redone step undoes as well as the first time.
      Document().Undo();
      QVERIFY2(Saved() == before, c.name);
    }
  }

  // A deleted student or grade comes back with its record, not a fresh one.
  void undoOfADeleteBringsTheRecordBack() {
    Open();
    Document().RemoveStudent(3);
    Document().RemoveGrade(4);
    Document().Undo();
    Document().Undo();
    const Student* student = Document().Book().StudentOf(3);
    QVERIFY(student);
    QCOMPARE(student->ID, std::string("id2"));
    QCOMPARE(student->Notes, std::string("notes of S2"));
    const Grade* grade = Document().Book().GradeOf(4);
    QVERIFY(grade);
    QCOMPARE(grade->Points, 30.0);
    QVERIFY(grade->Curve);
    QCOMPARE(grade->CurveAmount, 2.0);
    QCOMPARE(grade->CategoryIndex, 1);
    QCOMPARE(grade->Notes, std::string("notes of G3"));
    QCOMPARE(Document().Book().CellText(4, 2), std::string("B"));
  }

  // Keystrokes in one cell are one step until the cell is left; typed and
  // rubbed out again, nothing is left to undo.
  void keystrokesInOneCellMerge() {
    Open();
    for (const char* text : {"7", "70", "705", "70"}) Document().SetCellText(2, 3, text);
    QCOMPARE(History().count(), 1);
    QCOMPARE(History().undoText(), QStringLiteral("Entry \"70\""));
    // Another cell is another step, and so is the same cell entered again.
    Document().SetCellText(3, 3, "1");
    QCOMPARE(History().count(), 2);
    Document().EndTyping();
    Document().SetCellText(3, 3, "12");
    QCOMPARE(History().count(), 3);
    Document().Undo();
    QCOMPARE(Document().Book().CellText(3, 3), std::string("1"));
    Document().Undo();
    Document().Undo();
    QCOMPARE(Document().Book().CellText(2, 3), std::string("6"));
    QVERIFY(!Document().IsModified());

    // Typed and rubbed out: the step goes, and with it the modified mark.
    Document().EndTyping();
    Document().SetCellText(2, 3, "65");
    QVERIFY(Document().IsModified());
    Document().SetCellText(2, 3, "6");
    QVERIFY(!Document().IsModified());
    QVERIFY(!History().canUndo());

    // A name typed into the trailing row makes the student at the first
    // keystroke; the rest of the name joins the same step.
    for (const char* text : {"T", "To", "Tom"}) Document().SetCellText(1, 5, text);
    QCOMPARE(History().count(), 1);
    QCOMPARE(History().undoText(), QStringLiteral("New Student \"Tom\""));
    Document().Undo();
    QCOMPARE(Document().Book().PlaceCount(Axis::Students), 6);
    QVERIFY(Document().Book().StudentOf(5) == nullptr);

    // Rubbed out (or the typing taken back with Escape): the student goes with
    // the step, which leaves nothing behind.
    Document().Redo();
    Document().EndTyping();
    const int steps = History().count();
    for (const char* text : {"A", "An", "A", ""}) Document().SetCellText(1, 6, text);
    QCOMPARE(History().count(), steps);
    QCOMPARE(Document().Book().PlaceCount(Axis::Students), 7);
    QVERIFY(Document().Book().StudentOf(6) == nullptr);
  }

  // Modified means away from the state last saved, in either direction.
  void theModifiedMarkFollowsTheSavedState() {
    Open();
    QSignalSpy marks(&Document(), &GradebookDocument::modifiedChanged);
    Document().SetCellText(2, 3, "1");
    Document().EndTyping();
    Document().SetCellText(2, 4, "2");
    Document().SetModified(false);  // saved here
    Document().Undo();
    QVERIFY(Document().IsModified());
    Document().Redo();
    QVERIFY(!Document().IsModified());
    // Told once at each crossing: changed, saved, undone, redone.
    QCOMPARE(marks.size(), 4);
    Document().Undo();
    Document().Undo();
    QVERIFY(Document().IsModified());
    // A new change after undoing past the saved state: that state is gone for good.
    Document().SetCellText(3, 3, "9");
    QVERIFY(!History().canRedo());
    Document().Undo();
    QVERIFY(Document().IsModified());
  }

  // Saving in the middle of typing ends the step: undo goes back to what was saved.
  void savingWhileTypingStartsANewStep() {
    Open();
    Document().SetCellText(2, 3, "7");
    Document().SetModified(false);
    Document().SetCellText(2, 3, "70");
    QCOMPARE(History().count(), 2);
    Document().Undo();
    QVERIFY(!Document().IsModified());
    QCOMPARE(Document().Book().CellText(2, 3), std::string("7"));
  }

  // The password is kept out of the history: no step, and modified until saved.
  void thePasswordIsNoStep() {
    Open();
    Document().SetCellText(2, 3, "1");
    Document().SetPassword("Oak");
    QCOMPARE(History().count(), 1);
    Document().Undo();
    QCOMPARE(Document().Book().Password, std::string("Oak"));
    QVERIFY(Document().IsModified());
    Document().SetModified(false);
    QVERIFY(!Document().IsModified());
    // Opening another gradebook or starting a new one leaves it behind.
    for (const bool open : {false, true}) {
      Document().SetPassword("Elm");
      QVERIFY(Document().IsModified());
      if (open) {
        Open();
      } else {
        Document().New();
      }
      QVERIFY(!Document().IsModified());
    }
  }

  // What changes nothing makes no step.
  void nothingChangedNoStep() {
    Open();
    Grade same = *Document().Book().GradeOf(2);
    same.Name = "G1";
    Document().ApplyGradeProperties(2, same);
    Student student = *Document().Book().StudentOf(2);
    student.Name = "S1";
    Document().ApplyStudentProperties(2, student);
    const Gradebook& book = Document().Book();
    Document().ApplyAllGrades({book.Settings.DefaultPoints, book.Settings.DefaultWeight,
                               book.Settings.OmitZeros, book.PointsAreWeights});
    Document().SetCellText(2, 2, "10");
    Document().BeginStep("OK");
    Document().EndStep();
    Document().SwitchNamesMode(true);
    Document().SetShowLetters(true);  // a view
    Document().TidyTrailingCells();
    Document().Sort(StudentOrder::Name);  // the order they stand in
    Document().Sort(GradeOrder::Date);
    Student known;
    known.Name = "S1";
    Document().PasteStudents({known}, nullptr);  // matched by name: nothing added
    QCOMPARE(History().count(), 0);
    QVERIFY(!Document().IsModified());
  }

  // At most 1,000 steps: the oldest go, and with them a saved state among them.
  void theHistoryKeepsAThousandSteps() {
    Open();
    for (int i = 0; i <= GradebookDocument::kMostSteps; ++i) {
      Document().SetCellText(2, 3, std::to_string(i));
      Document().EndTyping();
    }
    QCOMPARE(History().count(), GradebookDocument::kMostSteps);
    while (History().canUndo()) Document().Undo();
    // The first step is gone: its entry stays.
    QCOMPARE(Document().Book().CellText(2, 3), std::string("0"));
    QVERIFY(Document().IsModified());
  }

  // New and Open start with nothing to undo or redo.
  void noStepAfterNewOrOpen() {
    for (const bool open : {false, true}) {
      Open();
      Document().SetCellText(2, 3, "1");
      Document().EndTyping();
      Document().SetCellText(2, 4, "3");
      Document().Undo();
      QVERIFY(History().canUndo() && History().canRedo());
      if (open) {
        Open();
      } else {
        Document().New();
      }
      QVERIFY(!History().canUndo());
      QVERIFY(!History().canRedo());
      QVERIFY(!Document().IsModified());
    }
    // A file that cannot be read keeps the history as it was.
    Document().SetCellText(2, 3, "1");
    QCOMPARE(Document().Load(std::string("\x00\x03"
                                         "3.0",
                                         5),
                             kNoPassword),
             LoadResult::UnknownVersion);
    QVERIFY(History().canUndo());
  }

  // A move makes the order the user's, and its check "by User Input"; undone,
  // the check is what it was, as after a sort.
  void movesAndSortsGiveTheChecksBack() {
    Open(false);  // a file in no user's order: nothing checked
    const SortChecks none;
    QVERIFY(Checks() == none);
    Document().MoveStudent(4, 2);
    QVERIFY(Checks() == (SortChecks{StudentOrder::UserInput, std::nullopt}));
    Document().MoveGrade(2, 4);
    QVERIFY(Checks() == (SortChecks{StudentOrder::UserInput, GradeOrder::UserInput}));
    Document().Sort(StudentOrder::Id);
    QVERIFY(Checks() == (SortChecks{StudentOrder::Id, GradeOrder::UserInput}));
    Document().Undo();
    QVERIFY(Checks() == (SortChecks{StudentOrder::UserInput, GradeOrder::UserInput}));
    Document().Undo();
    Document().Undo();
    QVERIFY(Checks() == none);
    Document().Redo();
    QVERIFY(Checks() == (SortChecks{StudentOrder::UserInput, std::nullopt}));
  }

  // Undo and redo say where they happened, for the grid to go there.
  void undoAndRedoTellWhere() {
    Open();
    QSignalSpy places(&Document(), &GradebookDocument::stepReplayed);
    Document().SetCellText(3, 4, "5");
    Document().RemoveStudent(3);
    Document().Undo();
    Document().Undo();
    Document().Redo();
    QCOMPARE(places.size(), 3);
    QCOMPARE(places.at(0), (QVariantList{-1, 3}));
    QCOMPARE(places.at(1), (QVariantList{3, 4}));
    QCOMPARE(places.at(2), (QVariantList{3, 4}));
  }
};

QTEST_MAIN(UndoTest)
#include "gradebook_table.h"
#include "undo_test.moc"
