/*
 * Drives the three password dialogs the way a user would and checks what they return, which
 * message boxes they raise and what they leave behind. Each test loads a dialog and hands
 * ModalDriver a lambda that types into boxes found by object name and closes the dialog in one of
 * four ways. It then runs Ask, AskToOpen or exec and checks the result. MessageBoxHook records the
 * boxes the dialogs show and answers each one with a button the test queued beforehand. init
 * empties the hook before each case, and cleanup fails the case if any queued answer was never
 * taken. After closing, every password box must be empty and in password echo mode.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "change_password_dialog.h"
#include "find_control.h"
#include "message_box.h"
#include "modal_driver.h"
#include "password_prompt_dialog.h"
#include "password_text.h"
#include "set_password_dialog.h"

namespace {

// The four ways a user can end a dialog; CloseBy turns each into the matching action, so a data
// row can name the way as a column.
enum class Close { Ok, CancelButton, Escape, TitleBar };

// Looks up a child control by object name; the tests use the result without a null check, so every
// name passed must exist in the dialog.
QLineEdit* Edit(const QObject& window, const char* name) {
  return Find<QLineEdit>(window, name);
}
QPushButton* Button(const QObject& window, const char* name) {
  return Find<QPushButton>(window, name);
}

// Ok and CancelButton click the dialog's own buttons, Escape sends the key to the dialog, and
// TitleBar calls close(), which is what the window's close box does.
void CloseBy(QDialog& dialog, Close how) {
  switch (how) {
    case Close::Ok:
      Button(dialog, "OkButton")->click();
      break;
    case Close::CancelButton:
      Button(dialog, "CancelButton")->click();
      break;
    case Close::Escape:
      QTest::keyClick(&dialog, Qt::Key_Escape);
      break;
    case Close::TitleBar:
      dialog.close();
      break;
  }
}

// The one box a wrong input must show, or none when `text` is empty.
void VerifyShown(const QString& text, MessageKind kind) {
  const QList<ShownMessage>& shown = MessageBoxHook::Shown();
  if (text.isEmpty()) {
    // When no box is expected, any shown box fails the case, and the failure message carries the
    // text of the last box shown.
    QVERIFY2(shown.isEmpty(), qPrintable(MessageBoxHook::LastText()));
    return;
  }
  // Exactly one box, with the expected text and kind, offering Retry and Cancel as every refusal
  // in these dialogs must.
  QCOMPARE(shown.size(), 1);
  QCOMPARE(shown[0].text, text);
  QCOMPARE(int(shown[0].kind), int(kind));
  QCOMPARE(int(shown[0].buttons), int(MessageButtons::RetryCancel));
}

// Called after the dialog has closed: each box must still mask its text and must have been
// cleared, so no typed password stays in the dialog.
void VerifyEmptyAndHidden(std::initializer_list<QLineEdit*> edits) {
  for (QLineEdit* edit : edits) {
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QVERIFY2(edit->text().isEmpty(), "a password stayed in the dialog");
  }
}

}  // namespace

// Registers the enums with Qt's meta-type system so QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(MessageButton)

class PasswordDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each data row, so Shown() holds only the boxes from the
  // current case.
  void init() { MessageBoxHook::Reset(); }
  // Runs after each case: every answer a test queued must have been taken by a box, so an expected
  // box that never appeared fails here.
  void cleanup() { QCOMPARE(MessageBoxHook::QueuedAnswers(), 0); }

  void prompt_data();
  void prompt();
  void promptRetryThenRightPassword();
  void promptStartsEmpty();
  void promptOpensAnEncryptedFile();

  void newPassword_data();
  void newPassword();
  void newPasswordRetry();

  void changePassword_data();
  void changePassword();
  void changePasswordRetryFocus();
  void changeBlankCurrentPassword();
  void removePassword_data();
  void removePassword();
  void everyPasswordBoxShowsStars();
};

// Each row types a password, closes the dialog some way, and says whether Ask("Secret") unlocks
// and which error, if any, appears. The wrong-password rows expect the error even when the dialog
// is closed by Cancel, Escape or the title bar, so the password is checked on every close. Only a
// right password closed by Cancel ends silently. The letter-case, empty and trailing-blank rows
// show that the comparison is exact, with no trimming or case folding.
void PasswordDialogsTest::prompt_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Close>("close");
  QTest::addColumn<bool>("unlocked");
  QTest::addColumn<QString>("message");

  const QString wrong = "Password is incorrect";
  QTest::newRow("right, OK") << "Secret" << Close::Ok << true << QString();
  QTest::newRow("right, Cancel cancels the open")
      << "Secret" << Close::CancelButton << false << QString();
  QTest::newRow("wrong, OK") << "secret2" << Close::Ok << false << wrong;
  QTest::newRow("wrong, Cancel still says so") << "x" << Close::CancelButton << false << wrong;
  QTest::newRow("wrong, Escape") << "x" << Close::Escape << false << wrong;
  QTest::newRow("wrong, title bar") << "x" << Close::TitleBar << false << wrong;
  QTest::newRow("letter case differs") << "secret" << Close::Ok << false << wrong;
  QTest::newRow("nothing typed") << "" << Close::Ok << false << wrong;
  QTest::newRow("trailing blank") << "Secret " << Close::Ok << false << wrong;
}

void PasswordDialogsTest::prompt() {
  QFETCH(QString, typed);
  QFETCH(Close, close);
  QFETCH(bool, unlocked);
  QFETCH(QString, message);

  PasswordPromptDialog dlg;
  // Only rows that expect an error queue an answer: Cancel dismisses the box and ends the prompt.
  // Queuing it for a silent row would leave it unused and fail cleanup.
  if (!message.isEmpty()) MessageBoxHook::QueueAnswer(MessageButton::Cancel);
  // The lambda acts on the dialog while Ask below runs it modally.
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "PasswordEdit")->setText(typed);
    CloseBy(dlg, close);
  });
  QCOMPARE(dlg.Ask("Secret"), unlocked);
  QVERIFY(!driver.TimedOut());
  VerifyShown(message, MessageKind::Error);
  // The edit is looked up again after the dialog has closed, to see what it was left holding.
  VerifyEmptyAndHidden({Edit(dlg, "PasswordEdit")});
}

// Retry on the error box must keep the dialog open with focus back in the password box, and the
// second, right password then unlocks. stayedOpen and focused are read inside the lambda because
// that state exists only between the two clicks.
void PasswordDialogsTest::promptRetryThenRightPassword() {
  PasswordPromptDialog dlg;
  MessageBoxHook::QueueAnswer(MessageButton::Retry);
  bool stayedOpen = false;
  bool focused = false;
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "PasswordEdit")->setText("wrong");
    Button(dlg, "OkButton")->click();
    stayedOpen = dlg.isVisible();
    focused = dlg.focusWidget() == Edit(dlg, "PasswordEdit");
    Edit(dlg, "PasswordEdit")->setText("Secret");
    Button(dlg, "OkButton")->click();
  });
  QVERIFY(dlg.Ask("Secret"));
  QVERIFY(!driver.TimedOut());
  QVERIFY(stayedOpen);
  QVERIFY(focused);
  VerifyShown("Password is incorrect", MessageKind::Error);
}

void PasswordDialogsTest::promptStartsEmpty() {
  PasswordPromptDialog dlg;
  QString atShow = "unset";
  // Text put in before Ask must be gone once the dialog shows, so nothing typed earlier is offered
  // again.
  Edit(dlg, "PasswordEdit")->setText("left over");
  ModalDriver driver(dlg, [&] {
    // Read at the first moment the lambda runs; the "unset" start value tells a lambda that never
    // ran apart from an empty box.
    atShow = Edit(dlg, "PasswordEdit")->text();
    Edit(dlg, "PasswordEdit")->setText("abc");
    Button(dlg, "OkButton")->click();
  });
  QVERIFY(dlg.Ask("abc"));
  QCOMPARE(atShow, QString());
}

// An encrypted file: each typed password is tried; a refusal names both
// causes, since a changed file refuses its right password too.
void PasswordDialogsTest::promptOpensAnEncryptedFile() {
  PasswordPromptDialog dlg;
  MessageBoxHook::QueueAnswer(MessageButton::Retry);
  QStringList tried;
  // opens records each password AskToOpen hands it and accepts only "Secret". So tried shows both
  // attempts in order: "secret" fails, the queued Retry keeps the prompt open, and "Secret"
  // succeeds.
  const auto opens = [&tried](const std::string& password) {
    tried << QString::fromStdString(password);
    return password == "Secret";
  };
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "PasswordEdit")->setText("secret");
    Button(dlg, "OkButton")->click();
    Edit(dlg, "PasswordEdit")->setText("Secret");
    Button(dlg, "OkButton")->click();
  });
  QVERIFY(dlg.AskToOpen(opens));
  QVERIFY(!driver.TimedOut());
  QCOMPARE(tried, (QStringList{"secret", "Secret"}));
  VerifyShown("The password is wrong, or the file was changed or damaged", MessageKind::Error);

  // A file that no password opens: Cancel in the message gives up.
  MessageBoxHook::Reset();
  // A second round on the same dialog with a fresh driver. The opener refuses everything, so the
  // single queued Cancel is what ends AskToOpen with false.
  MessageBoxHook::QueueAnswer(MessageButton::Cancel);
  ModalDriver again(dlg, [&] {
    Edit(dlg, "PasswordEdit")->setText("Secret");
    Button(dlg, "OkButton")->click();
  });
  QVERIFY(!dlg.AskToOpen([](const std::string&) { return false; }));
  QVERIFY(!again.TimedOut());
  // Even after a failed open, the typed password is cleared.
  VerifyEmptyAndHidden({Edit(dlg, "PasswordEdit")});
}

// Rows give the two typed passwords, how the dialog closes, the expected warning, the password
// TakeNewPassword should return (empty when nothing is accepted) and the file's character set.
// Cancel and Escape rows expect no warning even for unequal passwords, so the checks run only on
// OK. The charset rows follow what each Windows code page can encode: π fits windows-1253 but not
// windows-1252, and ü and ß the reverse.
void PasswordDialogsTest::newPassword_data() {
  QTest::addColumn<QString>("pass1");
  QTest::addColumn<QString>("pass2");
  QTest::addColumn<Close>("close");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("charset");

  QTest::newRow("equal") << "Ab c"
                         << "Ab c" << Close::Ok << QString() << "Ab c"
                         << "windows-1252";
  QTest::newRow("differ") << "abc"
                          << "abd" << Close::Ok << "New passwords don't match" << QString()
                          << "windows-1252";
  QTest::newRow("differ in case") << "abc"
                                  << "ABC" << Close::Ok << "New passwords don't match" << QString()
                                  << "windows-1252";
  QTest::newRow("blanks only") << "   "
                               << "   " << Close::Ok << "Password can not be blank" << QString()
                               << "windows-1252";
  QTest::newRow("empty") << ""
                         << "" << Close::Ok << "Password can not be blank" << QString()
                         << "windows-1252";
  QTest::newRow("Cancel checks nothing")
      << "abc"
      << "abd" << Close::CancelButton << QString() << QString() << "windows-1252";
  QTest::newRow("unicode the file can hold") << "Grüße €"
                                             << "Grüße €" << Close::Ok << QString() << "Grüße €"
                                             << "windows-1252";
  // The expected text comes from password_text itself, so the row follows any change in its
  // wording.
  QTest::newRow("a sign the file cannot hold")
      << "pass\u03c0"
      << "pass\u03c0" << Close::Ok << password_text::FileCannotHoldMessage(FileCharset())
      << QString() << "windows-1252";
  // A password over the length the file holds is refused with the same message as a character the
  // file cannot encode.
  QTest::newRow("longer than the file holds")
      << QString(256, 'x') << QString(256, 'x') << Close::Ok
      << password_text::FileCannotHoldMessage(FileCharset()) << QString() << "windows-1252";
  QTest::newRow("Escape checks nothing")
      << "abc"
      << "abc" << Close::Escape << QString() << QString() << "windows-1252";
  // The file character set decides what a password may hold.
  QTest::newRow("a Greek password in a Greek file")
      << "pass\u03c0"
      << "pass\u03c0" << Close::Ok << QString() << "pass\u03c0"
      << "windows-1253";
  QTest::newRow("a German password in a Greek file")
      << "Grüße"
      << "Grüße" << Close::Ok
      << password_text::FileCannotHoldMessage(*FileCharset::FromName("windows-1253")) << QString()
      << "windows-1253";
}

void PasswordDialogsTest::newPassword() {
  QFETCH(QString, pass1);
  QFETCH(QString, pass2);
  QFETCH(Close, close);
  QFETCH(QString, message);
  QFETCH(QString, stored);
  QFETCH(QString, charset);

  SetPasswordDialog dlg;
  // FromName's result is dereferenced without a check, so every row must name a charset it knows.
  dlg.SetFileCharset(*FileCharset::FromName(charset.toStdString()));
  if (!message.isEmpty()) MessageBoxHook::QueueAnswer(MessageButton::Cancel);
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "NewPasswordEdit")->setText(pass1);
    Edit(dlg, "ConfirmPasswordEdit")->setText(pass2);
    CloseBy(dlg, close);
  });
  // accepted and stored must agree: the dialog is accepted exactly when it yields a password.
  const bool accepted = dlg.exec() == QDialog::Accepted;
  QVERIFY(!driver.TimedOut());
  QCOMPARE(accepted, !stored.isEmpty());
  // TakeNewPassword hands the password over once; the second call must return empty, so the dialog
  // does not keep it.
  QCOMPARE(dlg.TakeNewPassword(), stored);
  QCOMPARE(dlg.TakeNewPassword(), QString());
  VerifyShown(message, MessageKind::Warning);
  VerifyEmptyAndHidden({Edit(dlg, "NewPasswordEdit"), Edit(dlg, "ConfirmPasswordEdit")});
}

// A mismatch answered with Retry keeps the dialog open and moves focus to the first box, although
// the user was in the confirm box. The first box keeps its text across the retry: only the confirm
// box is retyped, and "one" is accepted.
void PasswordDialogsTest::newPasswordRetry() {
  SetPasswordDialog dlg;
  MessageBoxHook::QueueAnswer(MessageButton::Retry);
  bool stayedOpen = false;
  QWidget* focused = nullptr;
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "NewPasswordEdit")->setText("one");
    Edit(dlg, "ConfirmPasswordEdit")->setText("two");
    Edit(dlg, "ConfirmPasswordEdit")->setFocus();
    Button(dlg, "OkButton")->click();
    stayedOpen = dlg.isVisible();
    focused = dlg.focusWidget();
    Edit(dlg, "ConfirmPasswordEdit")->setText("one");
    Button(dlg, "OkButton")->click();
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QVERIFY(stayedOpen);
  QCOMPARE(focused, Edit(dlg, "NewPasswordEdit"));
  QCOMPARE(dlg.TakeNewPassword(), QString("one"));
  VerifyShown("New passwords don't match", MessageKind::Warning);
}

// Ask("Old") sets the password the current box must match. The rows show the order of checks: a
// wrong current password is reported before unequal or blank new ones. "Old " with a trailing
// blank counts as wrong.
void PasswordDialogsTest::changePassword_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("pass1");
  QTest::addColumn<QString>("pass2");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("stored");

  const QString incorrect = "Current Password is incorrect";
  QTest::newRow("all right") << "Old"
                             << "New"
                             << "New" << QString() << "New";
  QTest::newRow("wrong current comes first") << "old"
                                             << "a"
                                             << "b" << incorrect << QString();
  QTest::newRow("wrong current, good new") << "Old "
                                           << "New"
                                           << "New" << incorrect << QString();
  QTest::newRow("new differ") << "Old"
                              << "a"
                              << "b"
                              << "New passwords don't match" << QString();
  QTest::newRow("new blank") << "Old"
                             << " "
                             << " "
                             << "Password can not be blank" << QString();
}

void PasswordDialogsTest::changePassword() {
  QFETCH(QString, current);
  QFETCH(QString, pass1);
  QFETCH(QString, pass2);
  QFETCH(QString, message);
  QFETCH(QString, stored);

  ChangePasswordDialog dlg;
  if (!message.isEmpty()) MessageBoxHook::QueueAnswer(MessageButton::Cancel);
  // Read when the dialog shows: with a current password that is not blank, the current box must be
  // enabled.
  bool currentEnabled = false;
  ModalDriver driver(dlg, [&] {
    currentEnabled = Edit(dlg, "CurrentPasswordEdit")->isEnabled();
    Edit(dlg, "CurrentPasswordEdit")->setText(current);
    Edit(dlg, "NewPasswordEdit")->setText(pass1);
    Edit(dlg, "ConfirmPasswordEdit")->setText(pass2);
    Button(dlg, "OkButton")->click();
  });
  // Ask returns true only when a new password is accepted, and TakeNewPassword then returns it.
  QCOMPARE(dlg.Ask("Old"), !stored.isEmpty());
  QVERIFY(!driver.TimedOut());
  QVERIFY(currentEnabled);
  QCOMPARE(dlg.TakeNewPassword(), stored);
  VerifyShown(message, MessageKind::Warning);
  VerifyEmptyAndHidden({Edit(dlg, "CurrentPasswordEdit"), Edit(dlg, "NewPasswordEdit"),
                        Edit(dlg, "ConfirmPasswordEdit")});
}

// Two refusals, each answered with Retry: first a wrong current password, then a mismatch with the
// right current one. Both times focus lands in the current-password box, although the user had
// left it in the confirm box. The third OK, with both new boxes holding "a", succeeds.
void PasswordDialogsTest::changePasswordRetryFocus() {
  ChangePasswordDialog dlg;
  MessageBoxHook::QueueAnswer(MessageButton::Retry);
  MessageBoxHook::QueueAnswer(MessageButton::Retry);
  QList<QWidget*> focused;
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "CurrentPasswordEdit")->setText("wrong");
    Edit(dlg, "NewPasswordEdit")->setText("a");
    Edit(dlg, "ConfirmPasswordEdit")->setText("a");
    Edit(dlg, "ConfirmPasswordEdit")->setFocus();
    Button(dlg, "OkButton")->click();
    focused << dlg.focusWidget();
    Edit(dlg, "CurrentPasswordEdit")->setText("Old");
    Edit(dlg, "ConfirmPasswordEdit")->setText("b");
    Edit(dlg, "ConfirmPasswordEdit")->setFocus();
    Button(dlg, "OkButton")->click();
    focused << dlg.focusWidget();
    Edit(dlg, "ConfirmPasswordEdit")->setText("a");
    Button(dlg, "OkButton")->click();
  });
  QVERIFY(dlg.Ask("Old"));
  QCOMPARE(focused,
           (QList<QWidget*>{Edit(dlg, "CurrentPasswordEdit"), Edit(dlg, "CurrentPasswordEdit")}));
  QCOMPARE(dlg.TakeNewPassword(), QString("a"));
  // One box per refusal; the successful third OK shows none.
  QCOMPARE(MessageBoxHook::Shown().size(), 2);
}

// A password of blanks (possible in a file) cannot be typed into the disabled
// current-password box; the change must still be possible.
void PasswordDialogsTest::changeBlankCurrentPassword() {
  ChangePasswordDialog dlg;
  bool currentEnabled = true;
  QWidget* focused = nullptr;
  ModalDriver driver(dlg, [&] {
    // With a current password of blanks only, the current box starts disabled and focus begins in
    // the new-password box. No current text is typed, yet OK succeeds without a warning.
    currentEnabled = Edit(dlg, "CurrentPasswordEdit")->isEnabled();
    focused = dlg.focusWidget();
    Edit(dlg, "NewPasswordEdit")->setText("new");
    Edit(dlg, "ConfirmPasswordEdit")->setText("new");
    Button(dlg, "OkButton")->click();
  });
  QVERIFY(dlg.Ask("  "));
  QVERIFY(!currentEnabled);
  QCOMPARE(focused, Edit(dlg, "NewPasswordEdit"));
  QCOMPARE(dlg.TakeNewPassword(), QString("new"));
  VerifyShown(QString(), MessageKind::Warning);
}

// Each row lists the buttons queued, in order, for the boxes that appear and the texts those boxes
// must show. With the right password, the remove button asks for confirmation: Ok removes the
// password, and Cancel leaves the dialog open. A wrong current password is refused first, and
// Retry allows a second attempt that then reaches the confirmation.
void PasswordDialogsTest::removePassword_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QList<MessageButton>>("answers");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<bool>("removed");
  const QString confirm = "Remove the password?";
  const QString wrong = "Current Password is incorrect";
  QTest::newRow("confirmed") << "Old" << QList{MessageButton::Ok} << QStringList{confirm} << true;
  QTest::newRow("not confirmed: the dialog stays, then Cancel")
      << "Old" << QList{MessageButton::Cancel} << QStringList{confirm} << false;
  QTest::newRow("wrong current password, Cancel")
      << "old" << QList{MessageButton::Cancel} << QStringList{wrong} << false;
  QTest::newRow("wrong current password, Retry, then confirmed")
      << "old" << QList{MessageButton::Retry, MessageButton::Ok} << QStringList{wrong, confirm}
      << true;
}

void PasswordDialogsTest::removePassword() {
  QFETCH(QString, current);
  QFETCH(QList<MessageButton>, answers);
  QFETCH(QStringList, messages);
  QFETCH(bool, removed);

  ChangePasswordDialog dlg;
  // Answers are queued in row order and taken one per shown box.
  for (const MessageButton answer : answers) MessageBoxHook::QueueAnswer(answer);
  ModalDriver driver(dlg, [&] {
    Edit(dlg, "CurrentPasswordEdit")->setText(current);
    // Text in the new-password box must not affect removal; TakeNewPassword stays empty below.
    Edit(dlg, "NewPasswordEdit")->setText("typed but not used");
    Button(dlg, "RemovePasswordButton")->click();
    // A confirmed removal closes the dialog at once.
    if (!dlg.isVisible()) return;
    // An answer still queued here means the first box took Retry and the confirmation is still to
    // come. So the right password is typed and remove is clicked again.
    if (MessageBoxHook::QueuedAnswers() > 0) {  // after Retry: the right password
      Edit(dlg, "CurrentPasswordEdit")->setText("Old");
      Button(dlg, "RemovePasswordButton")->click();
    }
    // Rows that end without removal leave the dialog open, so Cancel closes it and Ask returns
    // false.
    if (dlg.isVisible()) Button(dlg, "CancelButton")->click();
  });
  QCOMPARE(dlg.Ask("Old"), removed);
  QVERIFY(!driver.TimedOut());
  QCOMPARE(dlg.TakeNewPassword(), QString());
  QStringList shown;
  // Only the first 20 characters of each shown and expected text are compared, so a box may carry
  // more text after that start; "Remove the password?" is exactly 20 characters.
  for (const ShownMessage& message : MessageBoxHook::Shown()) shown << message.text.left(20);
  for (QString& text : messages) text = text.left(20);
  QCOMPARE(shown, messages);
  VerifyEmptyAndHidden({Edit(dlg, "CurrentPasswordEdit"), Edit(dlg, "NewPasswordEdit"),
                        Edit(dlg, "ConfirmPasswordEdit")});
}

// Each character typed shows as "*", whatever the desktop style would draw.
void PasswordDialogsTest::everyPasswordBoxShowsStars() {
  PasswordPromptDialog prompt;
  SetPasswordDialog set;
  ChangePasswordDialog change;
  int boxes = 0;
  for (QDialog* dlg : std::initializer_list<QDialog*>{&prompt, &set, &change}) {
    for (QLineEdit* edit : dlg->findChildren<QLineEdit*>()) {
      QCOMPARE(edit->echoMode(), QLineEdit::Password);
      edit->setText(QStringLiteral("s\u00e9cret"));
      QCOMPARE(edit->displayText(), QStringLiteral("******"));
      ++boxes;
    }
  }
  // At least six boxes: one in the prompt, two in the set dialog and three in the change dialog,
  // matching the names the other tests look up.
  QVERIFY(boxes >= 6);
}

QTEST_MAIN(PasswordDialogsTest)
#include "password_dialogs_test.moc"
