#pragma once

#include <QObject>
#include <QString>

#include "text_encoding.h"

// Helpers shared by the password dialogs.
namespace password_text {

// Empty or blanks only: such a password is refused.
inline bool IsBlank(const QString& text) {
  for (QChar c : text)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

// The gradebook file keeps at most 255 characters of Windows-1252. A password
// it would change could not be typed back after the program restarts.
inline bool FileCanHold(const QString& text) {
  const std::string utf8 = text.toStdString();
  return FileTextForm(utf8) == utf8;
}

inline QString FileCannotHoldMessage() {
  return QObject::tr(
      "A password may have at most 255 characters, and only letters, digits and signs "
      "of Western European languages");
}

// What is wrong with a new password typed twice, or an empty text when it
// can be taken.
inline QString NewPasswordProblem(const QString& first, const QString& second) {
  if (first != second) return QObject::tr("New passwords don't match");
  if (IsBlank(first)) return QObject::tr("Password can not be blank");
  if (!FileCanHold(first)) return FileCannotHoldMessage();
  return QString();
}

}  // namespace password_text
