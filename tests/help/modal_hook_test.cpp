/*
 * Tests the program's wrappers around message boxes, file dialogs and the font dialog.
 * MessageBoxHook and FileChooserHook can be given queued answers or paths; each call then takes
 * the next one and records what would have been shown, without opening a window. With nothing
 * queued, the real dialog opens, and WhenModalShown answers it from inside its exec loop. init
 * resets both hooks before every test so queued items and records do not carry over. The tests
 * also cover the fixed wording of delete questions and the conversion of pipe-separated filter
 * pairs into dialog filters.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "file_chooser.h"
#include "font_chooser.h"
#include "message_box.h"
#include "modal_test_support.h"

// These declarations let the enums be used as columns of data-driven tests.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageButton)

class ModalHookTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void queuedAnswersAreGivenInOrderAndRecorded();
  void realBoxReturnsTheButtonPressed_data();
  void realBoxReturnsTheButtonPressed();
  void realBoxShowsTextAsPlainText();
  void theFontDialogOffersEightToTwentyFourPoints();
  void deleteQuestionsHaveOneForm_data();
  void deleteQuestionsHaveOneForm();
  void filtersFromPairs_data();
  void filtersFromPairs();
  void queuedPathsAreGivenInOrderAndRecorded();
  void saveDialogAddsTheDefaultSuffix();
  void openDialogCancelledGivesNoPath();
};

// DeletedItem is declared for the same reason, for the delete-question rows.
Q_DECLARE_METATYPE(DeletedItem)

// Large sizes for a teacher who reads a large print; the current size chosen.
void ModalHookTest::theFontDialogOffersEightToTwentyFourPoints() {
  QStringList sizes;
  QString current;
  // A zero-delay timer fires once the dialog's event loop runs, so the test can read the combo box
  // and reject the dialog from inside the modal call.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("FontSizeChoice"));
    for (int i = 0; i < choice->count(); ++i) sizes << choice->itemText(i);
    current = choice->currentText();
    dialog->reject();
  });
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(20);
  // The dialog was rejected, so the call reports no choice.
  QVERIFY(!ChooseDisplayFont(nullptr, font));
  QStringList expected;
  // Every whole size from 8 to 24 is expected in order (17 entries), with the passed 20
  // preselected.
  for (int points = 8; points <= 24; ++points) expected << QString::number(points);
  QCOMPARE(sizes, expected);
  QCOMPARE(current, QStringLiteral("20"));
}

void ModalHookTest::deleteQuestionsHaveOneForm_data() {
  QTest::addColumn<DeletedItem>("item");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("question");
  QTest::newRow("grade") << DeletedItem::Grade << "Quiz 3"
                         << "Delete Grade \"Quiz 3\"?";
  QTest::newRow("student") << DeletedItem::Student << "Quinn Taylor"
                           << "Delete Student \"Quinn Taylor\"?";
  QTest::newRow("category") << DeletedItem::Category << "Tests"
                            << "Delete Category \"Tests\"?";
  // A name is put in as it is: "%1" in it is not filled again.
  QTest::newRow("a name with a placeholder") << DeletedItem::Grade << "50% %1"
                                             << "Delete Grade \"50% %1\"?";
  // An empty name still gets the quotes.
  QTest::newRow("no name") << DeletedItem::Student << ""
                           << "Delete Student \"\"?";
}

void ModalHookTest::deleteQuestionsHaveOneForm() {
  QFETCH(DeletedItem, item);
  QFETCH(QString, name);
  QFETCH(QString, question);
  QCOMPARE(DeleteQuestion(item, name), question);
}

// This runs before each test, so a test never sees answers, paths or records left by another.
void ModalHookTest::init() {
  MessageBoxHook::Reset();
  FileChooserHook::Reset();
}

void ModalHookTest::queuedAnswersAreGivenInOrderAndRecorded() {
  // Three answers are consumed by three calls in order. ShowError takes the queued Ok even though
  // it offers only one button.
  MessageBoxHook::QueueAnswer(MessageButton::No);
  MessageBoxHook::QueueAnswer(MessageButton::Retry);
  MessageBoxHook::QueueAnswer(MessageButton::Ok);
  QCOMPARE(MessageBoxHook::QueuedAnswers(), 3);

  QCOMPARE(AskConfirmation(QStringLiteral("Save Changes to Untitled"), MessageButtons::YesNoCancel),
           MessageButton::No);
  QCOMPARE(ShowMessage(MessageKind::Error, QStringLiteral("Password is incorrect"),
                       MessageButtons::RetryCancel),
           MessageButton::Retry);
  ShowError(QStringLiteral("File Read Error"));
  QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);

  // Each call is recorded with its kind, title, text and buttons. The title follows from the kind:
  // Confirm for a confirmation, Error for an error.
  const QList<ShownMessage>& shown = MessageBoxHook::Shown();
  QCOMPARE(shown.size(), 3);
  QCOMPARE(shown[0].kind, MessageKind::Confirmation);
  QCOMPARE(shown[0].title, QStringLiteral("Confirm"));
  QCOMPARE(shown[0].text, QStringLiteral("Save Changes to Untitled"));
  QCOMPARE(shown[0].buttons, MessageButtons::YesNoCancel);
  QCOMPARE(shown[1].buttons, MessageButtons::RetryCancel);
  QCOMPARE(shown[2].kind, MessageKind::Error);
  QCOMPARE(shown[2].title, QStringLiteral("Error"));
  QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("File Read Error"));

  // Reset clears both the record and the last text.
  MessageBoxHook::Reset();
  QVERIFY(MessageBoxHook::Shown().isEmpty());
  QVERIFY(MessageBoxHook::LastText().isEmpty());
}

void ModalHookTest::realBoxReturnsTheButtonPressed_data() {
  QTest::addColumn<MessageButtons>("buttons");
  // A key of zero means the button named by click is pressed instead.
  QTest::addColumn<int>("key");  // 0: click the button `click`
  QTest::addColumn<int>("click");
  QTest::addColumn<MessageButton>("expected");
  QTest::newRow("No of Yes/No/Cancel")
      << MessageButtons::YesNoCancel << 0 << int(QMessageBox::No) << MessageButton::No;
  // Escape gives Cancel where the box has one and Ok on a lone OK box. Enter picks the default
  // button, which is Yes or Retry in these rows.
  QTest::newRow("Escape on Yes/No/Cancel")
      << MessageButtons::YesNoCancel << int(Qt::Key_Escape) << 0 << MessageButton::Cancel;
  QTest::newRow("Enter on Yes/No/Cancel")
      << MessageButtons::YesNoCancel << int(Qt::Key_Return) << 0 << MessageButton::Yes;
  QTest::newRow("Enter on Retry/Cancel")
      << MessageButtons::RetryCancel << int(Qt::Key_Return) << 0 << MessageButton::Retry;
  QTest::newRow("Escape on Retry/Cancel")
      << MessageButtons::RetryCancel << int(Qt::Key_Escape) << 0 << MessageButton::Cancel;
  QTest::newRow("Escape on OK/Cancel")
      << MessageButtons::OkCancel << int(Qt::Key_Escape) << 0 << MessageButton::Cancel;
  QTest::newRow("Escape on OK") << MessageButtons::Ok << int(Qt::Key_Escape) << 0
                                << MessageButton::Ok;
  QTest::newRow("No of Yes/No") << MessageButtons::YesNo << 0 << int(QMessageBox::No)
                                << MessageButton::No;
}

void ModalHookTest::realBoxReturnsTheButtonPressed() {
  QFETCH(MessageButtons, buttons);
  QFETCH(int, key);
  QFETCH(int, click);
  QFETCH(MessageButton, expected);
  // Nothing is queued, because init reset the hook, so a real box opens and is answered from
  // within its exec loop.
  WhenModalShown([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    if (key) {
      QTest::keyClick(box, Qt::Key(key));
    } else {
      QAbstractButton* button = box->button(QMessageBox::StandardButton(click));
      QVERIFY(button);
      button->click();
    }
  });
  QCOMPARE(ShowMessage(MessageKind::Confirmation, QStringLiteral("Go on?"), buttons), expected);
  // Boxes shown for real are not added to the recorded list.
  QVERIFY(MessageBoxHook::Shown().isEmpty());  // shown for real, not recorded
}

void ModalHookTest::realBoxShowsTextAsPlainText() {
  QString title;
  QString text;
  WhenModalShown([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    title = box->windowTitle();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // The text is kept only when the label is set to plain text, so markup and ampersands are
    // shown as typed.
    text = label->textFormat() == Qt::PlainText ? label->text() : QString();
    box->button(QMessageBox::Ok)->click();
  });
  ShowWarning(QStringLiteral("<b>Period 1</b> & co"));
  // The warning's title comes from its kind.
  QCOMPARE(title, QStringLiteral("Warning"));
  QCOMPARE(text, QStringLiteral("<b>Period 1</b> & co"));
}

void ModalHookTest::filtersFromPairs_data() {
  QTest::addColumn<QString>("pairs");
  QTest::addColumn<QString>("filter");
  // Pairs alternate a description and a pattern list, separated by '|'. Semicolons between
  // patterns become spaces, *.* becomes *, and a trailing description with no pattern is dropped.
  QTest::newRow("gradebooks") << QStringLiteral("Grade Book Files|*.gbd|All Files (*.*)|*.*")
                              << QStringLiteral("Grade Book Files (*.gbd);;All Files (*)");
  QTest::newRow("one pair") << QStringLiteral("Grade Book Category files|*.gca")
                            << QStringLiteral("Grade Book Category files (*.gca)");
  QTest::newRow("several patterns")
      << QStringLiteral("Pictures|*.svg;*.png") << QStringLiteral("Pictures (*.svg *.png)");
  QTest::newRow("odd part dropped")
      << QStringLiteral("Letters|*.gln|Dangling") << QStringLiteral("Letters (*.gln)");
  QTest::newRow("empty") << QString() << QString();
}

void ModalHookTest::filtersFromPairs() {
  QFETCH(QString, pairs);
  QFETCH(QString, filter);
  QCOMPARE(FilterFromPairs(pairs), filter);
}

void ModalHookTest::queuedPathsAreGivenInOrderAndRecorded() {
  FileChooserHook::QueuePath(QStringLiteral("/tmp/a.gbd"));
  FileChooserHook::QueuePath(QString());  // cancelled
  QCOMPARE(FileChooserHook::QueuedPaths(), 2);
  QCOMPARE(ChooseOpenFile(nullptr, QStringLiteral("Open"), QStringLiteral("G (*.gbd)"),
                          QStringLiteral("/tmp")),
           QStringLiteral("/tmp/a.gbd"));
  // The save call takes the queued empty path and returns it empty.
  QVERIFY(ChooseSaveFile(nullptr, QStringLiteral("Save As"), QStringLiteral("G (*.gbd)"), QString(),
                         QStringLiteral("gbd"))
              .isEmpty());
  QCOMPARE(FileChooserHook::QueuedPaths(), 0);
  // The records tell open from save and keep the title, folder and filter each call was given.
  const QList<ShownFileDialog>& shown = FileChooserHook::Shown();
  QCOMPARE(shown.size(), 2);
  QVERIFY(!shown[0].save);
  QCOMPARE(shown[0].title, QStringLiteral("Open"));
  QCOMPARE(shown[0].folder, QStringLiteral("/tmp"));
  QVERIFY(shown[1].save);
  QCOMPARE(shown[1].filter, QStringLiteral("G (*.gbd)"));
}

// The file is selected without a suffix. The returned path gains .gbd from the default-suffix
// argument, although the filter's pattern is in upper case.
void ModalHookTest::saveDialogAddsTheDefaultSuffix() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  WhenModalShown([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    dialog->selectFile(dir.filePath(QStringLiteral("Period 1")));
    static_cast<QDialog*>(dialog)->accept();
  });
  const QString path = ChooseSaveFile(nullptr, QStringLiteral("Save As"),
                                      FilterFromPairs(QStringLiteral("Grade Book Files|*.GBD")),
                                      dir.path(), QStringLiteral("gbd"));
  QCOMPARE(path, dir.filePath(QStringLiteral("Period 1.gbd")));
}

void ModalHookTest::openDialogCancelledGivesNoPath() {
  WhenModalShown([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    dialog->reject();
  });
  // Rejecting the real dialog gives an empty path; the folder argument is left at its default.
  QVERIFY(ChooseOpenFile(nullptr, QStringLiteral("Open"), QStringLiteral("G (*.gbd)")).isEmpty());
}

QTEST_MAIN(ModalHookTest)
#include "modal_hook_test.moc"
