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
  // The help and the version need no display: they are answered before the
  // application connects to one. Anything else waits until QApplication has
  // taken its own options (-platform, -style, ...) out of the arguments.
  {
    const QCoreApplication probe(argc, argv);
    const CommandLine early = ParseCommandLine(QCoreApplication::arguments());
    if (early.ExitStatus == 0) return Finish(early);
  }
  QApplication app(argc, argv);
  MainWindow::PrepareApplication();
  const CommandLine commandLine = ParseCommandLine(QApplication::arguments());
  if (commandLine.ExitStatus) return Finish(commandLine);
  MainWindow window;
  AcceptDroppedGradebooks(window);
  window.show();
  if (!commandLine.FileToOpen.isEmpty()) OpenAtStart(window, commandLine.FileToOpen);
  return app.exec();
}
