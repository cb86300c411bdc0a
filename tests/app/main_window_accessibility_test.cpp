// The main window as assistive tools hear it: the grid is the table "Grades"
// whose headers are the grade and student names in both names modes, changed
// averages and titles are announced, and a refused move says why in the hint
// panel. Reports are heard through the program's own listener, since Qt's
// accessibility is off offscreen.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

#include "accessibility_reports.h"
#include "book_builder.h"
#include "file_chooser.h"
#include "file_commands.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"
#include "window_fixture.h"

namespace {

struct Heard {
  QAccessible::Event type;
  QObject* object;       // a window's title
  QAccessible::Id cell;  // a grid cell
  QString name;
};

std::vector<Heard>* heard = nullptr;

void Record(QAccessibleEvent* event) {
  if (!heard) return;
  QAccessibleInterface* iface = event->accessibleInterface();
  heard->push_back({event->type(), event->object(), iface ? QAccessible::uniqueId(iface) : 0,
                    iface ? iface->text(QAccessible::Name) : QString()});
}

// Students Ann, Bob, Cy; grades Quiz 1 and Quiz 2 of 100 points; Bob has 79
// in Quiz 2.
std::string ClassBytes(bool editNames) {
  Gradebook book;
  NewBook(book, editNames);
  for (int g = 0; g < 2; ++g) book.AppendGrade("Quiz " + std::to_string(g + 1));
  const char* names[] = {"Ann", "Bob", "Cy"};
  for (int s = 0; s < 3; ++s) {
    book.AppendStudent(names[s]);
    book.SetEntry(s, 0, "90");
  }
  book.SetEntry(1, 1, "79");
  return WriteGradebook(book);
}

}  // namespace

class MainWindowAccessibilityTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture window_;
  std::vector<Heard> heard_;

  MainWindow& Form() { return window_.Form(); }

  StringGrid& Grid() { return *Form().Grid(); }
  QAccessibleTableInterface* Table() {
    return QAccessible::queryAccessibleInterface(Form().Grid())->tableInterface();
  }
  QString Hint() { return Form().StatusPanel(2)->text(); }

  void Open(const std::string& bytes) {
    QVERIFY(Form().Files().OpenFile(window_.WriteFile("class.gbd", bytes)));
  }
  // What was announced for `cell` since the last clear: its new names in order.
  QStringList NamesHeardFor(QAccessibleInterface* cell) {
    QStringList names;
    for (const Heard& h : heard_)
      if (h.type == QAccessible::NameChanged && h.cell == QAccessible::uniqueId(cell))
        names << h.name;
    return names;
  }
  void Click(int col, int row) {
    const QRect rect = Grid().CellRect(col, row);
    QVERIFY2(!rect.isEmpty(), "cell not shown");
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }

 private slots:
  void initTestCase() {
    WindowFixture::PrepareRun();
    ListenToAccessibilityReports(Record);
  }

  void init() {
    FileChooserHook::Reset();
    QVERIFY(window_.Start());
    heard_.clear();
    heard = &heard_;
  }

  void cleanup() {
    heard = nullptr;
    window_.Stop();
  }

  void cleanupTestCase() { ListenToAccessibilityReports(nullptr); }

  // Asked the way the desktop bridge asks: the header of column c is the
  // column header of the cell at row 0, that of row r the row header of the
  // cell at column 0.
  void headersAreTheNamesInBothModes_data() {
    QTest::addColumn<bool>("editNames");
    QTest::newRow("Edit Names") << true;
    QTest::newRow("Move Names") << false;
  }

  void headersAreTheNamesInBothModes() {
    QFETCH(bool, editNames);
    Open(ClassBytes(editNames));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Form().Grid());
    QCOMPARE(grid->text(QAccessible::Name), QString("Grades"));
    QAccessibleTableInterface* table = Table();
    auto columnHeader = [table](int col) {
      const QList<QAccessibleInterface*> headers =
          table->cellAt(0, col)->tableCellInterface()->columnHeaderCells();
      return headers.isEmpty() ? QString("(none)") : headers.first()->text(QAccessible::Name);
    };
    auto rowHeader = [table](int row) {
      const QList<QAccessibleInterface*> headers =
          table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells();
      return headers.isEmpty() ? QString("(none)") : headers.first()->text(QAccessible::Name);
    };
    QCOMPARE(columnHeader(3), QString("Quiz 2"));
    QCOMPARE(rowHeader(3), QString("Bob"));
    QCOMPARE(table->columnDescription(2), QString("Quiz 1"));
    QCOMPARE(table->rowDescription(4), QString("Cy"));
    QVERIFY(Grid().SetCurrentCell(3, 3));
    QCOMPARE(Grid().Editor()->accessibleName(), QString("Quiz 2, Bob"));
    QCOMPARE(table->cellAt(3, 3)->text(QAccessible::Name), QString("79"));
    // The "Name" caption is neither focused nor edited.
    QVERIFY(!table->cellAt(1, 1)->state().focusable);
    QVERIFY(!table->cellAt(1, 1)->state().editable);
  }

  // A screen reader that has read an average keeps its text until told.
  void changedAveragesAreAnnounced() {
    Open(ClassBytes(true));
    QAccessibleInterface* bobsAverage = Table()->cellAt(3, 0);
    QAccessibleInterface* classAverage = Table()->cellAt(0, 3);
    QAccessibleInterface* annsAverage = Table()->cellAt(2, 0);
    const QString before = bobsAverage->text(QAccessible::Name);
    heard_.clear();

    // Typing an entry: its student's and its grade's averages.
    QVERIFY(Grid().SetCurrentCell(3, 3));
    QTest::keyClicks(Grid().Editor(), "5");
    QCOMPARE(NamesHeardFor(bobsAverage), QStringList{bobsAverage->text(QAccessible::Name)});
    QVERIFY(bobsAverage->text(QAccessible::Name) != before);
    QCOMPARE(NamesHeardFor(classAverage), QStringList{classAverage->text(QAccessible::Name)});
    QVERIFY(NamesHeardFor(annsAverage).isEmpty());

    // Every average at once: letter averages.
    heard_.clear();
    Form().Actions().ShowLetterAverages->trigger();
    QVERIFY(annsAverage->text(QAccessible::Name).contains('='));
    QCOMPARE(NamesHeardFor(annsAverage), QStringList{annsAverage->text(QAccessible::Name)});
  }

  void refusedMovesSayWhyInTheHintPanel() {
    Open(ClassBytes(true));
    Click(2, 2);
    QCOMPARE(Hint(), QString("Enter a grade value, then press Tab or Enter"));
    struct Refusal {
      QPoint cell;
      const char* why;
    };
    const Refusal refusals[] = {
        {{1, 1}, "The Name caption cannot be selected"},
        {{2, 5}, "This entry's student has no name: name the student first"},
        {{4, 2}, "This entry's grade has no name: name the grade first"},
    };
    for (const Refusal& refusal : refusals) {
      Click(refusal.cell.x(), refusal.cell.y());
      QCOMPARE(QPoint(Grid().Col(), Grid().Row()), QPoint(2, 2));
      QCOMPARE(Hint(), QString(refusal.why));
    }
  }

  void aChangedTitleIsAnnounced() {
    Open(ClassBytes(true));
    auto titleHeard = [this] {
      for (const Heard& h : heard_)
        if (h.type == QAccessible::NameChanged && h.object == &Form()) return true;
      return false;
    };
    QVERIFY(titleHeard());
    heard_.clear();
    FileChooserHook::QueuePath(window_.Path("renamed.gbd"));
    Form().Actions().SaveAs->trigger();
    QCOMPARE(Form().windowTitle(), QString("Quillmark - renamed"));
    QVERIFY(titleHeard());
  }
};

QTEST_MAIN(MainWindowAccessibilityTest)
#include "main_window_accessibility_test.moc"
