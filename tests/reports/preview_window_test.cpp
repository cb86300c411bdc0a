/*
 * Tests the print preview window against a small generated report. CountingReport builds a Report
 * whose detail band prints one numbered label per record, restarts its count before each layout
 * pass and reports progress as a percent. Each test opens a window over such a report and a
 * ReportPrinter, then triggers toolbar actions and checks page counts, status text, accessibility
 * roles and the files written. init clears the message box, file chooser and print setup hooks, so
 * queued answers and paths never carry over from one test to the next.
 */
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "file_chooser.h"
#include "message_box.h"
#include "preview_window.h"
#include "report.h"
#include "report_printer.h"

namespace {

// A report of `count` numbered lines, 25 a page, telling its progress.
struct CountingReport {
  // The tests count on these margins and the 10 high detail band giving 25 lines per portrait
  // Letter page and 18 per landscape page.
  explicit CountingReport(int records) : count(records) {
    report.Page().Paper = QPageSize::Letter;
    report.Page().TopMm = report.Page().BottomMm = 14.7;
    report.Detail().SetHeight(10);
    label = report.Detail().Add<ReportLabel>(QRectF(0, 1, 60, 0));
    report.OnBeforePrint = [this] { next = 0; };
    // Returns false once `count` lines are made, which ends the report; otherwise sets the label's
    // text first, so the band prints that record.
    report.NextRecord = [this] {
      if (next >= count) return false;
      label->SetText(QStringLiteral("Line %1").arg(++next));
      return true;
    };
    // Integer percent: with 2500 records, after 625 lines it gives 625 * 100 / 2500 = 25. A zero
    // count reports 100 rather than dividing by zero.
    report.ProgressPercent = [this] { return count ? next * 100 / count : 100; };
  }
  Report report;
  // Points at the label that the detail band holds; kept so NextRecord can change its text.
  ReportLabel* label;
  int count;
  int next = 0;
};

// Reads only the first four bytes. An unopenable or missing file gives an empty array, so a
// comparison with "%PDF" fails instead of throwing.
QByteArray FileHead(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
}

}  // namespace

class PreviewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // Letter paper
  }

  // Queued answers and paths left by an earlier test would otherwise be consumed by this one.
  void init() {
    MessageBoxHook::Reset();
    FileChooserHook::Reset();
    PrintSetupHook::Reset();
  }

  void ToolBarHasTheButtonsWithTheirHints() {
    CountingReport lines(3);
    ReportPrinter printer;
    PreviewWindow window(lines.report, printer, QStringLiteral("Lines"));
    QStringList texts;
    QStringList hints;
    auto* bar = window.findChild<QToolBar*>();
    // Separators are recorded as "|" in the texts only, so the texts check the groups while the
    // hints list has no separators.
    for (QAction* action : bar->actions()) {
      if (action->isSeparator()) {
        texts << QStringLiteral("|");
        continue;
      }
      texts << action->text();
      hints << action->toolTip();
      // Every button is a Tab stop, its mnemonic shown.
      QWidget* button = bar->widgetForAction(action);
      QVERIFY(button->focusPolicy() & Qt::TabFocus);
      QCOMPARE(qobject_cast<QToolButton*>(button)->text(), action->text());
    }
    QCOMPARE(texts, (QStringList{"&Fit", "&100 %", "&Width", "|", "F&irst", "Pre&v", "&Next",
                                 "&Last", "|", "&Setup", "&Print", "Save &as PDF", "|", "&Close"}));
    QCOMPARE(hints, (QStringList{"Zoom to Fit", "Zoom to 100%", "Zoom to Width", "First Page",
                                 "Previous Page", "Next Page", "Last Page", "Printer Setup",
                                 "Print", "Save as PDF", "Close"}));
    // The window opens maximized with the Width zoom chosen.
    QVERIFY(window.WidthAction()->isChecked());
    QVERIFY(window.windowState() & Qt::WindowMaximized);
  }

  // The zooms are one choice of three: tools read radio buttons, the chosen
  // one checked; the other buttons stay buttons.
  void ZoomsAreReadAsOneChoice() {
    CountingReport lines(3);
    ReportPrinter printer;
    PreviewWindow window(lines.report, printer, QStringLiteral("Lines"));
    auto* bar = window.findChild<QToolBar*>();
    auto read = [bar](QAction* action) {
      return QAccessible::queryAccessibleInterface(bar->widgetForAction(action));
    };
    const QList<QAction*> zooms = {window.FitAction(), window.FullSizeAction(),
                                   window.WidthAction()};
    // Each zoom is chosen in turn, and every pass checks all three, so exactly one reads as
    // checked.
    for (QAction* chosen : zooms) {
      chosen->trigger();
      for (QAction* zoom : zooms) {
        QAccessibleInterface* button = read(zoom);
        QCOMPARE(button->role(), QAccessible::RadioButton);
        QCOMPARE(bool(button->state().checked), zoom == chosen);
      }
    }
    QCOMPARE(read(window.FitAction())->text(QAccessible::Name), QString("Fit"));
    QCOMPARE(read(window.FullSizeAction())->text(QAccessible::Name), QString("100 %"));
    QCOMPARE(read(window.PrintAction())->role(), QAccessible::Button);
    // The loop ended on Width, so Fit is unchecked here; toggling it through the accessibility
    // interface must check it the way a click does.
    read(window.FitAction())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(window.FitAction()->isChecked());
  }

  // The first page shows before the rest is laid out; the progress bar shows
  // while pages are laid out and the count grows to the whole report.
  void FirstPageShowsAtOnceTheRestFollows() {
    CountingReport lines(2500);
    ReportPrinter printer;
    PreviewWindow window(lines.report, printer, QStringLiteral("Lines"));
    // Before the event loop runs, only the first page exists. 2500 lines at 25 a page make 100
    // pages once layout finishes.
    QCOMPARE(window.PageCount(), 1);
    QVERIFY(!window.IsLaidOut());
    QVERIFY(window.ProgressBar()->isVisibleTo(&window));
    QCOMPARE(window.StatusText(), QStringLiteral("Page 1 of 1"));
    // QTRY_VERIFY spins the event loop until the background layout completes.
    QTRY_VERIFY(window.IsLaidOut());
    QCOMPARE(window.PageCount(), 100);
    QCOMPARE(window.StatusText(), QStringLiteral("Page 1 of 100"));
    QVERIFY(!window.ProgressBar()->isVisibleTo(&window));
  }

  void MovesBetweenPages() {
    CountingReport lines(60);  // three pages
    ReportPrinter printer;
    PreviewWindow window(lines.report, printer, QStringLiteral("Lines"));
    QVERIFY(!window.FirstAction()->isEnabled());
    QVERIFY(!window.PreviousAction()->isEnabled());
    // CurrentPage counts from 0, so 1 is the second page, shown as "Page 2 of 3".
    window.NextAction()->trigger();  // lays out what it needs
    QCOMPARE(window.CurrentPage(), 1);
    QTRY_VERIFY(window.IsLaidOut());
    QCOMPARE(window.StatusText(), QStringLiteral("Page 2 of 3"));
    // The page, a Tab stop, tells tools which page of which report it shows.
    QWidget* page = window.findChild<QWidget*>(QStringLiteral("PageView"));
    QVERIFY(page->focusPolicy() & Qt::TabFocus);
    QCOMPARE(page->accessibleDescription(), QStringLiteral("Page 2 of 3, Lines"));
    window.LastAction()->trigger();
    QCOMPARE(window.StatusText(), QStringLiteral("Page 3 of 3"));
    QVERIFY(!window.NextAction()->isEnabled());
    QVERIFY(!window.LastAction()->isEnabled());
    window.PreviousAction()->trigger();
    QCOMPARE(window.CurrentPage(), 1);
    window.FirstAction()->trigger();
    QCOMPARE(window.CurrentPage(), 0);
    // Choosing Fit clears Width, because the zooms are one exclusive choice.
    window.FitAction()->trigger();
    QCOMPARE(window.CurrentZoom(), PreviewWindow::Zoom::Fit);
    QVERIFY(!window.WidthAction()->isChecked());
  }

  void SaysSoWhenThereIsNothingToPrint() {
    // No records: layout finishes at once with no pages, and printing, saving and paging are all
    // disabled.
    CountingReport lines(0);
    ReportPrinter printer;
    PreviewWindow window(lines.report, printer, QStringLiteral("Lines"));
    QVERIFY(window.IsLaidOut());
    QCOMPARE(window.StatusText(), QStringLiteral("Page 0 of 0"));
    QVERIFY(!window.PrintAction()->isEnabled());
    QVERIFY(!window.SavePdfAction()->isEnabled());
    QVERIFY(!window.NextAction()->isEnabled());
  }

  void SavesThePagesAsPdf() {
    CountingReport lines(30);
    ReportPrinter printer;
    PreviewWindow window(lines.report, printer, QStringLiteral("Lines"));
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.pdf"));
    FileChooserHook::QueuePath(path);
    window.SavePdfAction()->trigger();
    QCOMPARE(FileChooserHook::Shown().size(), 1);
    QVERIFY(FileChooserHook::Shown().front().save);
    QCOMPARE(FileHead(path), QByteArray("%PDF"));
    // A place that cannot be written is reported.
    FileChooserHook::QueuePath(dir.filePath(QStringLiteral("missing/lines.pdf")));
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    window.SavePdfAction()->trigger();
    QVERIFY(MessageBoxHook::LastText().startsWith(QStringLiteral("The PDF file could not")));
  }

  // The set-up's paper and orientation serve the next layout; printing goes
  // to the printer the set-up chose.
  void SetupIsKeptAndPrintingUsesIt() {
    CountingReport lines(60);
    ReportPrinter printer;
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    // The hook answers the setup dialog: PDF output to `path`, landscape, accepted.
    PrintSetupHook::Set([&](QPrinter& chosen) {
      chosen.setOutputFormat(QPrinter::PdfFormat);
      chosen.setOutputFileName(path);
      chosen.setPageOrientation(QPageLayout::Landscape);
      return true;
    });
    PreviewWindow window(lines.report, printer, QStringLiteral("Lines"));
    QTRY_VERIFY(window.IsLaidOut());
    QCOMPARE(window.PageCount(), 3);
    window.SetupAction()->trigger();
    QVERIFY(printer.HasSetup());
    QCOMPARE(lines.report.Page().Orientation, QPageLayout::Landscape);
    QTRY_VERIFY(window.IsLaidOut());
    // 60 lines at 18 per landscape page need 4 pages (3 * 18 = 54 falls short).
    QCOMPARE(window.PageCount(), 4);  // 18 lines a landscape page
    window.PrintAction()->trigger();
    QCOMPARE(FileHead(path), QByteArray("%PDF"));
    // Cancelling a later set-up keeps the earlier choice.
    PrintSetupHook::Set([](QPrinter& chosen) {
      chosen.setPageOrientation(QPageLayout::Portrait);
      return false;
    });
    window.SetupAction()->trigger();
    QCOMPARE(lines.report.Page().Orientation, QPageLayout::Landscape);
  }
};

QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
