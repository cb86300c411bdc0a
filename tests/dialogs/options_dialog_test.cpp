/*
 * Tests OptionsDialog on its own, without the main window. init gives each test a new temporary
 * folder, wipes the application data folder, resets the message-box, file-chooser and font-chooser
 * hooks, and loads SampleOptions into a new dialog. cleanup destroys the dialog and requires every
 * queued answer and path to have been used, so each test queues exactly the questions it expects.
 * Tests reach pages and widgets by object name, change grids through StringGrid calls or key
 * clicks, and read the results back through StoreFields; where exec must run, ModalDriver clicks
 * the button that closes the dialog.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "categories_page.h"
#include "category_file.h"
#include "data_folder.h"
#include "file_chooser.h"
#include "file_io.h"
#include "find_control.h"
#include "font_chooser.h"
#include "gradebook.h"
#include "help.h"
#include "letter_table_file.h"
#include "letters_page.h"
#include "message_box.h"
#include "modal_driver.h"
#include "options_dialog.h"
#include "options_sample.h"
#include "string_grid.h"
#include "weights_page.h"

// Registering MessageButton lets it be a QTest data column, as in
// dataFilesAskBeforeLosingLetters_data.
Q_DECLARE_METATYPE(MessageButton)

namespace {

// Category names in stored order, so a test can compare them with one QCOMPARE.
std::vector<std::string> CategoryNames(const OptionsValues& values) {
  std::vector<std::string> names;
  for (const Category& category : values.Categories) names.push_back(category.Name);
  return names;
}

// The category index of each grade in grade order. This shows how delete, New and Load renumber
// grades; SampleOptions gives {0, 1, 2, 2}.
std::vector<int> GradeCategories(const OptionsValues& values) {
  std::vector<int> categories;
  for (const Grade& grade : values.Grades) categories.push_back(grade.CategoryIndex);
  return categories;
}

// The pages' tool buttons are reached through their QActions by object name. QVERIFY2 records the
// failure and returns from Trigger itself, so a missing action is never triggered.
void Trigger(QWidget* page, const char* button) {
  auto* action = page->findChild<QAction*>(QString::fromLatin1(button));
  QVERIFY2(action, button);
  action->trigger();
}

template <typename T>
T* Child(QWidget* parent, const char* name) {
  return parent->findChild<T*>(QString::fromLatin1(name));
}

// Row 0 is the header, so reading starts at row 1. Only the first two columns are read, and the
// trailing empty row is included, which is why expected lists end in {"", ""}.
std::vector<std::pair<std::string, std::string>> GridRows(const StringGrid* grid) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int row = 1; row < grid->RowCount(); ++row)
    rows.emplace_back(grid->Table()->Cell(0, row), grid->Table()->Cell(1, row));
  return rows;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

}  // namespace

class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void untouchedValuesComeBack();
  void percentsShownAndTotalled_data();
  void percentsShownAndTotalled();
  void categoryRowsStored();
  void categoryGridKeys_data();
  void categoryGridKeys();
  void doubleClickTogglesDropLowest();
  void deleteRenumbersGrades();
  void newClearsAndCancelKeepsValues();
  void loadMovesGradesBeyondTheFile();
  void categoryFilesRoundTripAndBrokenFile();
  void dataFolderFilledOnFirstUse();

  void weightsKeepEditsOfSeveralGrades();
  void weightsFollowTheCategoriesPage();
  void pointsAreWeightsSwitchOnlyShows();
  void weightsWithoutGrades();

  void lettersStoredSorted();
  void letterGridsNewSortDelete();
  void letterFilesRoundTripAndBrokenFile();

  void refusedGridValues_data();
  void refusedGridValues();
  void refusedGradeNumbers();

  void descriptionAndDisplay();
  void fileCharacterSet();
  void dataFilesAskBeforeLosingLetters_data();
  void dataFilesAskBeforeLosingLetters();
  void fontChoice();
  void targetCell_data();
  void targetCell();
  void pageRuleAndHelp();
  void ctrlTabTurnsPagesFromAnywhere();
  void tabLeavesTheGridsAtTheirEnds();
  void toolButtonsReachableWithMnemonics();

 private:
  void Show();
  // The pages, found by object name as the dialog keeps them private.
  CategoriesPage* Categories() const { return Find<CategoriesPage>(*dialog_, "CategoriesPage"); }
  WeightsPage* Weights() const { return Find<WeightsPage>(*dialog_, "WeightsPage"); }
  LettersPage* Letters() const { return Find<LettersPage>(*dialog_, "LettersPage"); }

  // Each test gets its own folder for the category and letter files it writes.
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<OptionsDialog> dialog_;
};

void OptionsDialogTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
}

void OptionsDialogTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  // In test mode this path is a test location. Removing it makes every data folder absent again,
  // so the first use of a folder in each test fills it from the shipped files.
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
  MessageBoxHook::Reset();
  FileChooserHook::Reset();
  FontChooserHook::Reset();
  dialog_ = std::make_unique<OptionsDialog>();
  // Every test starts from the same sample values, which the row and index numbers below rely on.
  dialog_->LoadFields(SampleOptions());
}

void OptionsDialogTest::cleanup() {
  dialog_.reset();
  // An answer or path left in a queue means an expected question or chooser never appeared, so the
  // test fails.
  QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  QCOMPARE(FileChooserHook::QueuedPaths(), 0);
}

void OptionsDialogTest::Show() {
  dialog_->show();
  // Key clicks and focus checks need an active window.
  QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

// Nothing touched: every value comes back exactly, also the numbers the
// boxes show with three significant digits.
void OptionsDialogTest::untouchedValuesComeBack() {
  Show();
  // Turning through the pages lets each page's store and load run once, and untouched fields must
  // still come back unchanged.
  for (OptionsPage page : {OptionsPage::Weights, OptionsPage::Letters, OptionsPage::Categories})
    dialog_->SetCurrentPage(page);
  const OptionsValues before = SampleOptions();
  const OptionsValues after = dialog_->StoreFields();
  QCOMPARE(CategoryNames(after), CategoryNames(before));
  // Percents come back as the grid shows them.
  QCOMPARE(after.Categories[1].Percent, 33.3);
  QCOMPARE(after.Categories[1].DropLowest, true);
  QCOMPARE(after.Grades.size(), before.Grades.size());
  for (size_t i = 0; i < before.Grades.size(); ++i) {
    QCOMPARE(after.Grades[i].Points, before.Grades[i].Points);
    QCOMPARE(after.Grades[i].Weight, before.Grades[i].Weight);
    QCOMPARE(after.Grades[i].CategoryIndex, before.Grades[i].CategoryIndex);
  }
  // The letter tables are compared with operator==, whole tables at once.
  QVERIFY(after.LetterToNumber == before.LetterToNumber);
  QVERIFY(after.NumberToLetter == before.NumberToLetter);
  QCOMPARE(after.ShowLetters, false);
  QCOMPARE(after.PointsAreWeights, false);
  QCOMPARE(after.Teacher, before.Teacher);
  QCOMPARE(after.ClassName, before.ClassName);
  QCOMPARE(after.ClassNumber, before.ClassNumber);
  QCOMPARE(after.Display.Font.family(), before.Display.Font.family());
  QCOMPARE(after.Display.Font.pointSize(), before.Display.Font.pointSize());
}

// percents: the categories to load; shown: the text each percent cell shows; total: the total
// label, which starts with a blank.
void OptionsDialogTest::percentsShownAndTotalled_data() {
  QTest::addColumn<QList<double>>("percents");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QString>("total");
  // The total adds the shown values: 33.3 three times gives 99.9, not the 100 that 99.999 would
  // round to.
  QTest::newRow("thirds") << QList<double>{33.333, 33.333, 33.333}
                          << QStringList{"33.3", "33.3", "33.3"} << " 99.9";
  QTest::newRow("whole") << QList<double>{60, 40} << QStringList{"60", "40"} << " 100";
  QTest::newRow("none") << QList<double>{} << QStringList{} << " 0";
  // More than three significant digits switch to E notation: 1234.5 shows as "1.23E3", and the
  // total 1230.0004 shows as " 1230".
  QTest::newRow("four digits") << QList<double>{1234.5, 0.0004} << QStringList{"1.23E3", "0.0004"}
                               << " 1230";
}

void OptionsDialogTest::percentsShownAndTotalled() {
  QFETCH(QList<double>, percents);
  QFETCH(QStringList, shown);
  QFETCH(QString, total);
  OptionsValues values = SampleOptions();
  values.Categories.clear();
  for (double percent : percents) values.Categories.push_back(MakeCategory("C", percent, false));
  dialog_->LoadFields(values);
  const StringGrid* grid = Categories()->Grid();
  // Besides the categories, the grid has one header row and one empty row for typing a new
  // category.
  QCOMPARE(grid->RowCount(), int(percents.size()) + 2);
  // Column 1 holds the percents, and categories start at row 1.
  for (int i = 0; i < shown.size(); ++i) QCOMPARE(grid->CellText(1, i + 1), shown[i]);
  QCOMPARE(Categories()->PercentTotalText(), total);
}

// Every row but the last is a category as typed; the last row is never one.
void OptionsDialogTest::categoryRowsStored() {
  StringGrid* grid = Categories()->Grid();
  grid->SetCellText(0, 2, QString());             // erased name
  grid->SetCellText(1, 1, QStringLiteral("x"));   // not a number
  // Row 4 is the empty row, so this percent is never stored.
  grid->SetCellText(1, 4, QStringLiteral("25"));  // the empty row's percent
  grid->SetCellText(2, 4, QStringLiteral("Yes"));
  grid->SetCellText(2, 3, QStringLiteral("yes"));  // only "Yes" drops
  const OptionsValues values = dialog_->StoreFields();
  // StoreFields keeps an erased name as an empty category; refusing it is left to OK (see
  // refusedGridValues).
  QCOMPARE(CategoryNames(values), (std::vector<std::string>{"Tests", "", "Quizzes"}));
  // The text "x" in a percent cell is stored as 0.
  QCOMPARE(values.Categories[0].Percent, 0.0);
  QCOMPARE(values.Categories[1].DropLowest, true);
  QCOMPARE(values.Categories[2].DropLowest, false);
}

void OptionsDialogTest::categoryGridKeys_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("after");
  // The percent column takes digits and the point; letters and the minus sign leave the cell as it
  // was.
  QTest::newRow("digit in percent") << 1 << "5" << int(Qt::Key_7) << "7"
                                    << "7";
  QTest::newRow("point in percent") << 1 << "" << int(Qt::Key_Period) << "."
                                    << ".";
  QTest::newRow("letter in percent") << 1 << "5" << int(Qt::Key_A) << "a"
                                     << "5";
  QTest::newRow("minus in percent") << 1 << "5" << int(Qt::Key_Minus) << "-"
                                    << "5";
  QTest::newRow("backspace in percent") << 1 << "5" << int(Qt::Key_Backspace) << "\b"
                                        << "";
  // In the drop column, a blank toggles "Yes", Y or t set it, and any other letter or Backspace
  // empties it.
  QTest::newRow("blank toggles on") << 2 << "" << int(Qt::Key_Space) << " "
                                    << "Yes";
  QTest::newRow("blank toggles off") << 2 << "Yes" << int(Qt::Key_Space) << " "
                                     << "";
  QTest::newRow("Y") << 2 << "" << int(Qt::Key_Y) << "Y"
                     << "Yes";
  QTest::newRow("t") << 2 << "" << int(Qt::Key_T) << "t"
                     << "Yes";
  QTest::newRow("other letter empties") << 2 << "Yes" << int(Qt::Key_N) << "n"
                                        << "";
  QTest::newRow("backspace empties") << 2 << "Yes" << int(Qt::Key_Backspace) << "\b"
                                     << "";
  // The name column takes any letter as typed.
  QTest::newRow("letter in name") << 0 << "" << int(Qt::Key_Q) << "q"
                                  << "q";
}

void OptionsDialogTest::categoryGridKeys() {
  QFETCH(int, column);
  QFETCH(QString, before);
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(QString, after);
  Show();
  StringGrid* grid = Categories()->Grid();
  grid->SetCellText(column, 1, before);
  // The cursor is put on the cell without the checks a move would run, and the grid takes the
  // focus so the key reaches its editor.
  grid->SetCurrentCellUnchecked(column, 1);
  grid->setFocus();
  // The event carries the typed text as well as the key, as a real keyboard would. Both the cell
  // and the editor must show the result.
  QTest::sendKeyEvent(QTest::Click, grid, Qt::Key(key), text, Qt::NoModifier);
  QCOMPARE(grid->CellText(column, 1), after);
  QCOMPARE(grid->Editor()->text(), after);
}

void OptionsDialogTest::doubleClickTogglesDropLowest() {
  StringGrid* grid = Categories()->Grid();
  // The signal's arguments are column then row, as CellText takes them: column 2 is the drop
  // column, and row 1 is Tests.
  emit grid->cellDoubleClicked(2, 1);
  QCOMPARE(grid->CellText(2, 1), QStringLiteral("Yes"));
  emit grid->cellDoubleClicked(2, 1);
  QCOMPARE(grid->CellText(2, 1), QString());
  emit grid->cellDoubleClicked(1, 1);  // not the drop column
  // Row 1's percent keeps its text of 50 when double-clicked.
  QCOMPARE(grid->CellText(1, 1), QStringLiteral("50"));
  // Double-clicking the drop cell of the empty row 4 sets nothing.
  emit grid->cellDoubleClicked(2, 4);  // the empty row
  QCOMPARE(grid->CellText(2, 4), QString());
}

// The second of three categories goes: its grades to the first, those of
// the third to the second, also the grade the Weights page shows.
void OptionsDialogTest::deleteRenumbersGrades() {
  CategoriesPage* page = Categories();
  // Row 4 is the empty row, so Delete asks nothing and does nothing.
  page->Grid()->SetCurrentCellUnchecked(0, 4);  // the empty row: not even a question
  Trigger(page, "DeleteCategoryButton");
  QVERIFY(MessageBoxHook::Shown().isEmpty());

  page->Grid()->SetCurrentCellUnchecked(0, 2);
  // Cancel keeps all five rows: the header, three categories and the empty row.
  MessageBoxHook::QueueAnswer(MessageButton::Cancel);
  Trigger(page, "DeleteCategoryButton");
  QCOMPARE(page->Grid()->RowCount(), 5);

  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  Trigger(page, "DeleteCategoryButton");
  // Row 2 was Homework.
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("Delete Category \"Homework\"?"));
  QCOMPARE(page->PercentTotalText(), QStringLiteral(" 66.7"));
  // The cursor stays on row 2, which now holds Quizzes.
  QCOMPARE(page->Grid()->Row(), 2);
  const OptionsValues values = dialog_->StoreFields();
  QCOMPARE(CategoryNames(values), (std::vector<std::string>{"Tests", "Quizzes"}));
  // {0, 1, 2, 2} becomes {0, 0, 1, 1}: Homework's grade goes to the first category and the Quizzes
  // grades move from index 2 to 1.
  QCOMPARE(GradeCategories(values), (std::vector<int>{0, 0, 1, 1}));
  // The Weights page offers what is left.
  auto* choices = Child<QComboBox>(Weights(), "CategoryCombo");
  QCOMPARE(choices->count(), 2);
  // The grade the Weights page shows was in Quizzes, so its category now reads index 1.
  QCOMPARE(choices->currentIndex(), 1);
}

void OptionsDialogTest::newClearsAndCancelKeepsValues() {
  CategoriesPage* page = Categories();
  MessageBoxHook::QueueAnswer(MessageButton::Cancel);
  Trigger(page, "NewCategoriesButton");
  // With Cancel answered, the grid keeps its five rows.
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("Discard existing categories"));
  QCOMPARE(page->Grid()->RowCount(), 5);

  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  Trigger(page, "NewCategoriesButton");
  // Only the header and the empty row are left.
  QCOMPARE(page->Grid()->RowCount(), 2);
  QCOMPARE(page->PercentTotalText(), QStringLiteral(" 0"));
  OptionsValues values = dialog_->StoreFields();
  QVERIFY(values.Categories.empty());
  // With no categories left, every grade points at index 0.
  QCOMPARE(GradeCategories(values), (std::vector<int>{0, 0, 0, 0}));

  // Cancel: the dialog gives nothing back, and the next showing starts from
  // the values again.
  ModalDriver driver(*dialog_, [&] { Child<QPushButton>(dialog_.get(), "CancelButton")->click(); });
  // ModalDriver clicks Cancel once exec's event loop runs, so exec returns Rejected instead of
  // waiting.
  QCOMPARE(dialog_->exec(), int(QDialog::Rejected));
  // Reloading the sample shows that Cancel left nothing behind from the New above.
  dialog_->LoadFields(SampleOptions());
  values = dialog_->StoreFields();
  QCOMPARE(values.Categories.size(), size_t(3));
  QCOMPARE(GradeCategories(values), (std::vector<int>{0, 1, 2, 2}));
}

void OptionsDialogTest::loadMovesGradesBeyondTheFile() {
  CategoryList two;
  two.Add(MakeCategory("Exams", 70, false));
  two.Add(MakeCategory("Labs", 30, true));
  const QString path = folder_->filePath(QStringLiteral("two.gca"));
  // The file is written in the same format the dialog reads.
  SaveFileAtomically(path.toStdString(), SaveCategoryFile(two));

  // The queued path is what the chooser returns, without a real file dialog.
  FileChooserHook::QueuePath(path);
  Trigger(Categories(), "LoadCategoriesButton");
  const ShownFileDialog& shown = FileChooserHook::Shown().last();
  QVERIFY(!shown.save);
  QCOMPARE(shown.title, QStringLiteral("Load Category Options"));
  QCOMPARE(shown.filter, QStringLiteral("Grade Book Category files (*.gca)"));
  // The chooser opens in the data folder named Categories.
  QCOMPARE(QDir(shown.folder).dirName(), QStringLiteral("Categories"));
  QCOMPARE(Categories()->PercentTotalText(), QStringLiteral(" 100"));
  const OptionsValues values = dialog_->StoreFields();
  QCOMPARE(CategoryNames(values), (std::vector<std::string>{"Exams", "Labs"}));
  QCOMPARE(values.Categories[1].DropLowest, true);
  // Grades whose category index lies beyond the file's two categories move to the first: {0, 1, 2,
  // 2} becomes {0, 1, 0, 0}.
  QCOMPARE(GradeCategories(values), (std::vector<int>{0, 1, 0, 0}));
}

void OptionsDialogTest::categoryFilesRoundTripAndBrokenFile() {
  const QString path = folder_->filePath(QStringLiteral("mine.gca"));
  FileChooserHook::QueuePath(path);
  Trigger(Categories(), "SaveCategoriesButton");
  QVERIFY(FileChooserHook::Shown().last().save);
  CategoryList saved;
  // The saved bytes are read back with the file format's own loader, not through the dialog.
  LoadCategoryFile(ReadFileBytes(path.toStdString()), saved);
  QCOMPARE(saved.Count(), 3);
  // The shown 33.3 is what is saved.
  QCOMPARE(saved.Item(1).Percent, 33.3);
  QCOMPARE(saved.Item(1).DropLowest, true);

  // A file cut short: "File Read Error", and the grid and the grades stay.
  std::string bytes = ReadFileBytes(path.toStdString());
  // Halving the file leaves it unreadable, which must bring up the error and change nothing.
  bytes.resize(bytes.size() / 2);
  SaveFileAtomically(path.toStdString(), bytes);
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  FileChooserHook::QueuePath(path);
  Trigger(Categories(), "LoadCategoriesButton");
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("File Read Error"));
  QCOMPARE(Categories()->Grid()->RowCount(), 5);
  QCOMPARE(GradeCategories(dialog_->StoreFields()), (std::vector<int>{0, 1, 2, 2}));

  // A chooser cancelled changes nothing either.
  FileChooserHook::QueuePath(QString());
  Trigger(Categories(), "LoadCategoriesButton");
  QCOMPARE(Categories()->PercentTotalText(), QStringLiteral(" 100"));
}

// The first use of a data folder fills it with the shipped files; a folder
// the teacher emptied stays empty.
void OptionsDialogTest::dataFolderFilledOnFirstUse() {
  // A temporary folder plays the shipped files, holding one letter file that is read-only.
  QDir shipped(folder_->path());
  QVERIFY(shipped.mkpath(QStringLiteral("Letters")));
  QFile file(shipped.filePath(QStringLiteral("Letters/plain.gln")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  QVERIFY(file.setPermissions(QFile::ReadOwner));

  // The returned path is the data folder under the application data location, filled with a copy
  // of the shipped file.
  const QString folder = PrepareDataFolder(QStringLiteral("Letters"), shipped.path());
  QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"plain.gln"});
  // The copy is writable even though the shipped file is not.
  QVERIFY(QFile::permissions(QDir(folder).filePath("plain.gln")) & QFile::WriteOwner);
  QVERIFY(QFile::remove(QDir(folder).filePath("plain.gln")));
  // Once the folder exists, a second call does not fill it again.
  PrepareDataFolder(QStringLiteral("Letters"), shipped.path());
  QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

// Edits of several grades all come back, the last grade shown included,
// though no other grade was chosen after it.
void OptionsDialogTest::weightsKeepEditsOfSeveralGrades() {
  dialog_->SetCurrentPage(OptionsPage::Weights);
  WeightsPage* page = Weights();
  auto* choice = Child<QComboBox>(page, "GradeChoice");
  // The Weights page opens on grade 3, "Quiz 2".
  QCOMPARE(choice->currentIndex(), 3);  // the grade the opener named
  choice->setCurrentIndex(0);
  Child<QLineEdit>(page, "PointsEdit")->setText("50");
  // Changing the grade keeps the edits made to grade 0.
  choice->setCurrentIndex(2);
  Child<QLineEdit>(page, "WeightEdit")->setText("3");
  Child<QCheckBox>(page, "CurveBox")->setChecked(true);
  // Grade 3 is edited last, and nothing else is chosen before StoreFields.
  choice->setCurrentIndex(3);
  Child<QComboBox>(page, "CategoryCombo")->setCurrentIndex(0);
  const OptionsValues values = dialog_->StoreFields();
  QCOMPARE(values.Grades[0].Points, 50.0);
  // Grade 0's weight was not touched: it keeps all four decimals, though only its points were
  // edited.
  QCOMPARE(values.Grades[0].Weight, 0.1234);
  QCOMPARE(values.Grades[1].Points, 20.0);
  QCOMPARE(values.Grades[2].Weight, 3.0);
  QCOMPARE(values.Grades[2].Curve, true);
  QCOMPARE(values.Grades[3].CategoryIndex, 0);
  QCOMPARE(values.Grades[3].Name, std::string("Quiz 2"));
}

void OptionsDialogTest::weightsFollowTheCategoriesPage() {
  Show();
  StringGrid* grid = Categories()->Grid();
  grid->SetCurrentCellUnchecked(0, 4);
  grid->setFocus();
  QTest::keyClicks(grid, "Lab");
  // Typing into the empty row 4 makes Lab a category and adds a new empty row: six rows in all.
  QCOMPARE(grid->RowCount(), 6);  // a new empty row below the new category
  dialog_->SetCurrentPage(OptionsPage::Weights);
  auto* categories = Child<QComboBox>(Weights(), "CategoryCombo");
  // The Weights page rebuilds its category list from the grid: three categories plus Lab.
  QCOMPARE(categories->count(), 4);
  QCOMPARE(categories->itemText(3), QStringLiteral("Lab"));
  QVERIFY(categories->isVisibleTo(dialog_.get()));

  // No category rows: the category field is hidden.
  dialog_->SetCurrentPage(OptionsPage::Categories);
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  Trigger(Categories(), "NewCategoriesButton");
  dialog_->SetCurrentPage(OptionsPage::Weights);
  QVERIFY(!categories->isVisibleTo(dialog_.get()));
}

// With points as weights at the opening, raising the switch shows the points
// in the weight field, and a weight typed there is not stored.
void OptionsDialogTest::pointsAreWeightsSwitchOnlyShows() {
  OptionsValues loaded = SampleOptions();
  loaded.PointsAreWeights = true;
  dialog_->LoadFields(loaded);
  dialog_->SetCurrentPage(OptionsPage::Weights);
  WeightsPage* page = Weights();
  auto* weight = Child<QLineEdit>(page, "WeightEdit");
  // With points serving as weights, the weight field is hidden.
  QVERIFY(!weight->isVisibleTo(dialog_.get()));
  Trigger(page, "PointsAreWeightsButton");
  QVERIFY(weight->isVisibleTo(dialog_.get()));
  QCOMPARE(weight->text(), QStringLiteral("12"));  // the points of "Quiz 2"
  weight->setText("9");
  const OptionsValues values = dialog_->StoreFields();
  // Turning the switch off is stored, but Quiz 2 keeps its loaded weight of 1.5 and the typed 9 is
  // dropped.
  QCOMPARE(values.PointsAreWeights, false);
  QCOMPARE(values.Grades[3].Weight, 1.5);
}

void OptionsDialogTest::weightsWithoutGrades() {
  OptionsValues loaded = SampleOptions();
  loaded.Grades.clear();
  dialog_->LoadFields(loaded);
  auto* panel = Weights()->findChild<QWidget*>(QStringLiteral("GradeEditorPanel"));
  // With no grades to edit, the panel is disabled and its fields stay empty.
  QVERIFY(!panel->isEnabled());
  QCOMPARE(Child<QLineEdit>(panel, "PointsEdit")->text(), QString());
  QVERIFY(dialog_->StoreFields().Grades.empty());
}

// Rows without a first column are dropped; the tables are stored sorted,
// however the rows stand.
void OptionsDialogTest::lettersStoredSorted() {
  LettersPage* page = Letters();
  StringGrid* left = page->LettersToNumbersGrid();
  StringGrid* right = page->NumbersToLettersGrid();
  // In the left grid, "A" has no number, and the row with an empty letter and 77 will be dropped.
  const Rows leftRows = {{"b", "85"}, {"A", ""}, {"", "77"}, {"C+", "78"}};
  // In the right grid, the row with an empty number is dropped, while 60 with an empty letter is
  // kept.
  const Rows rightRows = {{"80", "B"}, {"", "C"}, {"95", "A"}, {"60", ""}};
  for (auto [grid, rows] : {std::pair{left, leftRows}, std::pair{right, rightRows}}) {
    // Header, the rows themselves and the trailing empty row.
    grid->SetRowCount(int(rows.size()) + 2);
    for (int i = 0; i < int(rows.size()); ++i) {
      grid->SetCellText(0, i + 1, QString::fromStdString(rows[i].first));
      grid->SetCellText(1, i + 1, QString::fromStdString(rows[i].second));
    }
  }
  // ShowLetters starts false, so one toggle turns it on.
  Trigger(page, "ShowLettersButton");
  const OptionsValues values = dialog_->StoreFields();
  LetterTable expectedLeft;
  // The left table is sorted by letter: A, b, C+. A's missing number is stored as 0.
  expectedLeft.Add("A", 0);
  expectedLeft.Add("b", 85);
  expectedLeft.Add("C+", 78);
  LetterTable expectedRight;
  // The right table is sorted by number from high to low: 95, 80, 60.
  expectedRight.Add("A", 95);
  expectedRight.Add("B", 80);
  expectedRight.Add("", 60);
  QVERIFY(values.LetterToNumber == expectedLeft);
  QVERIFY(values.NumberToLetter == expectedRight);
  QVERIFY(values.ShowLetters);
}

void OptionsDialogTest::letterGridsNewSortDelete() {
  Show();
  dialog_->SetCurrentPage(OptionsPage::Letters);
  LettersPage* page = Letters();
  StringGrid* left = page->LettersToNumbersGrid();
  StringGrid* right = page->NumbersToLettersGrid();
  // The letters-to-numbers grid is current when the page opens.
  QCOMPARE(page->CurrentGrid(), left);

  // Typing into the empty row makes an entry and a new empty row.
  left->SetCurrentCellUnchecked(0, 3);
  left->setFocus();
  QTest::keyClicks(left, "a-");
  // The typed letters keep their case.
  QCOMPARE(GridRows(left), (Rows{{"A", "95"}, {"B", "85"}, {"a-", ""}, {"", ""}}));

  // Sort shows the order OK would store.
  left->SetCellText(1, 3, QStringLiteral("92"));
  Trigger(page, "SortLettersButton");
  // Sort orders the rows by number from high to low: 95, 92, 85.
  QCOMPARE(GridRows(left), (Rows{{"A", "95"}, {"a-", "92"}, {"B", "85"}, {"", ""}}));

  // Delete: nothing on the empty row, a question on an entry.
  left->SetCurrentCellUnchecked(0, 4);
  Trigger(page, "DeleteLetterButton");
  QVERIFY(MessageBoxHook::Shown().isEmpty());
  // After the sort, row 2 holds a- with 92.
  left->SetCurrentCellUnchecked(1, 2);
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  Trigger(page, "DeleteLetterButton");
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("Delete Letter a- to Number 92"));
  QCOMPARE(GridRows(left), (Rows{{"A", "95"}, {"B", "85"}, {"", ""}}));

  // New on the right-hand grid (entered last) empties only that one.
  right->setFocus();
  QCOMPARE(page->CurrentGrid(), right);
  right->SetCurrentCellUnchecked(0, 1);
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  Trigger(page, "DeleteLetterButton");
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("Delete Number 90 to Letter A"));
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  Trigger(page, "NewLettersButton");
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("Discard Number to Letter table"));
  // Only the header and the empty row are left in the right-hand grid.
  QCOMPARE(right->RowCount(), 2);
  QCOMPARE(GridRows(left), (Rows{{"A", "95"}, {"B", "85"}, {"", ""}}));

  // Sort with a single entry leaves the grid as it is.
  left->SetCellText(0, 2, QString());
  // Clearing row 2 and cutting the grid to three rows leaves one entry and the empty row.
  left->SetRowCount(3);
  left->SetCellText(1, 1, QStringLiteral("ninety"));
  Trigger(page, "SortLettersButton");
  // With a single entry there is nothing to order, so even a number that does not parse stays as
  // typed.
  QCOMPARE(left->CellText(1, 1), QStringLiteral("ninety"));

  // The next showing starts from the values again.
  dialog_->LoadFields(SampleOptions());
  // Loading resets which grid is current and restores the right-hand grid's four rows.
  QCOMPARE(page->CurrentGrid(), left);
  QCOMPARE(right->RowCount(), 4);
}

void OptionsDialogTest::letterFilesRoundTripAndBrokenFile() {
  LettersPage* page = Letters();
  // The four-digit number is saved, and on reloading the grid shows it with three significant
  // digits as 95.6.
  page->LettersToNumbersGrid()->SetCellText(1, 1, QStringLiteral("95.55"));
  const QString path = folder_->filePath(QStringLiteral("mine.gln"));
  FileChooserHook::QueuePath(path);
  Trigger(page, "SaveLettersButton");
  const ShownFileDialog& shown = FileChooserHook::Shown().last();
  QCOMPARE(shown.title, QStringLiteral("Save Letter Options"));
  QCOMPARE(shown.filter, QStringLiteral("Grade Book Letter Option files (*.gln)"));
  QCOMPARE(QDir(shown.folder).dirName(), QStringLiteral("Letters"));

  // Loading empty values first means the rows seen after Load can only come from the file.
  dialog_->LoadFields(OptionsValues());
  FileChooserHook::QueuePath(path);
  Trigger(page, "LoadLettersButton");
  QCOMPARE(GridRows(page->LettersToNumbersGrid()), (Rows{{"A", "95.6"}, {"B", "85"}, {"", ""}}));
  QCOMPARE(GridRows(page->NumbersToLettersGrid()), (Rows{{"90", "A"}, {"80", "B"}, {"", ""}}));

  std::string bytes = ReadFileBytes(path.toStdString());
  // Dropping the last byte is enough to break the file.
  bytes.pop_back();
  SaveFileAtomically(path.toStdString(), bytes);
  // The Z is a marker: a failed load must leave the grid holding it.
  page->LettersToNumbersGrid()->SetCellText(0, 1, QStringLiteral("Z"));
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  FileChooserHook::QueuePath(path);
  Trigger(page, "LoadLettersButton");
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("File Read Error"));
  QCOMPARE(page->LettersToNumbersGrid()->CellText(0, 1), QStringLiteral("Z"));
}

void OptionsDialogTest::refusedGridValues_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("page");
  const int categories = int(OptionsPage::Categories);
  const int letters = int(OptionsPage::Letters);
  // The sample: Tests, Homework, Quizzes and the empty row 4; A 95, B 85; 90 A, 80 B.
  QTest::newRow("percent without a name")
      << "CategoryGrid" << 1 << 4 << "12"
      << "Categories, row 4, Category: a category needs a name." << categories;
  QTest::newRow("percent not a number")
      << "CategoryGrid" << 1 << 1 << "1.2.3"
      << "Categories, row 1, Percentage of Grade: \"1.2.3\" is not a number." << categories;
  QTest::newRow("erased name") << "CategoryGrid" << 0 << 2 << ""
                               << "Categories, row 2, Category: a category needs a name."
                               << categories;
  // Names are compared regardless of case, so "tests" clashes with Tests in row 1.
  QTest::newRow("name taken")
      << "CategoryGrid" << 0 << 3 << "tests"
      << "Categories, row 3, Category: \"tests\" is already the name of the category in row 1."
      << categories;
  QTest::newRow("letter's number not a number")
      << "LettersToNumbersGrid" << 1 << 2 << "abc"
      << "Letters to Numbers, row 2, Numbers: \"abc\" is not a number." << letters;
  // 1e308 parses as a number but lies outside the range 0 to 1000.
  QTest::newRow("letter's number beyond an average")
      << "LettersToNumbersGrid" << 1 << 1 << "1e308"
      << "Letters to Numbers, row 1, Numbers: 1e308 is outside the range 0 to 1000." << letters;
  // The trailing blank is trimmed and case is ignored, so "a " reads as A.
  QTest::newRow("letters alike") << "LettersToNumbersGrid" << 0 << 2 << "a "
                                 << "Letters to Numbers, row 2, Letters: \"a\" reads as the same "
                                    "letter as \"A\" in row 1; only one of them can count."
                                 << letters;
  QTest::newRow("letter like a number")
      << "LettersToNumbersGrid" << 0 << 2 << "85"
      << "Letters to Numbers, row 2, Letters: no entry can be typed as \"85\": a letter grade "
         "begins with a letter and holds no blank."
      << letters;
  QTest::newRow("threshold taken")
      << "NumbersToLettersGrid" << 0 << 2 << "90"
      << "Numbers to Letters, row 2, Numbers: 90 is already the number in row 1; only one of "
         "them can count."
      << letters;
  QTest::newRow("threshold without letter")
      << "NumbersToLettersGrid" << 1 << 1 << ""
      << "Numbers to Letters, row 1, Letters: a letter is needed." << letters;
}

// OK names the field, shows its page with the cursor in the cell and keeps
// the dialog open; nothing is stored meanwhile.
void OptionsDialogTest::refusedGridValues() {
  QFETCH(QString, grid);
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(int, page);
  // Starting on another page shows that a refused OK brings the grid's page back.
  dialog_->SetCurrentPage(OptionsPage::Description);
  Show();
  auto* cells = Child<StringGrid>(dialog_.get(), grid.toLatin1().constData());
  QVERIFY(cells);
  cells->SetCellText(col, row, typed);
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  // accept runs the checks, and the queued OK dismisses the message.
  dialog_->accept();
  QCOMPARE(MessageBoxHook::LastText(), message);
  QVERIFY(dialog_->isVisible());
  // The dialog stays open and its result remains Rejected.
  QCOMPARE(dialog_->result(), int(QDialog::Rejected));
  QCOMPARE(int(dialog_->CurrentPage()), page);
  // The cursor on the cell to mend: the name, for a row without one.
  QCOMPARE(cells->Col(), message.contains(QStringLiteral("needs a name")) ? 0 : col);
  QCOMPARE(cells->Row(), row);
}

// A number the grade shown cannot take: OK is refused, and so is choosing
// another grade, until it is mended.
void OptionsDialogTest::refusedGradeNumbers() {
  dialog_->SetCurrentPage(OptionsPage::Weights);
  Show();
  auto* points = Child<QLineEdit>(Weights(), "PointsEdit");
  auto* choice = Child<QComboBox>(Weights(), "GradeChoice");
  QCOMPARE(choice->currentText(), QStringLiteral("Quiz 2"));
  points->setText(QStringLiteral("abc"));
  const QString message = QStringLiteral("Grade \"Quiz 2\", Points: \"abc\" is not a number.");
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  // Choosing another grade runs the check for the shown grade; it is refused and the choice goes
  // back to Quiz 2.
  choice->setCurrentIndex(0);
  QCOMPARE(MessageBoxHook::LastText(), message);
  QCOMPARE(choice->currentText(), QStringLiteral("Quiz 2"));
  QCOMPARE(points->text(), QStringLiteral("abc"));
  // Going to another page and back keeps what was typed.
  dialog_->SetCurrentPage(OptionsPage::Letters);
  dialog_->SetCurrentPage(OptionsPage::Weights);
  QCOMPARE(points->text(), QStringLiteral("abc"));
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  // Moving to another page before OK shows that the refusal brings Weights back.
  dialog_->SetCurrentPage(OptionsPage::Description);
  dialog_->accept();
  QCOMPARE(MessageBoxHook::LastText(), message);
  QCOMPARE(dialog_->CurrentPage(), OptionsPage::Weights);
  QVERIFY(dialog_->isVisible());
  points->setText(QStringLiteral("15"));
  // Once the points are mended, the same accept succeeds.
  dialog_->accept();
  QCOMPARE(dialog_->result(), int(QDialog::Accepted));
  QCOMPARE(dialog_->StoreFields().Grades[3].Points, 15.0);
  // Exactly two messages appeared: one for the grade change and one for the first OK.
  QCOMPARE(MessageBoxHook::Shown().size(), 2);
}

void OptionsDialogTest::descriptionAndDisplay() {
  QCOMPARE(Child<QLineEdit>(dialog_.get(), "TeacherEdit")->text(), QStringLiteral("Ms Reyes"));
  Child<QLineEdit>(dialog_.get(), "ClassNameEdit")->setText(QString::fromUtf8("Géographie"));
  Child<QLineEdit>(dialog_.get(), "ClassNumberEdit")->clear();
  // The school is the program's: it comes and goes with the values, not the file.
  QCOMPARE(Child<QLineEdit>(dialog_.get(), "SchoolEdit")->text(), QString());
  Child<QLineEdit>(dialog_.get(), "SchoolEdit")->setText(QStringLiteral("Hillside High"));
  auto* threeD = Child<QCheckBox>(dialog_.get(), "ThreeDTableBox");
  // ThreeDTableBox is the opposite of Tables2D.
  QVERIFY(threeD->isChecked());  // "2D Tables" off
  QVERIFY(Child<QCheckBox>(dialog_.get(), "ShowHintsBox")->isChecked());
  QVERIFY(!Child<QCheckBox>(dialog_.get(), "FlatToolBarBox")->isChecked());
  threeD->setChecked(false);
  Child<QCheckBox>(dialog_.get(), "ShowHintsBox")->setChecked(false);
  Child<QCheckBox>(dialog_.get(), "FlatToolBarBox")->setChecked(true);
  const OptionsValues values = dialog_->StoreFields();
  QCOMPARE(values.Teacher, std::string("Ms Reyes"));
  // The class name is stored as UTF-8 bytes.
  QCOMPARE(values.ClassName, std::string("G\xC3\xA9ographie"));
  // A cleared field is stored as an empty string.
  QCOMPARE(values.ClassNumber, std::string());
  QCOMPARE(values.SchoolName, QStringLiteral("Hillside High"));
  // Unchecking the three-D box stores Tables2D as true.
  QVERIFY(values.Display.Tables2D);
  QVERIFY(!values.Display.ShowHints);
  QVERIFY(values.Display.FlatToolbars);
}

// The Display page offers the character set of the files; the category and
// letter files of the dialog are written and read in the one in force.
void OptionsDialogTest::fileCharacterSet() {
  auto* choice = Child<QComboBox>(dialog_.get(), "FileCharacterSetChoice");
  // The sample has no other character set, so windows-1252 is selected.
  QCOMPARE(choice->currentData().toString(), QStringLiteral("windows-1252"));
  // Each offered character set has one entry.
  QCOMPARE(choice->count(), static_cast<int>(FileCharset::Offered().size()));

  OptionsValues values = SampleOptions();
  values.FileCharacterSet = "CP1251";                              // another spelling of one set
  values.Categories[0].Name = "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82";  // "Тест"
  dialog_->LoadFields(values);
  // The other spelling is matched to the entry of the same set, and it is stored under that
  // entry's name.
  QCOMPARE(choice->currentData().toString(), QStringLiteral("windows-1251"));
  QCOMPARE(dialog_->StoreFields().FileCharacterSet, std::string("windows-1251"));

  const QString path = folder_->filePath(QStringLiteral("cyrillic.gca"));
  FileChooserHook::QueuePath(path);
  Trigger(Categories(), "SaveCategoriesButton");
  const std::string bytes = ReadFileBytes(path.toStdString());
  QVERIFY(bytes.find("\xD2\xE5\xF1\xF2") != std::string::npos);  // one byte a letter
  FileChooserHook::QueuePath(path);
  Trigger(Categories(), "LoadCategoriesButton");
  QCOMPARE(dialog_->StoreFields().Categories[0].Name, values.Categories[0].Name);

  // A change in the combo box is stored directly, without any file being saved.
  choice->setCurrentIndex(choice->findData(QStringLiteral("windows-1250")));
  QCOMPARE(dialog_->StoreFields().FileCharacterSet, std::string("windows-1250"));
}

// A category or letter-table file that would lose a letter asks first, as
// a gradebook's save does: Cancel writes nothing, OK writes "?", "Save in
// UTF-8 instead" keeps the letter.
void OptionsDialogTest::dataFilesAskBeforeLosingLetters_data() {
  QTest::addColumn<bool>("categories");
  QTest::addColumn<MessageButton>("answer");
  // For each file kind there are three answers: Cancel writes no file, OK writes "?" in place of
  // the letter, and Other, the UTF-8 button, keeps it.
  QTest::addColumn<QString>("kept");  // empty: no file
  const QString name = QStringLiteral("\u0106wiczenia");
  for (const bool categories : {true, false}) {
    const char* file = categories ? "categories" : "letters";
    const QString letter = categories ? name : QStringLiteral("\u0104");
    const QString lost = categories ? QStringLiteral("?wiczenia") : QStringLiteral("?");
    QTest::addRow("%s cancelled", file) << categories << MessageButton::Cancel << QString();
    QTest::addRow("%s saved anyway", file) << categories << MessageButton::Ok << lost;
    QTest::addRow("%s in UTF-8", file) << categories << MessageButton::Other << letter;
  }
}

void OptionsDialogTest::dataFilesAskBeforeLosingLetters() {
  QFETCH(bool, categories);
  QFETCH(MessageButton, answer);
  QFETCH(QString, kept);
  const QString path =
      folder_->filePath(categories ? QStringLiteral("losing.gca") : QStringLiteral("losing.gln"));
  QFile::remove(path);
  OptionsValues values = SampleOptions();
  // The sample's first category gets a name that windows-1252 cannot hold.
  if (categories) values.Categories[0].Name = "\u0106wiczenia";
  dialog_->LoadFields(values);
  // For the letter file, the A in row 1 is replaced by a letter outside the character set.
  if (!categories) Letters()->LettersToNumbersGrid()->SetCellText(0, 1, QStringLiteral("\u0104"));
  MessageBoxHook::QueueAnswer(answer);
  FileChooserHook::QueuePath(path);
  if (categories)
    Trigger(Categories(), "SaveCategoriesButton");
  else
    Trigger(Letters(), "SaveLettersButton");
  // The save asked exactly once and used the queued answer.
  QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  const ShownMessage& question = MessageBoxHook::Shown().last();
  QVERIFY2(question.text.startsWith(QStringLiteral("Some text cannot be kept as it is in a file "
                                                   "of the character set windows-1252:")),
           qPrintable(question.text));
  QCOMPARE(question.otherButton, QStringLiteral("Save in UTF-8 instead"));
  QVERIFY(question.text.endsWith(QStringLiteral(
      "Choose OK to save anyway, Save in UTF-8 instead to keep every letter, or Cancel to save "
      "nothing.")));
  if (kept.isEmpty()) {
    QVERIFY(!QFile::exists(path));
    return;
  }
  const std::string bytes = ReadFileBytes(path.toStdString());
  QString reread;
  if (categories) {
    CategoryList list;
    LoadCategoryFile(bytes, list);
    reread = QString::fromStdString(list.Item(0).Name);
  } else {
    LetterTable letters;
    LetterTable numbers;
    LoadLetterTables(bytes, letters, numbers);
    // The sample's other letter is B, so the only other letter read back is the one written in
    // place of A.
    for (int i = 0; i < letters.Count(); ++i)
      if (letters.Text(i) != "B")
        reread = QString::fromStdString(letters.Text(i));  // "A" became it
  }
  QCOMPARE(reread, kept);
}

// A chosen font loses its style; the panel shows the name and size; a font
// chosen and then cancelled with the dialog is gone at the next showing.
void OptionsDialogTest::fontChoice() {
  auto* panel = Child<QLabel>(dialog_.get(), "FontPanel");
  QCOMPARE(panel->text(), QStringLiteral("Liberation Sans 10 Points"));
  // nullopt stands for a cancelled font chooser, so the panel keeps its text.
  FontChooserHook::QueueAnswer(std::nullopt);
  Child<QPushButton>(dialog_.get(), "ChangeFontButton")->click();
  // The chooser was offered the font currently in force.
  QCOMPARE(FontChooserHook::Shown().last().family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(panel->text(), QStringLiteral("Liberation Sans 10 Points"));

  // Bold, italic and underline are chosen here and must all be dropped.
  QFont fancy(QStringLiteral("Liberation Serif"), 11, QFont::Bold, true);
  fancy.setUnderline(true);
  FontChooserHook::QueueAnswer(fancy);
  Child<QPushButton>(dialog_.get(), "ChangeFontButton")->click();
  QCOMPARE(panel->text(), QStringLiteral("Liberation Serif 11 Points"));
  const QFont chosen = dialog_->StoreFields().Display.Font;
  QCOMPARE(chosen.family(), QStringLiteral("Liberation Serif"));
  QCOMPARE(chosen.pointSize(), 11);
  QVERIFY(!chosen.bold());
  QVERIFY(!chosen.italic());
  QVERIFY(!chosen.underline());

  // Loading again forgets the font chosen above.
  dialog_->LoadFields(SampleOptions());
  QCOMPARE(panel->text(), QStringLiteral("Liberation Sans 10 Points"));
}

void OptionsDialogTest::targetCell_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<int>("column");
  QTest::addColumn<QPoint>("cell");  // (column, row)
  // With no target, the cursor stays at (1, 3), where the test put it.
  QTest::newRow("none") << -1 << -1 << QPoint(1, 3);
  // A target's row is its category index plus one, since row 0 is the header.
  QTest::newRow("first category's name") << 0 << 0 << QPoint(0, 1);
  QTest::newRow("third category's drop") << 2 << 2 << QPoint(2, 3);
  // A column of -1 keeps the cursor's column 1 and moves only the row.
  QTest::newRow("row only") << 1 << -1 << QPoint(1, 2);
  // Category 7 does not exist, so the cursor does not move.
  QTest::newRow("beyond the list") << 7 << 2 << QPoint(1, 3);
}

void OptionsDialogTest::targetCell() {
  QFETCH(int, category);
  QFETCH(int, column);
  QFETCH(QPoint, cell);
  StringGrid* grid = Categories()->Grid();
  // Putting the cursor at (1, 3) before loading shows whether loading moved it.
  grid->SetCurrentCellUnchecked(1, 3);
  OptionsValues values = SampleOptions();
  values.Target = {category, column};
  dialog_->LoadFields(values);
  QCOMPARE(QPoint(grid->Col(), grid->Row()), cell);
  // The target only steers where the cursor opens; it is not stored back.
  QCOMPARE(dialog_->StoreFields().Target.Category, -1);
}

// Showing a page moves the focus as its rule says; Help opens the topic of
// the page that is showing.
void OptionsDialogTest::pageRuleAndHelp() {
  struct Case {
    OptionsPage page;
    const char* focus;  // nullptr: the focus is not moved
    const char* help;
  };
  const Case cases[] = {
      {OptionsPage::Categories, "CategoryGrid", "options_categories.html"},
      {OptionsPage::Weights, "GradeChoice", "options_weights.html"},
      {OptionsPage::Letters, "LettersToNumbersGrid", "options_letters.html"},
      {OptionsPage::Description, nullptr, "options_description.html"},
      {OptionsPage::Display, nullptr, "options_display.html"},
  };
  Show();
  for (const Case& c : cases) {
    dialog_->SetCurrentPage(c.page);
    QCOMPARE(dialog_->CurrentPage(), c.page);
    if (c.focus) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      while (focus && focus->objectName() != QLatin1String(c.focus)) focus = focus->parentWidget();
      QVERIFY2(focus, c.focus);
    }
    Child<QPushButton>(dialog_.get(), "HelpButton")->click();
    // Help for each page opens that page's topic file.
    QVERIFY2(LastHelpTarget().startsWith(QLatin1String(c.help)), qPrintable(LastHelpTarget()));
  }
}

// Ctrl+Tab and Ctrl+PageDown forward, Ctrl+Shift+Tab and Ctrl+PageUp back,
// wrapping, from a grid's editor, a combo box, a page's button or Help.
void OptionsDialogTest::ctrlTabTurnsPagesFromAnywhere() {
  struct Case {
    OptionsPage from;
    const char* focus;  // the control the keys are pressed in
    int key;
    Qt::KeyboardModifiers modifiers;
    OptionsPage to;
  };
  const Case cases[] = {
      {OptionsPage::Categories, "CategoryGrid", Qt::Key_Tab, Qt::ControlModifier,
       OptionsPage::Weights},
      {OptionsPage::Weights, "GradeChoice", Qt::Key_PageDown, Qt::ControlModifier,
       OptionsPage::Letters},
      {OptionsPage::Letters, "LettersToNumbersGrid", Qt::Key_Backtab,
       Qt::ControlModifier | Qt::ShiftModifier, OptionsPage::Weights},
      {OptionsPage::Categories, "HelpButton", Qt::Key_PageUp, Qt::ControlModifier,
       OptionsPage::Display},
      {OptionsPage::Display, "OkButton", Qt::Key_Tab, Qt::ControlModifier, OptionsPage::Categories},
  };
  Show();
  for (const Case& c : cases) {
    dialog_->SetCurrentPage(c.from);
    auto* target = Child<QWidget>(dialog_.get(), c.focus);
    QVERIFY2(target, c.focus);
    target->setFocus();
    QWidget* focus = QApplication::focusWidget();  // the grid's editor in a grid
    QVERIFY(focus);
    // The key goes to the widget that actually holds the focus, so it passes through the grid's
    // editor as a real key press would.
    QTest::keyClick(focus, static_cast<Qt::Key>(c.key), c.modifiers);
    QVERIFY2(dialog_->CurrentPage() == c.to, c.focus);
  }
}

// In a dialog's grid Tab moves from cell to cell and leaves after the last
// cell; Shift+Tab leaves before the first.
void OptionsDialogTest::tabLeavesTheGridsAtTheirEnds() {
  struct Case {
    OptionsPage page;
    const char* grid;
    bool back;
  };
  const Case cases[] = {
      {OptionsPage::Categories, "CategoryGrid", false},
      {OptionsPage::Categories, "CategoryGrid", true},
      {OptionsPage::Letters, "LettersToNumbersGrid", false},
      {OptionsPage::Letters, "NumbersToLettersGrid", true},
  };
  Show();
  for (const Case& c : cases) {
    dialog_->SetCurrentPage(c.page);
    auto* grid = Child<StringGrid>(dialog_.get(), c.grid);
    QVERIFY2(grid, c.grid);
    grid->setFocus();
    // Tab runs across each row and then down; Shift+Tab runs the other way.
    const int lastCol = grid->ColCount() - 1;
    const int lastRow = grid->RowCount() - 1;
    // One cell short of the end the key stays in the grid...
    if (c.back)
      grid->SetCurrentCellUnchecked(1, 1);
    else
      grid->SetCurrentCellUnchecked(lastCol - 1, lastRow);
    const auto inGrid = [&] {
      QWidget* focus = QApplication::focusWidget();
      return focus && (focus == grid || grid->isAncestorOf(focus));
    };
    QTest::keyClick(QApplication::focusWidget(), c.back ? Qt::Key_Backtab : Qt::Key_Tab,
                    c.back ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY2(inGrid(), c.grid);
    QCOMPARE(grid->Col(), c.back ? 0 : lastCol);
    QCOMPARE(grid->Row(), c.back ? 1 : lastRow);
    // ...at the end it goes on to the next control, and the cell stays.
    QTest::keyClick(QApplication::focusWidget(), c.back ? Qt::Key_Backtab : Qt::Key_Tab,
                    c.back ? Qt::ShiftModifier : Qt::NoModifier);
    // At the end of the grid, the same key moves the focus out.
    QVERIFY2(!inGrid(), c.grid);
    // Leaving the grid does not move its cursor.
    QCOMPARE(grid->Col(), c.back ? 0 : lastCol);
  }
}

// Every button of the pages' tool bars is a Tab stop with a mnemonic.
void OptionsDialogTest::toolButtonsReachableWithMnemonics() {
  const QList<QToolButton*> buttons = dialog_->findChildren<QToolButton*>();
  QVERIFY(!buttons.isEmpty());
  for (QToolButton* button : buttons) {
    // Only the pages' buttons: not a tab bar's arrows, nor a tool bar's overflow arrow.
    if (!qobject_cast<QToolBar*>(button->parentWidget()) ||
        button->objectName().startsWith(QLatin1String("qt_")))
      continue;
    QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(button->objectName()));
    // An ampersand in the text marks the mnemonic letter.
    QVERIFY2(button->text().contains(QLatin1Char('&')), qPrintable(button->objectName()));
  }
}

// QTEST_MAIN supplies main with a QApplication; the moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
