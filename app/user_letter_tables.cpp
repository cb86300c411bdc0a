/*
 * Loads and saves the default letter tables file under its fixed name. Reading tries three folders
 * in turn and stops at the first that holds a file that loads without throwing. If none does, the
 * built-in tables fill both tables. Writing creates the per-user folder if needed and saves the
 * file atomically, turning any exception into a false return and an optional message.
 */
#include "user_letter_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>

#include "byte_stream.h"
#include "default_letter_tables.h"
#include "file_io.h"
#include "letter_table_file.h"
#include "shipped_data_folder.h"

namespace {

std::string LocalPath(const QString& path) {
  // The std::string path functions get the path in the encoding the system uses for file names.
  return QFile::encodeName(path).toStdString();
}

}  // namespace

QString DefaultLetterTablesName() {
  return QStringLiteral("default.ltd");
}

QString UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void ReadDefaultLetterTables(LetterTable& letterToNumber, LetterTable& numberToLetter,
                             FileCharset charset) {
  const QString candidates[] = {
      QDir(UserDataFolder()).filePath(DefaultLetterTablesName()),
      QDir(ShippedDataFolder()).filePath(DefaultLetterTablesName()),
      QDir(QCoreApplication::applicationDirPath()).filePath(DefaultLetterTablesName()),
  };
  for (const QString& path : candidates) {
    // A path that is missing, or that is a folder, is skipped without trying to read it.
    if (!QFileInfo(path).isFile()) continue;
    try {
      LoadLetterTables(ReadFileBytes(LocalPath(path)), letterToNumber, numberToLetter, charset);
      return;
    } catch (const std::exception&) {
      // A damaged file is passed over like a missing one: the next place, or
      // the shipped tables, serve instead, and exit writes a sound file.
    }
  }
  FillShippedLetterTables(letterToNumber, numberToLetter);
}

bool WriteDefaultLetterTables(const LetterTable& letterToNumber, const LetterTable& numberToLetter,
                              FileCharset charset, QString* error) {
  const QString folder = UserDataFolder();
  try {
    // mkpath also returns true when the folder already exists, so only a failure to create it
    // throws.
    if (!QDir().mkpath(folder))
      throw FileWriteError("The folder " + LocalPath(folder) + " cannot be created.");
    SaveFileAtomically(LocalPath(QDir(folder).filePath(DefaultLetterTablesName())),
                       SaveLetterTables(letterToNumber, numberToLetter, charset));
  } catch (const std::exception& e) {
    // error may be null; the message is then dropped, and only the false return reports the
    // failure.
    if (error) *error = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}
