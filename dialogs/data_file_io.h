#pragma once

#include <string>
#include <string_view>

#include <QString>

class QWidget;

// Reading and writing the teacher's category and letter-table files from a
// dialog: a failure is shown to the user in a box over `parent`.

// The whole file at `path` into `bytes`; false (after the message) on failure.
bool ReadDataFile(QWidget* parent, const QString& path, std::string& bytes);
// Replaces the file at `path` safely with `bytes`; false (after the message)
// on failure, leaving an old file as it was.
bool WriteDataFile(QWidget* parent, const QString& path, std::string_view bytes);
// Shows the message of a file that could not be read (a FileReadError).
void ShowReadError(QWidget* parent, const char* message);
