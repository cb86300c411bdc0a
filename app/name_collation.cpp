#include "name_collation.h"

#include <QCollator>
#include <QString>

#include <memory>

NameCompare LocaleNameCompare(const QLocale& locale) {
  // The C locale names no language, and a collator of it compares character
  // codes ("Łukasz" after "Zoë", "adam" after "Zoe"); the language-neutral
  // order of Unicode, which English follows, serves a desktop set up so.
  auto collator = std::make_shared<QCollator>(
      locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
  return [collator](std::string_view a, std::string_view b) {
    return collator->compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                             QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
  };
}
