#pragma once

#include <QLocale>

#include "sort_order.h"

// The order of names in the teacher's language (QCollator of `locale`, the
// program's default; the language-neutral order where that is the C locale):
// "Łukasz" between "Lena" and "Marta", accents and then letter case counting
// only between names otherwise equal.
NameCompare LocaleNameCompare(const QLocale& locale = QLocale());
