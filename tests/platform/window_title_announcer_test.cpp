// A changed title of a window or dialog reaches assistive tools; other
// widgets' events and unchanged titles do not.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <vector>

#include "accessibility_reports.h"
#include "window_title_announcer.h"

namespace {

std::vector<QObject*> named;

void Record(QAccessibleEvent* event) {
  if (event->type() == QAccessible::NameChanged) named.push_back(event->object());
}

}  // namespace

class WindowTitleAnnouncerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ListenToAccessibilityReports(Record);
    WindowTitleAnnouncer::Install(qApp);
    WindowTitleAnnouncer::Install(qApp);  // once is enough; twice must not announce twice
  }
  void cleanupTestCase() { ListenToAccessibilityReports(nullptr); }

  void changedTitlesAreAnnounced() {
    QDialog dialog;
    dialog.setWindowTitle("Grade Properties");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* label = new QLabel(&dialog);
    named.clear();

    dialog.setWindowTitle("New Grade Properties");
    dialog.setWindowTitle("New Grade Properties");  // unchanged: Qt sends nothing
    label->setWindowTitle("not a window");
    QCOMPARE(named, std::vector<QObject*>({&dialog}));
  }
};

QTEST_MAIN(WindowTitleAnnouncerTest)
#include "window_title_announcer_test.moc"
