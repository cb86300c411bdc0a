// The other running copy of the program in the clipboard test between two
// processes: a main window (not shown) that copies from a gradebook file, or
// puts a text on the clipboard, and then serves it until its input closes;
// or that pastes into a new gradebook and saves it.
//
//   clipboard_peer copy FILE students|averages
//   clipboard_peer text TEXT
//   clipboard_peer paste OUT [CHARSET [SAVE-CHARSET]]
//
// CHARSET stands for the File Character Set of the settings the program
// shares with the test (windows-1252 when not given); SAVE-CHARSET is the
// set the teacher saves the pasted class in (CHARSET when not given).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>
#include <cstdio>
#include <optional>

#include "file_commands.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "main_window.h"
#include "text_encoding.h"

namespace {

// Tells the test the clipboard is ready, then serves it until the test
// closes our input (or a minute has passed).
int ServeClipboard(QApplication& app) {
  std::printf("ready\n");
  std::fflush(stdout);
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
    char byte;
    if (read(STDIN_FILENO, &byte, 1) <= 0) app.quit();
  });
  QTimer::singleShot(60000, &app, &QApplication::quit);
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MainWindow::PrepareApplication();
  const QStringList args = app.arguments();
  if (args.size() < 3) return 2;
  MainWindow form;
  const QString& mode = args[1];
  if (mode == QLatin1String("copy") && args.size() == 4) {
    if (!form.Files().OpenFile(args[2])) return 3;
    (args[3] == QLatin1String("averages") ? form.Actions().CopyAverages
                                          : form.Actions().CopyStudents)
        ->trigger();
    return ServeClipboard(app);
  }
  if (mode == QLatin1String("text")) {
    QGuiApplication::clipboard()->setText(args[2]);
    return ServeClipboard(app);
  }
  if (mode == QLatin1String("paste")) {
    if (args.size() >= 4) {
      const std::optional<FileCharset> charset = FileCharset::FromName(args[3].toStdString());
      if (!charset) return 2;
      form.Document().SetFileCharset(*charset);
    }
    form.Actions().Paste->trigger();
    if (args.size() == 5) {
      const std::optional<FileCharset> charset = FileCharset::FromName(args[4].toStdString());
      if (!charset) return 2;
      form.Document().SetGradebookCharset(*charset);
    }
    const bool saved = form.Files().SaveToFile(args[2]);
    form.Document().SetModified(false);
    return saved ? 0 : 4;
  }
  return 2;
}
