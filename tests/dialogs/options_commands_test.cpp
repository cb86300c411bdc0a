// The options commands in the main window: each item opens its page, Cancel
// changes nothing, OK reaches the gradebook, the window and the settings, and
// the gradebook check can open the dialog on a category's cell.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "book_builder.h"
#include "categories_page.h"
#include "display_look.h"
#include "display_options.h"
#include "file_commands.h"
#include "file_io.h"
#include "find_control.h"
#include "font_chooser.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_window.h"
#include "message_box.h"
#include "modal_driver.h"
#include "options_commands.h"
#include "options_dialog.h"
#include "program_settings.h"
#include "settings_store.h"
#include "string_grid.h"
#include "temporary_settings.h"
#include "window_fixture.h"

namespace {

// Two students and two grades of 100 points; S1 has 80 and 40, S2 has 60.
std::string ClassBytes() {
  Gradebook book;
  NewBook(book, true);
  for (int g = 0; g < 2; ++g) book.AppendGrade("G" + std::to_string(g + 1));
  for (int s = 0; s < 2; ++s) book.AppendStudent("S" + std::to_string(s + 1));
  book.SetEntry(0, 0, "80");
  book.SetEntry(0, 1, "40");
  book.SetEntry(1, 0, "60");
  Category tests;
  tests.Name = "Tests";
  tests.Percent = 60;
  Category homework;
  homework.Name = "Homework";
  homework.Percent = 40;
  book.Categories.Add(tests);
  book.Categories.Add(homework);
  return WriteGradebook(book);
}

}  // namespace

class OptionsCommandsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TemporarySettings> settings_;
  WindowFixture window_;

  MainWindow& Form() { return window_.Form(); }
  const Gradebook& Book() { return Form().Document().Book(); }
  OptionsDialog& Dialog() { return *Form().Options().Dialog(); }
  QString SettingsFile() { return settings_->StoreFile(); }

  void Open() {
    QVERIFY(Form().Files().OpenFile(window_.WriteFile(QStringLiteral("class.gbd"), ClassBytes())));
  }
  // Runs `script` in the dialog once `open` has shown it; the script closes it.
  void RunDialog(const std::function<void()>& open, const std::function<void()>& script) {
    ModalDriver driver(Dialog(), script);
    open();
    QVERIFY(!driver.TimedOut());
  }
  void Press(const char* button) { Find<QPushButton>(Dialog(), button)->click(); }

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }

  void init() {
    FontChooserHook::Reset();
    settings_ = std::make_unique<TemporarySettings>();
    QVERIFY(window_.Start());
  }

  void cleanup() {
    window_.Stop();
    // The look and the font belong to the whole program: the next test starts afresh.
    settings_.reset();
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  void eachItemOpensItsPage_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("page");
    QTest::newRow("categories") << 0 << static_cast<int>(OptionsPage::Categories);
    QTest::newRow("weights") << 1 << static_cast<int>(OptionsPage::Weights);
    QTest::newRow("letters") << 2 << static_cast<int>(OptionsPage::Letters);
    QTest::newRow("description") << 3 << static_cast<int>(OptionsPage::Description);
    QTest::newRow("display") << 4 << static_cast<int>(OptionsPage::Display);
  }

  // Cancel leaves the gradebook as it was, whatever the pages hold.
  void eachItemOpensItsPage() {
    QFETCH(int, item);
    QFETCH(int, page);
    Open();
    QAction* action = Form().Menus().OptionsMenu->actions().at(item);
    QVERIFY(action->isEnabled());
    OptionsPage shown = OptionsPage::Categories;
    MessageBoxHook::QueueAnswer(MessageButton::Ok);  // "Discard existing categories"
    RunDialog([&] { action->trigger(); },
              [&] {
                shown = Dialog().CurrentPage();
                Find<QLineEdit>(Dialog(), "TeacherEdit")->setText(QStringLiteral("Someone"));
                Find<QLineEdit>(Dialog(), "SchoolEdit")->setText(QStringLiteral("Somewhere"));
                Find<CategoriesPage>(Dialog(), "CategoriesPage")->OnNew();
                Press("CancelButton");
              });
    QCOMPARE(static_cast<int>(shown), page);
    QVERIFY(!Form().Document().IsModified());
    QCOMPARE(Book().Teacher, std::string());
    QCOMPARE(Form().Document().SchoolName(), QString());
    QCOMPARE(Book().Categories.Count(), 2);
  }

  void keysAndToolButtonsOpenTheDialog() {
    OptionsPage shown = OptionsPage::Display;
    RunDialog([&] { QTest::keyClick(Form().Grid(), Qt::Key_5, Qt::ControlModifier); },
              [&] {
                shown = Dialog().CurrentPage();
                Press("CancelButton");
              });
    QCOMPARE(shown, OptionsPage::Categories);
    QToolBar* bar = Form().Menus().MainToolBar;
    for (QAction* action : {Form().Actions().OptionsCategories, Form().Actions().OptionsWeights,
                            Form().Actions().OptionsLetters, Form().Actions().OptionsDescription})
      QVERIFY2(bar->actions().contains(action), qPrintable(action->text()));
  }

  // OK: the values reach the gradebook in one step, the gradebook is
  // modified, the letter averages' check follows, a curve switched on the
  // current grade stops its editing, and the settings are written at once.
  void okAppliesEverything() {
    Open();
    QVERIFY(Form().Grid()->SetCurrentCell(3, 2));  // G2
    RunDialog([&] { Form().Actions().OptionsWeights->trigger(); },
              [&] {
                Find<QCheckBox>(Dialog(), "CurveBox")->setChecked(true);
                Dialog().findChild<QAction*>(QStringLiteral("ShowLettersButton"))->trigger();
                Find<QLineEdit>(Dialog(), "TeacherEdit")->setText(QStringLiteral("Ms Reyes"));
                Find<QLineEdit>(Dialog(), "SchoolEdit")->setText(QStringLiteral("Hillside High"));
                Press("OkButton");
              });
    QVERIFY(Form().Document().IsModified());
    QVERIFY(Book().GradeAt(1)->Curve);
    QVERIFY(!Book().GradeAt(0)->Curve);
    QVERIFY(!Form().Grid()->HasOption(GridOption::Editing));
    QVERIFY(Book().ShowLetters);
    QVERIFY(Form().Actions().ShowLetterAverages->isChecked());
    QCOMPARE(Book().Teacher, std::string("Ms Reyes"));
    QVERIFY(QString::fromStdString(Book().StudentAverageText(0)).contains(QLatin1Char('=')));
    const SettingsStore store(SettingsFile());
    QVERIFY(store.ReadBool(SettingKeys::ShowLetters, false));
    // The school is a setting of the program, kept at once.
    QCOMPARE(Form().Document().SchoolName(), QStringLiteral("Hillside High"));
    QCOMPARE(store.ReadString(SettingKeys::SchoolName, QString()), QStringLiteral("Hillside High"));
  }

  // The gradebook check's jumps: a cell of the first category is a target
  // too; -1 leaves the row or the column where it was.
  void opensOnACategoryCell() {
    Open();
    struct Case {
      int category, column;
      QPoint cell;  // column, row of the category grid
    };
    const Case cases[] = {{1, 2, {2, 2}}, {0, 1, {1, 1}}, {-1, 0, {0, 1}}, {1, -1, {0, 2}}};
    for (const Case& c : cases) {
      QPoint cell;
      OptionsPage shown = OptionsPage::Display;
      RunDialog([&] { Form().Options().OnCategoryCell(c.category, c.column); },
                [&] {
                  shown = Dialog().CurrentPage();
                  const StringGrid* grid = Find<CategoriesPage>(Dialog(), "CategoriesPage")->Grid();
                  cell = QPoint(grid->Col(), grid->Row());
                  Press("CancelButton");
                });
      QCOMPARE(shown, OptionsPage::Categories);
      QCOMPARE(cell, c.cell);
    }
  }

  void displayOptionsTakeEffect() {
    QToolButton* button = qobject_cast<QToolButton*>(
        Form().Menus().MainToolBar->widgetForAction(Form().Actions().New));
    QVERIFY(!button->autoRaise());
    QVERIFY(!Form().Grid()->Flat());
    const int barHeight = Form().statusBar()->height();
    const QFont larger(QStringLiteral("Liberation Serif"), 12);
    FontChooserHook::QueueAnswer(larger);
    RunDialog([&] { Form().Actions().OptionsDisplay->trigger(); },
              [&] {
                Find<QCheckBox>(Dialog(), "FlatToolBarBox")->setChecked(true);
                Find<QCheckBox>(Dialog(), "ThreeDTableBox")->setChecked(false);
                Find<QCheckBox>(Dialog(), "ShowHintsBox")->setChecked(false);
                Press("ChangeFontButton");
                Press("OkButton");
              });
    QVERIFY(button->autoRaise());
    QVERIFY(Form().Grid()->Flat());
    QVERIFY(!DisplayLook::ShowHints());
    QTRY_COMPARE(Form().font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(Form().font().pointSize(), 12);
    QTRY_VERIFY(Form().statusBar()->height() > barHeight);
    const QFontMetrics metrics(Form().font());
    QVERIFY(Form().StatusPanel(1)->width() >= metrics.horizontalAdvance(" Move Names "));
    const SettingsStore store(SettingsFile());
    QCOMPARE(store.ReadString(SettingKeys::FontName, QString()),
             QStringLiteral("Liberation Serif"));
    QVERIFY(store.ReadBool(SettingKeys::FlatToolbars, false));
  }

  // The character set chosen holds for the files from then on, and is kept.
  void characterSetChosen() {
    RunDialog([&] { Form().Actions().OptionsDisplay->trigger(); },
              [&] {
                auto* choice = Find<QComboBox>(Dialog(), "FileCharacterSetChoice");
                choice->setCurrentIndex(choice->findData(QStringLiteral("windows-1250")));
                Press("OkButton");
              });
    QCOMPARE(Form().Document().Charset().Name(), std::string("windows-1250"));
    const SettingsStore store(SettingsFile());
    QCOMPARE(store.ReadString(SettingKeys::FileCharacterSet, QString()),
             QStringLiteral("windows-1250"));
    // Cancel keeps it.
    RunDialog([&] { Form().Actions().OptionsDisplay->trigger(); },
              [&] {
                auto* choice = Find<QComboBox>(Dialog(), "FileCharacterSetChoice");
                choice->setCurrentIndex(0);
                Press("CancelButton");
              });
    QCOMPARE(Form().Document().Charset().Name(), std::string("windows-1250"));
  }

  // A font chosen with "Change" does not outlive a Cancel: the next showing
  // offers the applied font again.
  void aCancelledFontIsForgotten() {
    QString applied;
    FontChooserHook::QueueAnswer(QFont(QStringLiteral("Liberation Mono"), 9));
    RunDialog([&] { Form().Actions().OptionsDisplay->trigger(); },
              [&] {
                applied = Find<QLabel>(Dialog(), "FontPanel")->text();
                Press("ChangeFontButton");
                Press("CancelButton");
              });
    QString shown;
    RunDialog([&] { Form().Actions().OptionsDisplay->trigger(); },
              [&] {
                shown = Find<QLabel>(Dialog(), "FontPanel")->text();
                Press("CancelButton");
              });
    QVERIFY(!applied.isEmpty());
    QCOMPARE(shown, applied);
    QVERIFY(DisplayFont().family() != QStringLiteral("Liberation Mono"));
  }
};

QTEST_MAIN(OptionsCommandsTest)
#include "options_commands_test.moc"
