#include "name_collation.h"

#include <QCollator>
#include <QString>

#include <memory>

NameCompare LocaleNameCompare(const QLocale& locale) {
  auto collator = std::make_shared<QCollator>(locale);
  return [collator](std::string_view a, std::string_view b) {
    return collator->compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                             QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
  };
}
