/*
 * Hands the start-up path and dropped files to the window's file commands, so both open as File ›
 * Open does.
 */
#include "open_requests.h"

#include <QTimer>

#include "file_commands.h"
#include "gradebook_drop_filter.h"
#include "main_window.h"
#include "recovery_offer.h"

void StartUp(MainWindow& window, const QString& path) {
  // A zero-delay timer runs once the event loop is running. The path is copied into the lambda,
  // while the window is referenced; using &window as the timer's context drops the call if the
  // window is destroyed first.
  QTimer::singleShot(0, &window, [&window, path] {
    OfferRecovery(window);
    if (!path.isEmpty()) window.Files().OpenAfterSavePrompt(path);
  });
}

void AcceptDroppedGradebooks(MainWindow& window) {
  new GradebookDropFilter(
      &window, [&window](const QString& path) { window.Files().OpenAfterSavePrompt(path); });
}
