/*
 * Wraps the file helpers for the dialogs so that each std::exception they throw becomes an error
 * box over `parent` and a false result instead of escaping. SaveDataFile first settles the
 * character set by asking about lost texts, then writes through WriteDataFile.
 */
#include "data_file_io.h"

#include <QFile>

#include <exception>

#include "file_io.h"
#include "gradebook.h"
#include "message_box.h"
#include "text_loss_question.h"

namespace {

// Gives the path in the local 8-bit file-name encoding Qt uses, as the std::string the file
// helpers take.
std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

bool ReadDataFile(QWidget* parent, const QString& path, std::string& bytes) {
  try {
    bytes = ReadFileBytes(LocalPath(path));
    return true;
  } catch (const std::exception& error) {
    ShowReadError(parent, error.what());
    return false;
  }
}

bool WriteDataFile(QWidget* parent, const QString& path, std::string_view bytes) {
  try {
    SaveFileAtomically(LocalPath(path), bytes);
    return true;
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()), parent);
    return false;
  }
}

bool SaveDataFile(QWidget* parent, const QString& path, FileCharset charset,
                  const std::function<std::vector<TextLoss>(const FileCharset&)>& findLosses,
                  const std::function<std::string(const FileCharset&)>& bytesIn) {
  // Each pass checks the current set again: any answer other than Cancel or SaveAnyway switches to
  // UTF-8 and loops, so the loop ends only when findLosses reports nothing or the user picks one
  // of those two.
  for (;;) {
    const std::vector<TextLoss> losses = findLosses(charset);
    if (losses.empty()) break;
    const TextLossAnswer answer = AskAboutTextLosses(parent, Gradebook(), losses, charset);
    if (answer == TextLossAnswer::Cancel) return false;
    if (answer == TextLossAnswer::SaveAnyway) break;
    charset = FileCharset::Utf8();
  }
  return WriteDataFile(parent, path, bytesIn(charset));
}

void ShowReadError(QWidget* parent, const char* message) {
  ShowError(QString::fromUtf8(message), parent);
}
