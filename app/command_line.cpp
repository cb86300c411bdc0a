#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString UsageError(const QString& message) {
  return QStringLiteral("quillmark: %1\nTry 'quillmark --help'.\n").arg(message);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Quillmark, a gradebook for teachers."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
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
    result.Output = parser.helpText();
    return result;
  }
  if (parser.isSet(version)) {
    result.ExitStatus = 0;
    result.Output = QStringLiteral("quillmark %1\n").arg(QCoreApplication::applicationVersion());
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
