#include "data_file_io.h"

#include <QFile>

#include <exception>

#include "file_io.h"
#include "message_box.h"

namespace {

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

void ShowReadError(QWidget* parent, const char* message) {
  ShowError(QString::fromUtf8(message), parent);
}
