#include "open_requests.h"

#include <QTimer>

#include "file_commands.h"
#include "gradebook_drop_filter.h"
#include "main_window.h"

void OpenAtStart(MainWindow& window, const QString& path) {
  QTimer::singleShot(0, &window, [&window, path] { window.Files().OpenAfterSavePrompt(path); });
}

void AcceptDroppedGradebooks(MainWindow& window) {
  new GradebookDropFilter(
      &window, [&window](const QString& path) { window.Files().OpenAfterSavePrompt(path); });
}
