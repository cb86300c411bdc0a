#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "gradebook_document.h"
#include "main_window.h"
#include "set_password_dialog.h"

// The titles the window manager shows: what the program sets, with nothing
// appended by the platform. Runs on a real X server (Xvfb, the xcb
// platform); elsewhere it is skipped.
class WindowTitlesTest : public QObject {
  Q_OBJECT

  // _NET_WM_NAME of the widget's X window, as xprop reads it.
  static QString XTitle(QWidget& widget) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(widget.winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(5000)) return QStringLiteral("(xprop did not answer)");
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype first = out.indexOf(QLatin1Char('"'));
    const qsizetype last = out.lastIndexOf(QLatin1Char('"'));
    return first < 0 || last <= first ? out : out.mid(first + 1, last - first - 1);
  }

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs an X server and the xcb platform (tests/app/run_under_xvfb.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
      QSKIP("needs xprop (package x11-utils)");
    QStandardPaths::setTestModeEnabled(true);
    MainWindow::PrepareApplication();
  }

  void mainWindowAndDialogsShowExactlyTheirTitles() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(XTitle(window), QStringLiteral("Quillmark - Untitled"));
    window.Document().SetFilePath(QStringLiteral("/tmp/Period.1.gbd"));
    QTRY_COMPARE(XTitle(window), QStringLiteral("Quillmark - Period"));

    SetPasswordDialog dialog(&window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_COMPARE(XTitle(dialog), QStringLiteral("New Password"));
    dialog.reject();
  }
};

QTEST_MAIN(WindowTitlesTest)
#include "window_titles_test.moc"
