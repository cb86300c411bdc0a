// The file types as the desktop sees them: the shared-MIME-info package,
// compiled by update-mime-database into a temporary data folder beside the
// system's, names gradebooks by extension and by content, and category and
// letter-table files by extension.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kGradebook = QStringLiteral("application/x-quillmark-gradebook");

// Reads a sample gradebook from the folder named by QM_GRADEBOOK_FILES, or yields an empty array
// if it cannot be opened; detects() rejects empty bytes, so a missing sample fails its row instead
// of testing an empty file.
QByteArray Seed(const char* name) {
  QFile file(QStringLiteral(QM_GRADEBOOK_FILES "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A gradebook's first fields: the password (its bytes complemented) and the
// version, followed by some bytes of the rest.
QByteArray Head(int passwordLength, const char* version) {
  // The first byte holds the password length, so passwordLength must fit 0 to 255. For example,
  // Head(1, "2.0") gives byte 1, one complemented 'x', byte 3, "2.0" and 40 zeros: 46 bytes.
  QByteArray bytes(1, static_cast<char>(passwordLength));
  bytes += QByteArray(passwordLength, static_cast<char>(255 - 'x'));
  bytes += '\x03';
  bytes += version;
  bytes += QByteArray(40, '\0');
  return bytes;
}

}  // namespace

class MimeTypesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void detects_data();
  void detects();

 private:
  QTemporaryDir data_;
  QTemporaryDir files_;
};

void MimeTypesTest::initTestCase() {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  // Without the tool no database can be compiled, so the whole test is skipped rather than failed.
  if (tool.isEmpty()) QSKIP("update-mime-database is not installed (shared-mime-info)");
  QVERIFY(data_.isValid() && files_.isValid());
  const QString packages = data_.filePath(QStringLiteral("mime/packages"));
  QVERIFY(QDir().mkpath(packages));
  QVERIFY(
      QFile::copy(QStringLiteral(QM_MIME_PACKAGE), packages + QStringLiteral("/quillmark.xml")));
  // Set before any lookup: the database is loaded at its first use.
  qputenv("XDG_DATA_DIRS", (data_.path() + QStringLiteral(":/usr/share")).toLocal8Bit());
  // Points the user's data folder inside the temporary one, so the user's own MIME definitions
  // play no part in the lookups.
  qputenv("XDG_DATA_HOME", data_.filePath(QStringLiteral("home")).toLocal8Bit());
  QProcess update;
  update.start(tool, {data_.filePath(QStringLiteral("mime"))});
  QVERIFY(update.waitForFinished());
  QCOMPARE(update.exitCode(), 0);
  // Any message the tool prints about the package fails the test, not just a nonzero exit code.
  QCOMPARE(update.readAllStandardError(), QByteArray());
}

void MimeTypesTest::detects_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("type");

  const QByteArray protectedBook = Seed("rich_edit_names.gbd");
  // The sample's first byte is 6, a six-character password, which the row without an extension
  // relies on.
  QVERIFY(protectedBook.startsWith('\x06'));
  QTest::newRow("by extension") << "class.gbd" << protectedBook << kGradebook;
  // The capitalised extension alone decides the type, even though the one-byte content matches
  // nothing.
  QTest::newRow("extension in capitals, any content")
      << "CLASS.GBD" << QByteArray("x") << kGradebook;
  QTest::newRow("no password, no extension") << "empty" << Seed("empty.gbd") << kGradebook;
  QTest::newRow("password, no extension") << "period1" << protectedBook << kGradebook;
  QTest::newRow("version 1.0, no extension")
      << "old" << Seed("version1_edit_names.gbd") << kGradebook;
  QTest::newRow("one-character password") << "one" << Head(1, "2.0") << kGradebook;
  QTest::newRow("longest password") << "longest" << Head(255, "2.0") << kGradebook;
  // The length of 15 is given explicitly because the literal holds zero bytes that would end a
  // plain C string early.
  QTest::newRow("encrypted, no extension")
      << "sealed" << QByteArray("\x00\x07QMCRYPT\x01\x00\x03\x00\x00\x00", 15) << kGradebook;
  // This has the same layout as the other Head rows and only the version differs, so the content
  // rule is shown to reject this version.
  QTest::newRow("version 3.0 is not a gradebook")
      << "three" << Head(0, "3.0") << QStringLiteral("application/octet-stream");
  // A text that merely mentions a version is still detected as plain text, not as a gradebook.
  QTest::newRow("text naming a version")
      << "notes" << QByteArray("Version 2.0 of the notes.\n") << QStringLiteral("text/plain");
  QTest::newRow("category file") << "tests_and_homework.gca" << QByteArray("\x01\x00", 2)
                                 << QStringLiteral("application/x-quillmark-categories");
  QTest::newRow("letter-table file") << "a_to_f.gln" << QByteArray("\x00\x00", 2)
                                     << QStringLiteral("application/x-quillmark-letter-grades");
  QTest::newRow("default letter tables") << "default.ltd" << QByteArray("\x00\x00", 2)
                                         << QStringLiteral("application/x-quillmark-letter-grades");
}

void MimeTypesTest::detects() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, type);
  QVERIFY(!bytes.isEmpty());
  const QString path = files_.filePath(name);
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
  file.close();
  // Each row writes its own file under the row's name, so both the extension and the content are
  // consulted.
  QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
}

QTEST_GUILESS_MAIN(MimeTypesTest)
#include "mime_types_test.moc"
