// Quillmark: a gradebook for teachers. `quillmark [FILE]` starts with FILE
// open, or with an empty, untitled gradebook.
#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "main_window.h"
#include "open_requests.h"

namespace {

int Finish(const CommandLine& commandLine) {
  std::fputs(commandLine.Output.toLocal8Bit().constData(),
             *commandLine.ExitStatus == 0 ? stdout : stderr);
  return *commandLine.ExitStatus;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The help, the version and a wrong command line need no display: they are
  // answered before the application connects to one.
  CommandLine commandLine;
  {
    const QCoreApplication probe(argc, argv);
    commandLine = ParseCommandLine(QCoreApplication::arguments());
  }
  if (commandLine.ExitStatus) return Finish(commandLine);
  QApplication app(argc, argv);
  MainWindow::PrepareApplication();
  MainWindow window;
  AcceptDroppedGradebooks(window);
  window.show();
  StartUp(window, commandLine.FileToOpen);
  return app.exec();
}
