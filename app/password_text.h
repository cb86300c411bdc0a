#pragma once

#include <QString>

// Helpers shared by the password dialogs.
namespace password_text {

// Empty or blanks only: such a password is refused.
inline bool IsBlank(const QString& text) {
  for (QChar c : text)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

}  // namespace password_text
