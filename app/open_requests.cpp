#include "open_requests.h"

#include <QTimer>

#include "gradebook_drop_filter.h"
#include "main_window.h"

void OpenAfterSavePrompt(MainWindow& window, const QString& path) {
  window.CommitCurrentCell();
  if (window.Modified && !window.QuerySaveChanges()) return;
  window.OpenFile(path);
}

void OpenAtStart(MainWindow& window, const QString& path) {
  QTimer::singleShot(0, &window, [&window, path] { OpenAfterSavePrompt(window, path); });
}

void AcceptDroppedGradebooks(MainWindow& window) {
  new GradebookDropFilter(&window,
                          [&window](const QString& path) { OpenAfterSavePrompt(window, path); });
}
