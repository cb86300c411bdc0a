/*
 * Wraps the open and save dialogs so that a test can answer them. Each call first asks Answered:
 * while the queue holds answers, it records what the dialog would have shown and returns the next
 * queued path, so no dialog is built. Otherwise a modal QFileDialog runs inside a FocusReturn
 * scope. FilterFromPairs converts the pairs form into Qt's name-filter string.
 */
#include "file_chooser.h"

#include <QFileDialog>
#include <QQueue>
#include <QRegularExpression>
#include <QStringList>

#include "focus_return.h"

namespace {

struct Answer {
  QString Path;
  QString SelectedFilter;  // empty: the one chosen at first stays
};

QQueue<Answer>& Queue() {
  static QQueue<Answer> queue;
  return queue;
}

QList<ShownFileDialog>& Record() {
  static QList<ShownFileDialog> record;
  return record;
}

bool Answered(bool save, const QString& title, const QString& filter, const QString& folder,
              QString* path, QString* selectedFilter = nullptr) {
  if (Queue().isEmpty()) return false;
  // The record is made before dequeuing. It keeps the filter the caller chose at first, not the
  // queued one.
  Record().append(
      ShownFileDialog{save, title, filter, folder, selectedFilter ? *selectedFilter : QString()});
  const Answer answer = Queue().dequeue();
  *path = answer.Path;
  // An empty queued filter leaves the caller's selection as it was.
  if (selectedFilter && !answer.SelectedFilter.isEmpty()) *selectedFilter = answer.SelectedFilter;
  return true;
}

QString Run(QFileDialog& dialog) {
  bool accepted = false;
  {
    // The window that asked takes the focus back at once, on the control
    // that had it.
    const FocusReturn back(dialog.parentWidget());
    // The block ends FocusReturn's life as soon as exec returns, whether accepted or cancelled, so
    // the focus is restored before the result is read.
    accepted = dialog.exec() == QDialog::Accepted;
  }
  if (!accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  // An accepted dialog with no selection gives an empty text, which callers read as cancelled.
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace

QString FilterFromPairs(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  static const QRegularExpression tail(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  QStringList filters;
  // Steps two parts at a time, and a trailing description without patterns is dropped. Example:
  // "Books (*.*)|*.gbd;*.*" loses its tail to become "Books", and its patterns become "*.gbd" and
  // "*", giving "Books (*.gbd *)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(tail);
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString trimmed = pattern.trimmed();
      patterns.append(trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    filters.append(description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')'));
  }
  return filters.join(QStringLiteral(";;"));
}

QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& folder) {
  QString path;
  if (Answered(false, title, filter, folder, &path)) return path;
  QFileDialog dialog(parent, title, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& folder, const QString& defaultSuffix,
                       QString* selectedFilter) {
  QString path;
  if (Answered(true, title, filter, folder, &path, selectedFilter)) return path;
  QFileDialog dialog(parent, title, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  if (selectedFilter && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
  path = Run(dialog);
  // Written back even after a cancel, so the caller holds whatever filter the dialog last showed.
  if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
  return path;
}

namespace FileChooserHook {

void QueuePath(const QString& path, const QString& selectedFilter) {
  Queue().enqueue(Answer{path, selectedFilter});
}

int QueuedPaths() {
  return static_cast<int>(Queue().size());
}

const QList<ShownFileDialog>& Shown() {
  return Record();
}

void Reset() {
  Queue().clear();
  Record().clear();
}

}  // namespace FileChooserHook
