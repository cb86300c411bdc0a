#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "grade_dialog.h"
#include "grade_editor_panel.h"
#include "gradebook.h"
#include "modal_driver.h"
#include "student_dialog.h"

namespace {

// Numbers that the boxes cannot show exactly (three significant digits), so a
// rewrite from the boxes would show.
Grade SampleGrade() {
  Grade g;
  g.Points = 1234;
  g.Weight = 0.1234;
  g.CategoryIndex = 1;
  g.ExtraCredit = true;
  g.OmitClassAverage = true;
  g.Curve = true;
  g.CurveAmount = 1.2345;
  g.Name = "Quiz 1";
  g.Date = 19000;
  g.Notes = "first line\r\nsecond line";
  g.UserOrder = 4;
  return g;
}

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

const std::vector<std::string> kCategories = {"Tests", "Homework", "Projects"};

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
  void pageRule();
  void newGradeShowsDefaults();

  void studentUntouchedAndEdited();
  void studentCancel();
  void newStudentShowsEmptyFields();
};

void PropertyDialogsTest::gradeBoxEditedOnlyByUser() {
  GradeEditorPanel box;
  for (const std::string& name : kCategories) box.CategoryCombo->addItem(name.c_str());
  box.LoadGrade(SampleGrade());
  QVERIFY(!box.Edited());
  QCOMPARE(box.PointsEdit->text(), QString("1.23E3"));
  QCOMPARE(box.CategoryCombo->currentIndex(), 1);
  box.ClearFields();
  QVERIFY(!box.Edited());
  QCOMPARE(box.PointsEdit->text(), QString());
  QCOMPARE(box.CategoryCombo->currentIndex(), -1);
  // Untouched: the working grade as loaded, blank boxes notwithstanding.
  VerifySameGrade(box.StoreGrade(), SampleGrade());

  box.LoadGrade(SampleGrade());
  box.ExtraCreditBox->click();
  QVERIFY(box.Edited());
  const Grade& stored = box.StoreGrade();
  QCOMPARE(stored.ExtraCredit, false);
  // Only the check box changed: numbers the user left alone stay exact.
  QCOMPARE(stored.Points, 1234.0);
  QCOMPARE(stored.Weight, 0.1234);
  QCOMPARE(stored.CurveAmount, 1.2345);
  QVERIFY(box.Edited());  // StoreGrade does not clear it

  box.LoadGrade(SampleGrade());
  QTest::keyClicks(box.PointsEdit, "x");
  QVERIFY(box.Edited());
  box.PointsEdit->setText("ten");
  QCOMPARE(box.StoreGrade().Points, 0.0);  // not a number: 0
}

void PropertyDialogsTest::gradeBoxCategoryOutsideList() {
  GradeEditorPanel box;
  box.CategoryCombo->addItem("Only");
  Grade g = SampleGrade();
  g.CategoryIndex = 3;
  box.LoadGrade(g);
  QCOMPARE(box.CategoryCombo->currentIndex(), -1);
  QCOMPARE(box.StoreGrade().CategoryIndex, 3);  // untouched keeps it
  box.CurveBox->click();
  QCOMPARE(box.StoreGrade().CategoryIndex, 0);  // edited without a selection
}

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
  dlg.AllGrades = {12.345, 0.3333, false, pointsAreWeights};
  const AllGradesValues values = dlg.AllGrades;
  if (withCategories) dlg.CategoryNames = kCategories;
  dlg.WorkingGrade = SampleGrade();
  bool weightShown = false;
  bool categoryShown = false;
  ModalDriver driver(dlg, [&] {
    weightShown = dlg.GradeEditor->WeightEdit->isVisibleTo(&dlg);
    categoryShown = dlg.GradeEditor->CategoryCombo->isVisibleTo(&dlg);
    dlg.OkButton->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QVERIFY(!driver.TimedOut());
  QCOMPARE(weightShown, !pointsAreWeights);
  QCOMPARE(categoryShown, withCategories);
  VerifySameGrade(dlg.WorkingGrade, SampleGrade());
  VerifySameValues(dlg.AllGrades, values);
}

void PropertyDialogsTest::weightTypedBeforePointsAreWeightsNotStored() {
  GradeDialog dlg;
  dlg.AllGrades.PointsAreWeights = false;
  dlg.WorkingGrade = SampleGrade();
  bool weightShownAfterTick = true;
  ModalDriver driver(dlg, [&] {
    dlg.GradeEditor->WeightEdit->setText("7");
    dlg.GradeEditor->PointsEdit->setText("50");
    dlg.Pages->setCurrentIndex(2);
    dlg.PointsAreWeightsBox->click();
    dlg.Pages->setCurrentIndex(0);
    weightShownAfterTick = dlg.GradeEditor->WeightEdit->isVisibleTo(&dlg);
    dlg.OkButton->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QVERIFY(!weightShownAfterTick);
  QVERIFY(dlg.AllGrades.PointsAreWeights);
  QCOMPARE(dlg.WorkingGrade.Weight, SampleGrade().Weight);
  QCOMPARE(dlg.WorkingGrade.Points, 50.0);
}

// Cancel, whether by button, Escape or the title bar, writes nothing: not the
// grade, not the values of "All Grades".
void PropertyDialogsTest::cancelLeavesEverything() {
  for (int how = 0; how < 3; ++how) {
    GradeDialog dlg;
    dlg.CategoryNames = kCategories;
    dlg.WorkingGrade = SampleGrade();
    const AllGradesValues values = dlg.AllGrades;
    ModalDriver driver(dlg, [&] {
      dlg.Pages->setCurrentIndex(2);
      dlg.DefaultPointsEdit->setText("25");
      dlg.DefaultWeightEdit->setText("4");
      dlg.OmitZerosBox->click();
      dlg.PointsAreWeightsBox->click();
      dlg.NameEdit->setText("Other");
      dlg.GradeEditor->PointsEdit->setText("3");
      dlg.NotesEdit->setPlainText("changed");
      if (how == 0) dlg.CancelButton->click();
      if (how == 1) QTest::keyClick(&dlg, Qt::Key_Escape);
      if (how == 2) dlg.close();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.TimedOut());
    VerifySameGrade(dlg.WorkingGrade, SampleGrade());
    VerifySameValues(dlg.AllGrades, values);
  }
}

void PropertyDialogsTest::editsComeBack() {
  GradeDialog dlg;
  dlg.CategoryNames = kCategories;
  dlg.WorkingGrade = SampleGrade();
  ModalDriver driver(dlg, [&] {
    dlg.NameEdit->setText("Final exam");
    dlg.GradeEditor->PointsEdit->setText("8O");  // a letter O: not a number
    dlg.GradeEditor->WeightEdit->setText("2.5");
    dlg.GradeEditor->CategoryCombo->setCurrentIndex(2);
    dlg.GradeEditor->CurveBox->click();
    dlg.Pages->setCurrentIndex(1);
    dlg.DateEdit->setDate(QDate(2024, 2, 29));
    dlg.NotesEdit->setPlainText("one\ntwo\n\nfour");
    dlg.Pages->setCurrentIndex(2);
    dlg.DefaultPointsEdit->setText("20");
    dlg.DefaultWeightEdit->setText("abc");
    dlg.OmitZerosBox->click();
    dlg.OkButton->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  const Grade& g = dlg.WorkingGrade;
  QCOMPARE(g.Name, std::string("Final exam"));
  QCOMPARE(g.Points, 0.0);
  QCOMPARE(g.Weight, 2.5);
  QCOMPARE(g.CategoryIndex, 2);
  QCOMPARE(g.Curve, false);
  QCOMPARE(g.Date, double(QDate(1970, 1, 1).daysTo(QDate(2024, 2, 29))));
  // Edited notes keep the line breaks the record had.
  QCOMPARE(g.Notes, std::string("one\r\ntwo\r\n\r\nfour"));
  QCOMPARE(dlg.AllGrades.DefaultPoints, 20.0);
  QCOMPARE(dlg.AllGrades.DefaultWeight, 0.0);
  QCOMPARE(dlg.AllGrades.OmitZeros, false);

  // The next showing shows the next grade, not what was picked last.
  Grade other = SampleGrade();
  other.Date = 100;
  dlg.WorkingGrade = other;
  QDate shown;
  int page = -1;
  ModalDriver again(dlg, [&] {
    shown = dlg.DateEdit->date();
    page = dlg.Pages->currentIndex();
    dlg.OkButton->click();
  });
  dlg.exec();
  QCOMPARE(shown, QDate(1970, 4, 11));
  QCOMPARE(page, 0);
}

void PropertyDialogsTest::pageRule() {
  GradeDialog dlg;
  dlg.WorkingGrade = SampleGrade();
  QList<bool> nameShown;
  ModalDriver driver(dlg, [&] {
    for (int page : {0, 1, 2, 0}) {
      dlg.Pages->setCurrentIndex(page);
      nameShown << dlg.NameEdit->isVisibleTo(&dlg);
    }
    dlg.CancelButton->click();
  });
  dlg.exec();
  QCOMPARE(nameShown, (QList<bool>{true, true, false, true}));
}

void PropertyDialogsTest::newGradeShowsDefaults() {
  GradeDialog dlg;
  dlg.WorkingGrade = SampleGrade();
  dlg.AllGrades.DefaultPoints = 20;
  dlg.AllGrades.DefaultWeight = 3;
  dlg.ResetGrade();
  QStringList shown;
  QDate date;
  ModalDriver driver(dlg, [&] {
    shown << dlg.NameEdit->text() << dlg.GradeEditor->PointsEdit->text()
          << dlg.GradeEditor->WeightEdit->text() << dlg.NotesEdit->toPlainText();
    date = dlg.DateEdit->date();
    dlg.OkButton->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QCOMPARE(shown, (QStringList{"", "20", "3", ""}));
  QCOMPARE(date, QDate::currentDate());
  QCOMPARE(dlg.WorkingGrade.Points, 20.0);
  QCOMPARE(dlg.WorkingGrade.Weight, 3.0);
  QCOMPARE(dlg.WorkingGrade.CategoryIndex, 0);
  QCOMPARE(dlg.WorkingGrade.Curve, false);
}

void PropertyDialogsTest::studentUntouchedAndEdited() {
  StudentDialog dlg;
  Student s;
  s.Name = "Ann Lee";
  s.ID = "A-17";
  s.Notes = "line one\r\nline two";
  s.UserOrder = 3;
  dlg.WorkingStudent = s;
  ModalDriver untouched(dlg, [&] { dlg.OkButton->click(); });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QCOMPARE(dlg.WorkingStudent.Name, s.Name);
  QCOMPARE(dlg.WorkingStudent.ID, s.ID);
  QCOMPARE(dlg.WorkingStudent.Notes, s.Notes);
  QCOMPARE(dlg.WorkingStudent.UserOrder, 3);

  dlg.WorkingStudent = Student();
  dlg.WorkingStudent.Name = "Bo";
  QWidget* focused = nullptr;
  dlg.SetActiveControl(dlg.IDEdit);
  ModalDriver edited(dlg, [&] {
    focused = dlg.focusWidget();
    dlg.NameEdit->setText("Bo Chen");
    dlg.IDEdit->setText("");
    dlg.NotesEdit->setPlainText("a\nb\n");
    dlg.OkButton->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QCOMPARE(focused, dlg.IDEdit);
  QCOMPARE(dlg.WorkingStudent.Name, std::string("Bo Chen"));
  QCOMPARE(dlg.WorkingStudent.ID, std::string());
  QCOMPARE(dlg.WorkingStudent.Notes, std::string("a\nb\n"));
}

void PropertyDialogsTest::studentCancel() {
  StudentDialog dlg;
  dlg.WorkingStudent.Name = "Ann";
  dlg.WorkingStudent.ID = "7";
  ModalDriver driver(dlg, [&] {
    dlg.NameEdit->setText("Changed");
    dlg.IDEdit->setText("8");
    QTest::keyClick(&dlg, Qt::Key_Escape);
  });
  QCOMPARE(dlg.exec(), int(QDialog::Rejected));
  QCOMPARE(dlg.WorkingStudent.Name, std::string("Ann"));
  QCOMPARE(dlg.WorkingStudent.ID, std::string("7"));
}

void PropertyDialogsTest::newStudentShowsEmptyFields() {
  StudentDialog dlg;
  dlg.WorkingStudent.Name = "Ann";
  ModalDriver first(dlg, [&] {
    dlg.IDEdit->setText("9");
    dlg.NotesEdit->setPlainText("note");
    dlg.OkButton->click();
  });
  dlg.exec();
  dlg.ResetStudent();
  dlg.SetActiveControl(dlg.NameEdit);
  QStringList shown;
  QWidget* focused = nullptr;
  ModalDriver second(dlg, [&] {
    shown << dlg.NameEdit->text() << dlg.IDEdit->text() << dlg.NotesEdit->toPlainText();
    focused = dlg.focusWidget();
    dlg.CancelButton->click();
  });
  dlg.exec();
  QCOMPARE(shown, (QStringList{"", "", ""}));
  QCOMPARE(focused, dlg.NameEdit);
}

QTEST_MAIN(PropertyDialogsTest)
#include "property_dialogs_test.moc"
