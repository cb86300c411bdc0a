/*
 * Finds or creates the per-user data folder for one kind of file, fills a newly created one with
 * copies of the shipped files, and opens the file dialog there. ChooseFileInDataFolder runs
 * PrepareDataFolder on every call, so the copying happens at the first dialog.
 */
#include "data_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "file_chooser.h"
#include "shipped_data_folder.h"

QString PrepareDataFolder(const QString& name, const QString& shippedRoot) {
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name);
  // An existing folder returns before any copy, so files the teacher removed do not come back; a
  // failed mkpath also returns the path unchanged.
  if (QDir(folder).exists() || !QDir().mkpath(folder)) return folder;
  const QDir shipped(QDir(shippedRoot).filePath(name));
  for (const QString& file : shipped.entryList(QDir::Files)) {
    const QString copy = QDir(folder).filePath(file);
    // Installed files may be read-only; the teacher's copies are theirs to change.
    if (QFile::copy(shipped.filePath(file), copy))
      QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
  }
  return folder;
}

QString ChooseFileInDataFolder(QWidget* parent, DataFileUse use, const QString& folderName,
                               const QString& title, const QString& filter, const QString& suffix) {
  const QString folder = PrepareDataFolder(folderName, ShippedDataFolder());
  const QString filters = FilterFromPairs(filter);
  return use == DataFileUse::Open ? ChooseOpenFile(parent, title, filters, folder)
                                  : ChooseSaveFile(parent, title, filters, folder, suffix);
}
