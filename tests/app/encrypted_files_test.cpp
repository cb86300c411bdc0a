// Protected gradebooks in the window: an encrypted file opened through the
// prompt, a refused one changing nothing, the offer to encrypt a file of the
// older kind once per file, and saving after setting or removing a password.
#include <QAction>
#include <QtTest>

#include <string>

#include "book_builder.h"
#include "encrypted_file.h"
#include "file_commands.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_actions.h"
#include "main_window.h"
#include "message_box.h"
#include "window_fixture.h"

namespace {

std::string ClassBytes(const std::string& password, PasswordKind kind) {
  Gradebook book;
  NewBook(book, false);
  AddGrade(book, "Quiz", 10, 1, 0);
  AddStudent(book, "Annabel");
  book.SetEntry(0, 0, "9");
  book.Password = password;
  book.Protection = kind;
  return GradebookFileBytes(book, {}, kLeastKeyDerivation);
}

std::string FileBytes(const QString& path) {
  return ReadFileBytes(path.toStdString());
}

}  // namespace

class EncryptedFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }
  void init() {
    MessageBoxHook::Reset();
    QVERIFY(window_.Start());
  }
  void cleanup() {
    window_.Stop();
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  void opensAnEncryptedFileWithItsPassword() {
    const QString path =
        window_.WriteFile("class.gbd", ClassBytes("Fenster", PasswordKind::Encrypted));
    FileCommands& files = window_.Form().Files();
    GradebookDocument& document = window_.Form().Document();

    // Every typed password refused, then the user gives up: nothing changes.
    int asked = 0;
    files.SetAskEncryptedPassword([&asked](const PasswordTry& opens) {
      ++asked;
      return opens("fenster");
    });
    QVERIFY(!files.OpenFile(path));
    QCOMPARE(asked, 1);
    QVERIFY(document.IsUntitled());
    QCOMPARE(document.Book().StudentCount(), 0);

    files.SetAskEncryptedPassword([](const PasswordTry& opens) { return opens("Fenster"); });
    QVERIFY(files.OpenFile(path));
    QCOMPARE(document.FilePath(), path);
    QCOMPARE(QString::fromStdString(document.Book().StudentName(0)), QStringLiteral("Annabel"));
    QCOMPARE(document.Book().Password, std::string("Fenster"));
    QVERIFY(document.Book().Protection == PasswordKind::Encrypted);
    QVERIFY(!document.IsModified());
  }

  // Encrypt, keep (then not asked again for that file) or cancel the save.
  void offersToEncryptAnOlderProtectedFileOnce() {
    const std::string older = ClassBytes("Fenster", PasswordKind::Complemented);
    const QString path = window_.WriteFile("older.gbd", older);
    FileCommands& files = window_.Form().Files();
    files.SetAskPassword([](const std::string& expected) { return expected == "Fenster"; });
    QVERIFY(files.OpenFile(path));
    QVERIFY(window_.Form().Document().Book().Protection == PasswordKind::Complemented);

    MessageBoxHook::QueueAnswer(MessageButton::Cancel);
    QVERIFY(!files.SaveToFile(path));
    QCOMPARE(MessageBoxHook::LastText().left(30), QStringLiteral("This gradebook's password only"));
    QCOMPARE(FileBytes(path), older);

    MessageBoxHook::QueueAnswer(MessageButton::No);
    QVERIFY(files.SaveToFile(path));
    QVERIFY(!IsEncryptedFile(FileBytes(path)));
    QVERIFY(files.SaveToFile(path));  // no second question
    QCOMPARE(MessageBoxHook::Shown().size(), 2);

    // Another file is asked about; Encrypt encrypts it, and from then on this one too.
    const QString copy = window_.Path("copy.gbd");
    MessageBoxHook::QueueAnswer(MessageButton::Yes);
    QVERIFY(files.SaveToFile(copy));
    QCOMPARE(MessageBoxHook::Shown().size(), 3);
    QVERIFY(IsEncryptedFile(FileBytes(copy)));
    QVERIFY(files.SaveToFile(path));
    QVERIFY(IsEncryptedFile(FileBytes(path)));
    QCOMPARE(MessageBoxHook::Shown().size(), 3);
  }

  void setAndRemovedPasswordsReachTheFile() {
    GradebookDocument& document = window_.Form().Document();
    FileCommands& files = window_.Form().Files();
    const QString path = window_.Path("class.gbd");
    document.SetPassword("Fenster");
    QVERIFY(files.SaveToFile(path));
    const std::string encrypted = FileBytes(path);
    QVERIFY(IsEncryptedFile(encrypted));

    document.SetPassword("");
    QVERIFY(document.IsModified());
    QVERIFY(files.SaveToFile(path));
    QCOMPARE(FileBytes(path), WriteGradebook(document.Book()));
    QCOMPARE(MessageBoxHook::Shown().size(), 0);
  }

 private:
  WindowFixture window_;
};

QTEST_MAIN(EncryptedFilesTest)
#include "encrypted_files_test.moc"
