// View › Chart/Statistics: enabled, opening the chart window on the grade or
// student of the grid's current cell, reached by the display options, and
// closed when another gradebook replaces the one it shows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "book_builder.h"
#include "chart_commands.h"
#include "chart_view.h"
#include "chart_window.h"
#include "display_options.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "main_window.h"
#include "window_fixture.h"
#include "writable_book.h"

class ChartCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }

  void init() {
    QVERIFY(window_.Start([](MainWindow& form) {
      FillBook(WritableBook(form.Document()), {G{}, G{.Points = 10}},
               {{"80", "9"}, {"70", "6"}, {"", "10"}});
      form.Document().ResetTable();
      form.Document().RefreshAverages();
    }));
  }

  void cleanup() { window_.Stop(); }

  void enabledInTheMenuAndThePopup() {
    QVERIFY(Form().Actions().ChartStatistics->isEnabled());
    QVERIFY(Form().Actions().PopupChartStatistics->isEnabled());
  }

  void opensOnTheCurrentCell_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("student");
    // The second grade's column, the third student's row.
    QTest::newRow("a grade and a student") << 3 << 4 << "G2" << 3 << "S3";
    QTest::newRow("a name cell") << 1 << 2 << "All Grades" << 2 << "S1";
    QTest::newRow("the blank column and row") << 4 << 5 << "All Grades" << 2 << "All Students";
  }

  void opensOnTheCurrentCell() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(int, points);
    QFETCH(QString, student);
    Form().GridController().MoveCurrentTo(col, row);
    ChartWindow* shown = nullptr;
    OpenChart([&](ChartWindow& window) {
      shown = &window;
      QVERIFY(window.windowState() & Qt::WindowMaximized);
      QCOMPARE(window.Chart().Title(), title);
      QCOMPARE(window.Chart().PointCount(), points);
      QCOMPARE(window.findChild<QComboBox*>("StudentChoice")->currentText(), student);
    });
    QVERIFY(shown != nullptr);
    QCOMPARE(Form().Charts().Window(), shown);
    // A child of the main window, kept for the next opening.
    QCOMPARE(Form().findChild<ChartWindow*>(), shown);
    OpenChart([](ChartWindow&) {});
    QCOMPARE(Form().Charts().Window(), shown);
  }

  // The display options reach the chart window as they reach every other
  // window: the display font at once, the flat tool bar at the next showing.
  void followsTheDisplayOptions() {
    OpenChart([](ChartWindow&) {});
    ChartWindow* window = Form().Charts().Window();
    QVERIFY(window != nullptr);
    const QFont before = QApplication::font();
    ApplyDisplayFont(QFont(QStringLiteral("Serif"), 17));
    QTRY_COMPARE(window->Chart().font().pointSize(), 17);
    for (const bool flat : {true, false}) {
      ApplyFlatToolbars(flat);
      OpenChart([flat](ChartWindow& shown) {
        const auto buttons = shown.findChild<QToolBar*>()->findChildren<QToolButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QToolButton* button : buttons) QCOMPARE(button->autoRaise(), flat);
      });
    }
    ApplyDisplayFont(before);
    QTRY_COMPARE(window->Chart().font().pointSize(), before.pointSize());
  }

  void closedWhenTheGradebookIsReplaced() {
    bool stillOpen = true;
    OpenChart([&](ChartWindow& window) {
      Form().Document().New();
      stillOpen = window.isVisible();
      if (stillOpen) window.accept();
    });
    QVERIFY(!stillOpen);
  }

 private:
  // Runs View › Chart/Statistics, looks at the modal window while it is open,
  // then closes it.
  void OpenChart(const std::function<void(ChartWindow&)>& look) {
    bool looked = false;
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<ChartWindow*>(QApplication::activeModalWidget());
      if (window == nullptr) return;
      looked = true;
      look(*window);
      if (window->isVisible()) window->accept();
    });
    Form().Actions().ChartStatistics->trigger();
    QVERIFY(looked);
  }

  MainWindow& Form() { return window_.Form(); }

  WindowFixture window_;
};

QTEST_MAIN(ChartCommandsTest)
#include "chart_commands_test.moc"
