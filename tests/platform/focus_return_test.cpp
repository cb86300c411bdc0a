// A window that opened dialogs is active again when they have closed, with
// the focus on the control that had it, whatever was active in between.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "focus_return.h"

class FocusReturnTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    first_ = new QLineEdit(window_);
    second_ = new QLineEdit(window_);
    layout->addWidget(first_);
    layout->addWidget(second_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    second_->setFocus();
    QTRY_VERIFY(second_->hasFocus());
  }
  void cleanup() { delete window_; }

  // One dialog, or one after another as the check's Find opens the next
  // once the first has closed; the focus comes back to the second field.
  void focusComesBackAfterDialogs_data() {
    QTest::addColumn<int>("dialogs");
    QTest::newRow("one dialog") << 1;
    QTest::newRow("a dialog opened by another's answer") << 2;
  }
  void focusComesBackAfterDialogs() {
    QFETCH(int, dialogs);
    {
      const FocusReturn back(first_);
      for (int i = 0; i < dialogs; ++i) RunDialog();
    }
    QTRY_COMPARE(QApplication::activeWindow(), window_);
    QTRY_COMPARE(QApplication::focusWidget(), second_);
  }

  // Without a FocusReturn of its own, a dialog closing gives its window the
  // focus back once the application watches closing windows; a dialog of a
  // dialog gives it back to that dialog.
  void closingWindowsGiveTheFocusBack() {
    static const bool watching = [] {
      FocusReturn::WatchClosingWindows(*qApp);
      return true;
    }();
    QVERIFY(watching);
    RunDialog();
    QTRY_COMPARE(QApplication::activeWindow(), window_);
    QTRY_COMPARE(QApplication::focusWidget(), second_);

    QDialog outer(window_);
    auto* field = new QLineEdit(&outer);
    outer.show();
    outer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&outer));
    QTRY_COMPARE(QApplication::focusWidget(), field);
    RunDialog(&outer);
    QTRY_COMPARE(QApplication::activeWindow(), &outer);
    QTRY_COMPARE(QApplication::focusWidget(), field);
  }

  // A window that closed meanwhile is not shown again.
  void aClosedWindowStaysClosed() {
    {
      const FocusReturn back(first_);
      window_->hide();
    }
    QVERIFY(!window_->isVisible());
  }

 private:
  void RunDialog(QWidget* parent = nullptr) {
    QDialog dialog(parent ? parent : window_);
    auto* field = new QLineEdit(&dialog);
    (void)field;
    QTimer::singleShot(0, &dialog, [&dialog] {
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      dialog.reject();
    });
    dialog.exec();
  }

  QWidget* window_ = nullptr;
  QLineEdit* first_ = nullptr;
  QLineEdit* second_ = nullptr;
};

QTEST_MAIN(FocusReturnTest)
#include "focus_return_test.moc"
