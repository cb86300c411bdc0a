#pragma once

#include <string>

#include <QString>

// Notes of several lines between a record and a text box. The box works with
// "\n"; a record read from a file may hold "\r\n". Untouched notes go back
// exactly as they came, and edited ones keep the line breaks they had.
namespace notes_text {

inline QString ForDisplay(const std::string& notes) {
  return QString::fromStdString(notes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string FromDisplay(const QString& shown, const std::string& original) {
  if (shown == ForDisplay(original)) return original;
  QString text = shown;
  if (original.find("\r\n") != std::string::npos)
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return text.toStdString();
}

}  // namespace notes_text
