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

// The gradebook file keeps at most 255 characters of its character set. A
// password it would change could not be typed back after the program restarts.
inline bool FileCanHold(const QString& text, const FileCharset& charset) {
  const std::string utf8 = text.toStdString();
  return charset.SavedForm(utf8, 255) == utf8;
}

inline QString FileCannotHoldMessage(const FileCharset& charset) {
  return QObject::tr(
             "A password may have at most 255 characters, and only letters, digits and signs "
             "that the file character set (%1) holds")
      .arg(QString::fromStdString(charset.Name()));
}

// What is wrong with a new password typed twice, or an empty text when it
// can be taken in a file of `charset`.
inline QString NewPasswordProblem(const QString& first, const QString& second,
                                  const FileCharset& charset) {
  if (first != second) return QObject::tr("New passwords don't match");
  if (IsBlank(first)) return QObject::tr("Password can not be blank");
  if (!FileCanHold(first, charset)) return FileCannotHoldMessage(charset);
  return QString();
}

}  // namespace password_text
