// File › Print: the dialog keeps its choices, previews the chosen report
// over the window's gradebook, and says so when there is nothing to print.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "book_builder.h"
#include "file_chooser.h"
#include "find_control.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "message_box.h"
#include "preview_window.h"
#include "print_commands.h"
#include "print_dialog.h"
#include "report_output.h"
#include "string_grid.h"
#include "writable_book.h"

namespace {

// Runs `step` on the next modal window once it shows.
void WhenModal(std::function<void(QWidget*)> step) {
  QTimer::singleShot(0, [step] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    step(QApplication::activeModalWidget());
  });
}

// The print commands over a document shown in a grid, as the window has them.
struct PrintSetUp {
  explicit PrintSetUp(const std::vector<Grade>& grades,
                      const std::vector<std::vector<std::string>>& entries) {
    FillBook(WritableBook(document), grades, entries);
    document.ResetTable();
    print.setEnabled(false);
    actions.Print = &print;
  }
  QWidget window;
  GradebookDocument document;
  StringGrid grid{&window};
  GradeGridController controller{document, grid};
  QAction print{QStringLiteral("Print")};
  MainActions actions;
};

}  // namespace

class PrintCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    MessageBoxHook::Reset();
    FileChooserHook::Reset();
  }

  void DialogKeepsItsChoicesAndPreviews() {
    PrintSetUp setUp({G{}, G{}}, {{"80", "90"}, {"70", ""}});
    PrintCommands commands(setUp.document, setUp.controller, setUp.actions, &setUp.window);
    QVERIFY(setUp.print.isEnabled());

    int pages = -1;
    WhenModal([&](QWidget* dialog) {
      auto* printDialog = qobject_cast<PrintDialog*>(dialog);
      QVERIFY(printDialog);
      Find<QRadioButton>(*printDialog, "CriteriaReportButton")->click();
      Find<QCheckBox>(*printDialog, "PreviewBox")->setChecked(true);
      WhenModal([&](QWidget* preview) {
        auto* window = qobject_cast<PreviewWindow*>(preview);
        QVERIFY(window);
        window->FinishLayout();
        pages = window->PageCount();
        window->CloseAction()->trigger();
      });
      Find<QPushButton>(*printDialog, "OkButton")->click();
    });
    setUp.print.trigger();
    QCOMPARE(pages, 1);
    QCOMPARE(commands.Values().Kind, ReportKind::Criteria);
    QVERIFY(commands.Values().Preview);
  }

  void NothingToPrintIsSaid() {
    PrintSetUp setUp({G{}}, {});
    PrintCommands commands(setUp.document, setUp.controller, setUp.actions, &setUp.window);
    PrintDialogValues values;
    values.Kind = ReportKind::Progress;
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    commands.Run(values);
    QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("There is nothing to print."));
  }

  // "Save as PDF" in the printer list writes the report to the file chosen,
  // without a printer.
  void SaveAsPdfWritesTheChosenFile() {
    PrintSetUp setUp({G{}, G{}}, {{"80", "90"}});
    PrintCommands commands(setUp.document, setUp.controller, setUp.actions, &setUp.window);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gradebook.pdf"));
    FileChooserHook::QueuePath(path);
    PrintDialogValues values;
    values.SaveAsPdf = true;
    commands.Run(values);
    QCOMPARE(FileChooserHook::Shown().size(), 1);
    QCOMPARE(FileChooserHook::Shown()[0].title, QStringLiteral("Save as PDF"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
    QVERIFY(MessageBoxHook::Shown().isEmpty());
  }

  // A printer that cannot be used: one box says why and offers "Save as
  // PDF", which writes the file; closing the box writes nothing.
  void UnusablePrinterSaysWhyAndOffersPdf_data() {
    QTest::addColumn<bool>("savePdf");
    QTest::newRow("Save as PDF") << true;
    QTest::newRow("OK") << false;
  }
  void UnusablePrinterSaysWhyAndOffersPdf() {
    QFETCH(bool, savePdf);
    PrintSetUp setUp({G{}}, {{"80"}});
    PrintCommands commands(setUp.document, setUp.controller, setUp.actions, &setUp.window);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("instead.pdf"));
    MessageBoxHook::QueueAnswer(savePdf ? MessageButton::Other : MessageButton::Ok);
    if (savePdf) FileChooserHook::QueuePath(path);
    PrintDialogValues values;
    values.Printer = QStringLiteral("Room 12 laser");  // no such printer
    commands.Run(values);
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    const ShownMessage box = MessageBoxHook::Shown()[0];
    QCOMPARE(box.otherButton, QStringLiteral("Save as PDF"));
    QCOMPARE(box.text, QStringLiteral("The printer could not be used.\n") +
                           PrinterProblem(values.Printer, QPrinterInfo::availablePrinterNames()));
    QCOMPARE(QFile::exists(path), savePdf);
  }
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_test.moc"
