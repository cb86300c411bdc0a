/*
 * Checks that the grade and student property dialogs hand back exactly what they were given unless
 * the user changed a field, and hand back the user's edits when they did. GradeEditorPanel is
 * tested alone through LoadGrade, ClearFields, Edited, FindProblem and StoreGrade. GradeDialog and
 * StudentDialog go through LoadFields, a ModalDriver lambda that acts on controls found by object
 * name, exec, and StoreFields. Cancel in any form must leave nothing behind for the next
 * LoadFields. There are no init or cleanup slots, so the one test that uses MessageBoxHook resets
 * it and checks the queued answers itself.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "find_control.h"
#include "grade_dialog.h"
#include "grade_editor_panel.h"
#include "gradebook.h"
#include "message_box.h"
#include "modal_driver.h"
#include "student_dialog.h"

namespace {

// Numbers that the boxes cannot show exactly (three significant digits), so a
// rewrite from the boxes would show.
Grade SampleGrade() {
  Grade g;
  // 1234 shows as "1.23E3" in the points box, so storing from the box would give 1230.
  g.Points = 1234;
  g.Weight = 0.1234;
  g.CategoryIndex = 1;
  g.ExtraCredit = true;
  g.OmitClassAverage = true;
  g.Curve = true;
  g.CurveAmount = 1.2345;
  g.Name = "Quiz 1";
  g.Date = 19000;
  // CRLF line breaks, which edited notes are expected to keep.
  g.Notes = "first line\r\nsecond line";
  // No control the tests touch sets this, yet it must come back unchanged.
  g.UserOrder = 4;
  return g;
}

// Every field is compared. QCOMPARE on doubles allows only rounding-level differences, so 1230 in
// place of 1234 fails.
void VerifySameGrade(const Grade& actual, const Grade& expected) {
  QCOMPARE(actual.Points, expected.Points);
  QCOMPARE(actual.Weight, expected.Weight);
  QCOMPARE(actual.CategoryIndex, expected.CategoryIndex);
  QCOMPARE(actual.ExtraCredit, expected.ExtraCredit);
  QCOMPARE(actual.OmitClassAverage, expected.OmitClassAverage);
  QCOMPARE(actual.Curve, expected.Curve);
  QCOMPARE(actual.CurveAmount, expected.CurveAmount);
  QCOMPARE(actual.Name, expected.Name);
  QCOMPARE(actual.Date, expected.Date);
  QCOMPARE(actual.Notes, expected.Notes);
  QCOMPARE(actual.UserOrder, expected.UserOrder);
}

void VerifySameValues(const AllGradesValues& actual, const AllGradesValues& expected) {
  QCOMPARE(actual.DefaultPoints, expected.DefaultPoints);
  QCOMPARE(actual.DefaultWeight, expected.DefaultWeight);
  QCOMPARE(actual.OmitZeros, expected.OmitZeros);
  QCOMPARE(actual.PointsAreWeights, expected.PointsAreWeights);
}

// Three names, so the sample's CategoryIndex 1 selects "Homework" and index 2 selects "Projects".
const std::vector<std::string> kCategories = {"Tests", "Homework", "Projects"};

// Controls are found by object name and used without a null check, so each name must exist in the
// window searched.
QLineEdit* Edit(const QObject& window, const char* name) {
  return Find<QLineEdit>(window, name);
}
QCheckBox* Box(const QObject& window, const char* name) {
  return Find<QCheckBox>(window, name);
}
QPushButton* Button(const QObject& window, const char* name) {
  return Find<QPushButton>(window, name);
}
QComboBox* CategoryCombo(const QObject& window) {
  return Find<QComboBox>(window, "CategoryCombo");
}
QTabWidget* Pages(const QObject& window) {
  return Find<QTabWidget>(window, "Pages");
}
QDateEdit* DateEdit(const QObject& window) {
  return Find<QDateEdit>(window, "DateEdit");
}
QPlainTextEdit* NotesEdit(const QObject& window) {
  return Find<QPlainTextEdit>(window, "NotesEdit");
}

// What the grade dialog shows for `grade`, with no categories unless given.
GradeValues ValuesOf(const Grade& grade, std::vector<std::string> categories = {}) {
  GradeValues values;
  // AllGrades keeps its default values; tests that care about them set them afterwards.
  values.Properties = grade;
  values.CategoryNames = std::move(categories);
  return values;
}

}  // namespace

class PropertyDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void gradeBoxEditedOnlyByUser();
  void gradeBoxCategoryOutsideList();

  void untouchedGradeChangesNothing_data();
  void untouchedGradeChangesNothing();
  void weightTypedBeforePointsAreWeightsNotStored();
  void cancelLeavesEverything();
  void editsComeBack();
  void refusedValues_data();
  void refusedValues();
  void pageRule();
  void newGradeShowsDefaults();

  void studentUntouchedAndEdited();
  void studentCancel();
  void newStudentShowsEmptyFields();
};

void PropertyDialogsTest::gradeBoxEditedOnlyByUser() {
  GradeEditorPanel box;
  box.SetCategoryNames(kCategories);
  // Loading alone must not mark the panel edited.
  box.LoadGrade(SampleGrade());
  QVERIFY(!box.Edited());
  QCOMPARE(Edit(box, "PointsEdit")->text(), QString("1.23E3"));
  QCOMPARE(CategoryCombo(box)->currentIndex(), 1);
  // ClearFields blanks every box and deselects the category, still without counting as an edit.
  box.ClearFields();
  QVERIFY(!box.Edited());
  QCOMPARE(Edit(box, "PointsEdit")->text(), QString());
  QCOMPARE(CategoryCombo(box)->currentIndex(), -1);
  // Untouched: the working grade as loaded, blank boxes notwithstanding.
  VerifySameGrade(box.StoreGrade(), SampleGrade());

  box.LoadGrade(SampleGrade());
  // One click marks the panel edited. StoreGrade then takes the new check state but keeps the
  // loaded value for each number the user did not touch, so Points stays 1234 rather than the
  // shown 1.23E3.
  Box(box, "ExtraCreditBox")->click();
  QVERIFY(box.Edited());
  const Grade& stored = box.StoreGrade();
  QCOMPARE(stored.ExtraCredit, false);
  // Only the check box changed: numbers the user left alone stay exact.
  QCOMPARE(stored.Points, 1234.0);
  QCOMPARE(stored.Weight, 0.1234);
  QCOMPARE(stored.CurveAmount, 1.2345);
  QVERIFY(box.Edited());  // StoreGrade does not clear it

  box.LoadGrade(SampleGrade());
  // A real keystroke counts as an edit.
  QTest::keyClicks(Edit(box, "PointsEdit"), "x");
  QVERIFY(box.Edited());
  // For an unparsable points text, FindProblem reports it and StoreGrade keeps the loaded 1234
  // instead of storing 0.
  Edit(box, "PointsEdit")->setText("ten");
  // Not a number: refused, and never stored as 0.
  QVERIFY(box.FindProblem());
  QCOMPARE(box.StoreGrade().Points, 1234.0);
}

void PropertyDialogsTest::gradeBoxCategoryOutsideList() {
  GradeEditorPanel box;
  box.SetCategoryNames({"Only"});
  Grade g = SampleGrade();
  // Index 3 lies past the single name, so the combo can show no selection.
  g.CategoryIndex = 3;
  box.LoadGrade(g);
  QCOMPARE(CategoryCombo(box)->currentIndex(), -1);
  QCOMPARE(box.StoreGrade().CategoryIndex, 3);  // untouched keeps it
  Box(box, "CurveBox")->click();
  QCOMPARE(box.StoreGrade().CategoryIndex, 0);  // edited without a selection
}

// Rows vary whether points are weights, which should hide the weight box, and whether there are
// categories, which should show the combo.
void PropertyDialogsTest::untouchedGradeChangesNothing_data() {
  QTest::addColumn<bool>("pointsAreWeights");
  QTest::addColumn<bool>("withCategories");
  QTest::newRow("plain") << false << true;
  QTest::newRow("points are weights") << true << true;
  QTest::newRow("no categories") << false << false;
}

void PropertyDialogsTest::untouchedGradeChangesNothing() {
  QFETCH(bool, pointsAreWeights);
  QFETCH(bool, withCategories);

  GradeDialog dlg;
  GradeValues values =
      ValuesOf(SampleGrade(), withCategories ? kCategories : std::vector<std::string>());
  // All Grades values with more digits than the boxes show, so a rewrite from the boxes would
  // change them.
  values.AllGrades = {12.345, 0.3333, false, pointsAreWeights};
  dlg.LoadFields(values);
  bool weightShown = false;
  bool categoryShown = false;
  ModalDriver driver(dlg, [&] {
    // Read while the dialog is up, since which controls show depends on the values loaded.
    weightShown = Edit(dlg, "WeightEdit")->isVisibleTo(&dlg);
    categoryShown = CategoryCombo(dlg)->isVisibleTo(&dlg);
    Button(dlg, "OkButton")->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QVERIFY(!driver.TimedOut());
  QCOMPARE(weightShown, !pointsAreWeights);
  QCOMPARE(categoryShown, withCategories);
  // With OK pressed and nothing touched, the grade and the All Grades values must come back
  // exactly as loaded.
  const GradeValues stored = dlg.StoreFields();
  VerifySameGrade(stored.Properties, SampleGrade());
  VerifySameValues(stored.AllGrades, values.AllGrades);
}

void PropertyDialogsTest::weightTypedBeforePointsAreWeightsNotStored() {
  GradeDialog dlg;
  GradeValues values = ValuesOf(SampleGrade());
  values.AllGrades.PointsAreWeights = false;
  dlg.LoadFields(values);
  bool weightShownAfterTick = true;
  ModalDriver driver(dlg, [&] {
    // The weight is typed while points are not weights, then PointsAreWeights is ticked on page 2,
    // which hides the weight box. The typed 7 must be dropped, so the stored weight stays 0.1234,
    // while the typed points of 50 are kept.
    Edit(dlg, "WeightEdit")->setText("7");
    Edit(dlg, "PointsEdit")->setText("50");
    Pages(dlg)->setCurrentIndex(2);
    Box(dlg, "PointsAreWeightsBox")->click();
    Pages(dlg)->setCurrentIndex(0);
    weightShownAfterTick = Edit(dlg, "WeightEdit")->isVisibleTo(&dlg);
    Button(dlg, "OkButton")->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QVERIFY(!weightShownAfterTick);
  const GradeValues stored = dlg.StoreFields();
  QVERIFY(stored.AllGrades.PointsAreWeights);
  QCOMPARE(stored.Properties.Weight, SampleGrade().Weight);
  QCOMPARE(stored.Properties.Points, 50.0);
}

// Cancel, whether by button, Escape or the title bar, closes with nothing to
// apply, and what was typed does not reach the next showing: not into the
// grade, not into the values of "All Grades".
void PropertyDialogsTest::cancelLeavesEverything() {
  // how picks the way to cancel: 0 the Cancel button, 1 Escape, 2 the title bar through close().
  for (int how = 0; how < 3; ++how) {
    GradeDialog dlg;
    const GradeValues values = ValuesOf(SampleGrade(), kCategories);
    dlg.LoadFields(values);
    ModalDriver driver(dlg, [&] {
      // Fields on page 2 and on page 0 are all changed before cancelling.
      Pages(dlg)->setCurrentIndex(2);
      Edit(dlg, "DefaultPointsEdit")->setText("25");
      Edit(dlg, "DefaultWeightEdit")->setText("4");
      Box(dlg, "OmitZerosBox")->click();
      Box(dlg, "PointsAreWeightsBox")->click();
      Edit(dlg, "NameEdit")->setText("Other");
      Edit(dlg, "PointsEdit")->setText("3");
      NotesEdit(dlg)->setPlainText("changed");
      if (how == 0) Button(dlg, "CancelButton")->click();
      if (how == 1) QTest::keyClick(&dlg, Qt::Key_Escape);
      if (how == 2) dlg.close();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.TimedOut());

    // The same values are loaded again and OK is pressed without touching anything; anything typed
    // before the cancel would now show up in what StoreFields returns.
    dlg.LoadFields(values);
    ModalDriver again(dlg, [&] { Button(dlg, "OkButton")->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    const GradeValues stored = dlg.StoreFields();
    VerifySameGrade(stored.Properties, SampleGrade());
    VerifySameValues(stored.AllGrades, values.AllGrades);
  }
}

void PropertyDialogsTest::editsComeBack() {
  GradeDialog dlg;
  dlg.LoadFields(ValuesOf(SampleGrade(), kCategories));
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "NameEdit")->setText("Final exam");
    Edit(dlg, "PointsEdit")->setText("80");
    Edit(dlg, "WeightEdit")->setText("2.5");
    CategoryCombo(dlg)->setCurrentIndex(2);
    // The sample has Curve set, so the click stores false.
    Box(dlg, "CurveBox")->click();
    Pages(dlg)->setCurrentIndex(1);
    // Dates are stored as days since 1970-01-01, the count QDate::daysTo gives below.
    DateEdit(dlg)->setDate(QDate(2024, 2, 29));
    // Typed with LF breaks; because the loaded notes used CRLF, the stored notes are expected with
    // CRLF.
    NotesEdit(dlg)->setPlainText("one\ntwo\n\nfour");
    Pages(dlg)->setCurrentIndex(2);
    Edit(dlg, "DefaultPointsEdit")->setText("20");
    Edit(dlg, "DefaultWeightEdit")->setText("0");
    Box(dlg, "OmitZerosBox")->click();
    Button(dlg, "OkButton")->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  const GradeValues stored = dlg.StoreFields();
  const Grade& g = stored.Properties;
  QCOMPARE(g.Name, std::string("Final exam"));
  QCOMPARE(g.Points, 80.0);
  QCOMPARE(g.Weight, 2.5);
  QCOMPARE(g.CategoryIndex, 2);
  QCOMPARE(g.Curve, false);
  QCOMPARE(g.Date, double(QDate(1970, 1, 1).daysTo(QDate(2024, 2, 29))));
  // Edited notes keep the line breaks the record had.
  QCOMPARE(g.Notes, std::string("one\r\ntwo\r\n\r\nfour"));
  QCOMPARE(stored.AllGrades.DefaultPoints, 20.0);
  QCOMPARE(stored.AllGrades.DefaultWeight, 0.0);
  QCOMPARE(stored.AllGrades.OmitZeros, false);

  // The next showing shows the next grade, not what was picked last.
  Grade other = SampleGrade();
  other.Date = 100;
  // Date 100 is 1970-04-11: January, February and March 1970 give 31 + 28 + 31 = 90 days, and ten
  // more land on April 11. The page must also return to 0, although page 2 was shown last.
  dlg.LoadFields(ValuesOf(other, kCategories));
  QDate shown;
  int page = -1;
  ModalDriver again(dlg, [&] {
    shown = DateEdit(dlg)->date();
    page = Pages(dlg)->currentIndex();
    Button(dlg, "OkButton")->click();
  });
  dlg.exec();
  QCOMPARE(shown, QDate(1970, 4, 11));
  QCOMPARE(page, 0);
}

// The page column is where the refused field lives: points, weight and curve amount on page 0, the
// defaults on page 2. The rows cover an out-of-range value, a blank, and text that is not a
// number; in "8O" the second character is the letter O.
void PropertyDialogsTest::refusedValues_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("message");
  QTest::newRow("points beyond") << "PointsEdit"
                                 << "1E308" << 0
                                 << "Points: 1E308 is outside the range 0 to 10000.";
  QTest::newRow("negative weight") << "WeightEdit"
                                   << "-1" << 0 << "Weight: -1 is outside the range 0 to 10000.";
  QTest::newRow("curve not a number") << "CurveAmountEdit"
                                      << "abc" << 0 << "Curve amount: \"abc\" is not a number.";
  QTest::newRow("points empty") << "PointsEdit"
                                << " " << 0 << "Points: a number is needed.";
  QTest::newRow("default points empty") << "DefaultPointsEdit"
                                        << "" << 2 << "Default Points: a number is needed.";
  QTest::newRow("default weight letter O")
      << "DefaultWeightEdit"
      << "8O" << 2 << "Default Weight: \"8O\" is not a number.";
}

// OK keeps the dialog open, names the field and shows its page; nothing is
// stored as 0 meanwhile.
void PropertyDialogsTest::refusedValues() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(int, page);
  QFETCH(QString, message);
  GradeDialog dlg;
  dlg.LoadFields(ValuesOf(SampleGrade(), kCategories));
  // This class has no init slot, so the hook is emptied here; one Ok answers the single error box.
  MessageBoxHook::Reset();
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  ModalDriver driver(dlg, [&] {
    // Starts on page 1, which no row expects, so finding the row's page afterwards shows that OK
    // switched to it.
    Pages(dlg)->setCurrentIndex(1);
    // The field name is converted to Latin-1 for the char* lookup.
    Edit(dlg, field.toLatin1().constData())->setText(typed);
    Button(dlg, "OkButton")->click();
    // Checked inside the lambda, after the box has been answered and while the dialog is still up.
    QCOMPARE(MessageBoxHook::LastText(), message);
    QCOMPARE(Pages(dlg)->currentIndex(), page);
    QVERIFY(dlg.isVisible());
    Button(dlg, "CancelButton")->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Rejected));
  // Exactly one box: Cancel after the refusal must not validate again.
  QCOMPARE(MessageBoxHook::Shown().size(), 1);
  QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
}

void PropertyDialogsTest::pageRule() {
  GradeDialog dlg;
  dlg.LoadFields(ValuesOf(SampleGrade()));
  QList<bool> nameShown;
  ModalDriver driver(dlg, [&] {
    // The name box is expected on pages 0 and 1, hidden on page 2, and shown again on return to
    // page 0.
    for (int page : {0, 1, 2, 0}) {
      Pages(dlg)->setCurrentIndex(page);
      nameShown << Edit(dlg, "NameEdit")->isVisibleTo(&dlg);
    }
    Button(dlg, "CancelButton")->click();
  });
  dlg.exec();
  QCOMPARE(nameShown, (QList<bool>{true, true, false, true}));
}

void PropertyDialogsTest::newGradeShowsDefaults() {
  GradeDialog dlg;
  // A grade is shown first, so any leftovers from it would appear in the new grade's boxes.
  dlg.LoadFields(ValuesOf(SampleGrade()));  // a grade shown before
  GradeValues values;
  values.AllGrades.DefaultPoints = 20;
  values.AllGrades.DefaultWeight = 3;
  // The new grade is built from the defaults 20 and 3. It must show them with an empty name and
  // notes and today's date, and store category 0 and no curve.
  values.Properties = NewGradeFromDefaults(values.AllGrades);
  dlg.LoadFields(values);
  QStringList shown;
  QDate date;
  ModalDriver driver(dlg, [&] {
    shown << Edit(dlg, "NameEdit")->text() << Edit(dlg, "PointsEdit")->text()
          << Edit(dlg, "WeightEdit")->text() << NotesEdit(dlg)->toPlainText();
    date = DateEdit(dlg)->date();
    Button(dlg, "OkButton")->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QCOMPARE(shown, (QStringList{"", "20", "3", ""}));
  QCOMPARE(date, QDate::currentDate());
  const Grade stored = dlg.StoreFields().Properties;
  QCOMPARE(stored.Points, 20.0);
  QCOMPARE(stored.Weight, 3.0);
  QCOMPARE(stored.CategoryIndex, 0);
  QCOMPARE(stored.Curve, false);
}

void PropertyDialogsTest::studentUntouchedAndEdited() {
  StudentDialog dlg;
  Student s;
  s.Name = "Ann Lee";
  s.ID = "A-17";
  s.Notes = "line one\r\nline two";
  s.UserOrder = 3;
  // Loaded without a first-field choice and closed untouched: every field, including UserOrder,
  // must come back as given.
  dlg.LoadFields(s);
  ModalDriver untouched(dlg, [&] { Button(dlg, "OkButton")->click(); });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  const Student kept = dlg.StoreFields();
  QCOMPARE(kept.Name, s.Name);
  QCOMPARE(kept.ID, s.ID);
  QCOMPARE(kept.Notes, s.Notes);
  QCOMPARE(kept.UserOrder, 3);

  Student bo;
  bo.Name = "Bo";
  // FirstField::Id puts the starting focus in the ID box.
  dlg.LoadFields(bo, StudentDialog::FirstField::Id);
  QWidget* focused = nullptr;
  ModalDriver edited(dlg, [&] {
    focused = dlg.focusWidget();
    Edit(dlg, "NameEdit")->setText("Bo Chen");
    // An emptied ID box stores an empty ID.
    Edit(dlg, "IDEdit")->setText("");
    // Stored as typed, with LF breaks; the loaded student had no notes.
    NotesEdit(dlg)->setPlainText("a\nb\n");
    Button(dlg, "OkButton")->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QCOMPARE(focused, Edit(dlg, "IDEdit"));
  const Student stored = dlg.StoreFields();
  QCOMPARE(stored.Name, std::string("Bo Chen"));
  QCOMPARE(stored.ID, std::string());
  QCOMPARE(stored.Notes, std::string("a\nb\n"));
}

// Escape closes with nothing to apply; the next showing shows the student
// loaded, not what was typed.
void PropertyDialogsTest::studentCancel() {
  StudentDialog dlg;
  Student ann;
  ann.Name = "Ann";
  ann.ID = "7";
  dlg.LoadFields(ann);
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "NameEdit")->setText("Changed");
    Edit(dlg, "IDEdit")->setText("8");
    QTest::keyClick(&dlg, Qt::Key_Escape);
  });
  QCOMPARE(dlg.exec(), int(QDialog::Rejected));
  // Reloading the same student and pressing OK untouched must give back Ann and 7, not the typed
  // Changed and 8.
  dlg.LoadFields(ann);
  ModalDriver again(dlg, [&] { Button(dlg, "OkButton")->click(); });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QCOMPARE(dlg.StoreFields().Name, std::string("Ann"));
  QCOMPARE(dlg.StoreFields().ID, std::string("7"));
}

void PropertyDialogsTest::newStudentShowsEmptyFields() {
  StudentDialog dlg;
  Student ann;
  ann.Name = "Ann";
  dlg.LoadFields(ann, StudentDialog::FirstField::Id);
  ModalDriver first(dlg, [&] {
    Edit(dlg, "IDEdit")->setText("9");
    NotesEdit(dlg)->setPlainText("note");
    Button(dlg, "OkButton")->click();
  });
  dlg.exec();
  // After a showing where ID and notes were filled in, loading an empty Student must show every
  // box blank, with focus in the name box.
  dlg.LoadFields(Student(), StudentDialog::FirstField::Name);
  QStringList shown;
  QWidget* focused = nullptr;
  ModalDriver second(dlg, [&] {
    shown << Edit(dlg, "NameEdit")->text() << Edit(dlg, "IDEdit")->text()
          << NotesEdit(dlg)->toPlainText();
    focused = dlg.focusWidget();
    Button(dlg, "CancelButton")->click();
  });
  dlg.exec();
  QCOMPARE(shown, (QStringList{"", "", ""}));
  QCOMPARE(focused, Edit(dlg, "NameEdit"));
}

QTEST_MAIN(PropertyDialogsTest)
#include "property_dialogs_test.moc"
