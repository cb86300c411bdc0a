#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>

namespace {

QString UsageError(const QString& message) {
  return QStringLiteral("quillmark: %1\nTry 'quillmark --help'.\n").arg(message);
}

// The toolkit's own options (QGuiApplication's and QApplication's), which it
// takes out of the arguments when the application starts. The program reads
// its command line before that, so that a wrong one needs no display either.
QStringList WithoutToolkitOptions(const QStringList& arguments) {
  static const QStringList withValue = {
      "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
      "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
      "style",       "stylesheet",         "name",          "title",   "icon"};
  static const QStringList alone = {"reverse", "widgetcount", "nograb",
                                    "dograb",  "sync",        "testability"};
  static const QStringList withEquals = {
      "style=", "stylesheet=", "qmljsdebugger=", "dialogs=", "fontengine="};
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || argument == QLatin1String("--") || !argument.startsWith(QLatin1Char('-'))) {
      kept << argument;
      if (argument == QLatin1String("--")) return kept + arguments.mid(i + 1);
      continue;
    }
    // The toolkit takes "--option" as "-option".
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    if (withValue.contains(name)) {
      ++i;  // and its value
    } else if (!alone.contains(name) &&
               std::none_of(withEquals.begin(), withEquals.end(),
                            [&name](const QString& start) { return name.startsWith(start); })) {
      kept << argument;
    }
  }
  return kept;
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
  if (!parser.parse(WithoutToolkitOptions(arguments))) {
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
