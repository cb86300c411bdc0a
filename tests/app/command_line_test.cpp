// The program's command line: parsed in process, and the built program's
// help, version and refusals as a terminal sees them.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "command_line.h"

// Two groups of rows: parses() checks ParseCommandLine in process against the table in
// parses_data(), and program() runs the built program with no display variables set and checks its
// exit code and both output streams.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void parses_data();
  void parses();
  void program_data();
  void program();

 private:
  QTemporaryDir runtime_;  // the session's runtime folder, which Qt expects
};

void CommandLineTest::initTestCase() {
  // The folder must exist, because program() hands its path to every child process as
  // XDG_RUNTIME_DIR.
  QVERIFY(runtime_.isValid());
}

void CommandLineTest::parses_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("exitStatus");  // -1: the program runs
  QTest::addColumn<QString>("output");  // a part of it

  // A relative file name is expected back resolved against the working directory; for example,
  // "class.gbd" becomes here + "/class.gbd".
  const QString here = QDir::currentPath();
  QTest::newRow("nothing") << QStringList{} << QString() << -1 << QString();
  QTest::newRow("relative file") << QStringList{"class.gbd"} << here + "/class.gbd" << -1
                                 << QString();
  QTest::newRow("absolute file") << QStringList{"/school/Period 1.gbd"} << "/school/Period 1.gbd"
                                 << -1 << QString();
  // "--" ends option parsing, so "-odd.gbd" is taken as a file name rather than an unknown option.
  QTest::newRow("file after --") << QStringList{"--", "-odd.gbd"} << here + "/-odd.gbd" << -1
                                 << QString();
  QTest::newRow("--help") << QStringList{"--help"} << QString() << 0 << "[FILE]";
  QTest::newRow("-h") << QStringList{"-h"} << QString() << 0 << "--version";
  // QM_VERSION is joined to the literal by string-literal concatenation, so it must be a string
  // literal itself.
  QTest::newRow("--version") << QStringList{"--version"} << QString() << 0
                             << "quillmark " QM_VERSION "\n";
  QTest::newRow("-v") << QStringList{"-v"} << QString() << 0 << "quillmark " QM_VERSION "\n";
  // Both files are refused rather than the first being opened, so FileToOpen stays empty.
  QTest::newRow("two files") << QStringList{"a.gbd", "b.gbd"} << QString() << kUsageExitStatus
                             << "quillmark: only one gradebook can be opened, not 2\n"
                                "Try 'quillmark --help'.\n";
  QTest::newRow("unknown option") << QStringList{"--bogus", "a.gbd"} << QString()
                                  << kUsageExitStatus << "quillmark: Unknown option 'bogus'.";
  // "-platform" takes "xcb" and "-style" takes "a.gbd" as their values, so only "b.gbd" is left as
  // the file to open.
  QTest::newRow("toolkit options passed over")
      << QStringList{"-platform", "xcb", "--style=Fusion", "-reverse", "-style", "a.gbd", "b.gbd"}
      << here + "/b.gbd" << -1 << QString();
  // After "--", even the name of a toolkit option counts as a file.
  QTest::newRow("a toolkit option's name as a file after --")
      << QStringList{"--", "-reverse"} << here + "/-reverse" << -1 << QString();
  // Passing over the toolkit options still leaves two files counted.
  QTest::newRow("toolkit options beside two files")
      << QStringList{"-platform", "xcb", "a.gbd", "b.gbd"} << QString() << kUsageExitStatus
      << "only one gradebook can be opened, not 2";
  // Qt's own "--help-all" is not accepted here; it is refused like any other unknown option.
  QTest::newRow("Qt's help of its own options")
      << QStringList{"--help-all"} << QString() << kUsageExitStatus << "Unknown option 'help-all'";
}

void CommandLineTest::parses() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, file);
  QFETCH(int, exitStatus);
  QFETCH(QString, output);
  // The list is parsed as a whole argv, so the program name goes first.
  arguments.prepend(QStringLiteral("quillmark"));
  const CommandLine commandLine = ParseCommandLine(arguments);
  QCOMPARE(commandLine.FileToOpen, file);
  // A row's -1 stands for "no exit status", which means the program goes on to run.
  QCOMPARE(commandLine.ExitStatus.value_or(-1), exitStatus);
  QVERIFY2(commandLine.Output.contains(output), qPrintable(commandLine.Output));
  // When the program runs, nothing may have been written for the terminal.
  if (exitStatus < 0) QVERIFY(commandLine.Output.isEmpty());
}

void CommandLineTest::program_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitStatus");
  QTest::addColumn<QString>("out");  // the start of standard output
  QTest::addColumn<QString>("err");  // the start of standard error

  QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: quillmark [options] [FILE]"
                          << QString();
  QTest::newRow("--version") << QStringList{"--version"} << 0 << "quillmark " QM_VERSION "\n"
                             << QString();
  QTest::newRow("unknown option") << QStringList{"--bogus"} << kUsageExitStatus << QString()
                                  << "quillmark: Unknown option 'bogus'.\n";
  QTest::newRow("two files") << QStringList{"a.gbd", "b.gbd"} << kUsageExitStatus << QString()
                             << "quillmark: only one gradebook can be opened";
}

void CommandLineTest::program() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitStatus);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Each child process gets the temporary runtime folder instead of the session's own.
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
  // The help, the version and a refusal need no display at all.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  // QM_PROGRAM_PATH must be a string literal for QStringLiteral, naming the built program.
  process.start(QStringLiteral(QM_PROGRAM_PATH), arguments);
  // waitForFinished returns false after 30 seconds, which fails the row instead of hanging the
  // test.
  QVERIFY(process.waitForFinished(30000));
  // NormalExit rules out a crash before the exit code is compared.
  QCOMPARE(process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(process.exitCode(), exitStatus);
  const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
  const QString stdErr = QString::fromUtf8(process.readAllStandardError());
  // An empty expectation means standard output must be empty; otherwise it must start with the
  // expected text.
  QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
  // With no error expected, other text on standard error passes; only a line carrying the
  // program's "quillmark:" prefix fails the row.
  QVERIFY2(err.isEmpty() ? !stdErr.contains("quillmark:") : stdErr.startsWith(err),
           qPrintable(stdErr));
}

// QTEST_GUILESS_MAIN gives the test a core application with no GUI.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
