#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

QString UsageError(const QString& message) {
  return QStringLiteral("quillmark: %1\nTry 'quillmark --help'.\n").arg(message);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Quillmark, a gradebook for teachers."));
  // Our own help and version options: Qt's would add --help-all, whose text
  // only Qt's own exit path prints.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOptions({help, version});
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("The gradebook to open; without it the program "
                                              "starts with an untitled gradebook."),
                               QStringLiteral("[FILE]"));

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.ExitStatus = kUsageExitStatus;
    result.Output = UsageError(parser.errorText());
    return result;
  }
  if (parser.isSet(help)) {
    result.ExitStatus = 0;
    // The program's name, not the path it was started by.
    result.Output = parser.helpText();
    result.Output.replace(0, result.Output.indexOf(QLatin1Char('\n')),
                          QStringLiteral("Usage: quillmark [options] [FILE]"));
    return result;
  }
  if (parser.isSet(version)) {
    result.ExitStatus = 0;
    result.Output = QStringLiteral("quillmark " QM_VERSION "\n");
    return result;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    result.ExitStatus = kUsageExitStatus;
    result.Output =
        UsageError(QStringLiteral("only one gradebook can be opened, not %1").arg(files.size()));
    return result;
  }
  if (!files.isEmpty() && !files.front().isEmpty())
    result.FileToOpen = QFileInfo(files.front()).absoluteFilePath();
  return result;
}
