#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "text_losses.h"

class QWidget;

// Reading and writing the teacher's category and letter-table files from a
// dialog: a failure is shown to the user in a box over `parent`.

// The whole file at `path` into `bytes`; false (after the message) on failure.
bool ReadDataFile(QWidget* parent, const QString& path, std::string& bytes);
// Replaces the file at `path` safely with `bytes`; false (after the message)
// on failure, leaving an old file as it was.
bool WriteDataFile(QWidget* parent, const QString& path, std::string_view bytes);
// Writes the file at `path` in `charset` as WriteDataFile does, after asking,
// as a gradebook's save does, about texts the set would change ("Save in
// UTF-8 instead" writes it in UTF-8). `findLosses` and `bytesIn` give the
// file's changed texts and its bytes in a set. False when nothing was written.
bool SaveDataFile(QWidget* parent, const QString& path, FileCharset charset,
                  const std::function<std::vector<TextLoss>(const FileCharset&)>& findLosses,
                  const std::function<std::string(const FileCharset&)>& bytesIn);
// Shows the message of a file that could not be read (a FileReadError).
void ShowReadError(QWidget* parent, const char* message);
