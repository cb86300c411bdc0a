// The settings between two runs of the window: read at the first showing,
// written at a normal close, through settings files of the test's own.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "display_look.h"
#include "display_options.h"
#include "file_commands.h"
#include "grade_grid_controller.h"
#include "grade_values.h"
#include "gradebook_document.h"
#include "main_window.h"
#include "message_box.h"
#include "program_settings.h"
#include "settings_store.h"
#include "string_grid.h"
#include "temporary_settings.h"
#include "window_fixture.h"

class KeptSettingsTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture window_;
  std::unique_ptr<TemporarySettings> settings_;

  MainWindow& Form() { return window_.Form(); }
  QString Path(const char* name) { return settings_->Path(QString::fromLatin1(name)); }
  QString StoreFile() { return settings_->StoreFile(); }
  QString IniFile() { return settings_->IniFile(); }
  void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A run of the program: the window shown and activated.
  void Start() { QVERIFY(window_.StartActive()); }
  // A normal close: the settings are written.
  void Exit() {
    QVERIFY(Form().close());
    window_.Stop();
    // The look belongs to the whole program: each run starts from the defaults.
    settings_->ResetLook();
  }
  QStringList ReopenItems() {
    QStringList items;
    for (QAction* item : Form().Menus().ReopenMenu->actions()) items << item->text();
    return items;
  }

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }

  void init() {
    MessageBoxHook::Reset();
    settings_ = std::make_unique<TemporarySettings>();
  }

  void cleanup() {
    window_.Stop();
    settings_.reset();
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  void firstRunStartsFromTheDefaults() {
    Start();
    QVERIFY(!Form().isMaximized());
    QVERIFY(!Form().Menus().ReopenMenu->menuAction()->isVisible());
    QVERIFY(DisplayLook::ShowHints());
    auto* button = qobject_cast<QToolButton*>(
        Form().Menus().MainToolBar->widgetForAction(Form().Actions().New));
    QVERIFY(!button->autoRaise());
    QVERIFY(!Form().Grid()->Flat());
    QVERIFY(Form().Actions().ShowAverages->isChecked());
    QVERIFY(!Form().Actions().ShowLetterAverages->isChecked());
    QVERIFY(!Form().Document().Book().ShowLetters);
    const std::unique_ptr<Grade> grade = Form().Document().Book().NewGrade();
    QCOMPARE(grade->Points, 100.0);
    QCOMPARE(grade->Weight, 1.0);
    QVERIFY(Form().Document().Book().Settings.OmitZeros);
  }

  // An administrator's INI beside the program: a maximized window and three
  // recent files, two of them still there. It is read while the user has no
  // settings yet, and never written.
  void startupIniUntilTheFirstClose() {
    const QString first = Path("Period 1.gbd"), third = Path("Period 3.gbd");
    Write(first, "x");
    Write(third, "x");
    const QByteArray ini =
        "[Start Up]\nWindow State=2\n\n[File History]\nFile Path 1=" + first.toUtf8() +
        "\nFile Path 2=" + Path("gone.gbd").toUtf8() + "\nFile Path 3=" + third.toUtf8() + "\n";
    Write(IniFile(), ini);
    Start();
    QTRY_VERIFY(Form().isMaximized());
    QCOMPARE(ReopenItems(), QStringList({first, third}));
    Exit();

    QFile iniFile(IniFile());
    QVERIFY(iniFile.open(QIODevice::ReadOnly));
    QCOMPARE(iniFile.readAll(), ini);
    const SettingsStore store(StoreFile());
    QCOMPARE(store.ReadInteger(SettingKeys::WindowState, -1), kWindowMaximized);
    QCOMPARE(store.ReadFileHistory(), QStringList({first, third}));

    // From now on the user's settings count, not the INI.
    Write(IniFile(), "[Start Up]\nWindow State=0\n\n[File History]\nFile Path 1=" +
                         Path("Period 1.gbd").toUtf8() + "\n");
    Start();
    QTRY_VERIFY(Form().isMaximized());
    QCOMPARE(ReopenItems(), QStringList({first, third}));
  }

  // What the teacher left at exit is where the next run starts.
  void theNextRunStartsWhereThisOneEnded() {
    Start();
    AllGradesValues defaults;
    defaults.DefaultPoints = 1234;
    defaults.DefaultWeight = 0.5;
    defaults.OmitZeros = false;
    Form().Document().ApplyAllGrades(defaults);
    Form().Actions().ShowStatusBar->trigger();
    Form().Actions().ShowAverages->trigger();
    Form().Actions().ShowLetterAverages->trigger();
    ApplyFlatToolbars(true);
    ApplyTableLook(true);
    ApplyHints(false);
    ApplyDisplayFont(QFont(QStringLiteral("Liberation Serif"), 11));
    SetKeyboardScheme(KeyboardScheme::DesktopStandard);
    const QRect place(QPoint(40, 30), Form().size() - QSize(60, 40));
    Form().setGeometry(place);
    Exit();

    Start();
    const Gradebook& book = Form().Document().Book();
    QCOMPARE(Form().geometry(), place);
    QCOMPARE(CurrentDisplayValues().Keyboard, KeyboardScheme::DesktopStandard);
    QCOMPARE(Form().Actions().Save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(book.Settings.DefaultPoints, 1230.0);  // kept with three digits
    QCOMPARE(book.Settings.DefaultWeight, 0.5);
    QVERIFY(!book.Settings.OmitZeros);
    QVERIFY(Form().statusBar()->isHidden());
    QVERIFY(!Form().Actions().ShowStatusBar->isChecked());
    QVERIFY(!Form().Menus().MainToolBar->isHidden());
    QVERIFY(!Form().Actions().ShowAverages->isChecked());
    QCOMPARE(Form().Grid()->ColWidth(0), 0);
    QVERIFY(book.ShowLetters);
    QVERIFY(Form().Actions().ShowLetterAverages->isChecked());
    QVERIFY(DisplayLook::FlatToolbars() && DisplayLook::FlatTables() && !DisplayLook::ShowHints());
    QVERIFY(Form().Grid()->Flat());
    QCOMPARE(DisplayFont().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(DisplayFont().pointSize(), 11);
    QTRY_COMPARE(Form().font().family(), QStringLiteral("Liberation Serif"));
  }

  // A place on a screen that is gone (a second monitor unplugged) is not
  // taken: the window opens where a first run opens it.
  void aPlaceOffEveryScreenIsNotTaken() {
    Start();
    const QRect first = Form().geometry();
    Exit();
    SettingsStore store(StoreFile());
    store.WriteInteger(SettingKeys::WindowLeft, 20000);
    store.WriteInteger(SettingKeys::WindowTop, 20000);
    store.Sync();
    Start();
    QCOMPARE(Form().geometry(), first);
  }

  // A font no longer installed, and the old default name, give the desktop's
  // font at the stored size.
  void aMissingFontFallsBackToTheDesktops() {
    Write(StoreFile(), "[Display Font]\nName=MS Sans Serif\nSize=11\n");
    Start();
    QCOMPARE(DisplayFont().family(),
             QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QCOMPARE(DisplayFont().pointSize(), 11);
  }

  void reopenOpensARecentFile() {
    const QString path = Path("class.gbd");
    Start();
    QVERIFY(Form().Files().SaveToFile(path));
    Form().Files().OnNew();
    QCOMPARE(ReopenItems(), QStringList({path}));
    Exit();

    Start();
    QCOMPARE(ReopenItems(), QStringList({path}));
    Form().Menus().ReopenMenu->actions().first()->trigger();
    QCOMPARE(Form().Document().FilePath(), path);
    // The open gradebook is not offered again.
    QVERIFY(ReopenItems().isEmpty());
  }
};

QTEST_MAIN(KeptSettingsTest)
#include "kept_settings_test.moc"
