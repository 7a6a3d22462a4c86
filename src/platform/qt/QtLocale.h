#pragma once
// The user's regional settings as the platform gives them.

#include <QLocale>

#include "platform/values/Locale.h"

namespace vxe {

// The short date, long time, separators and designators of the locale;
// United States English where the platform names none (the C locale).
Locale regionalSettings(const QLocale& locale = QLocale::system());

// The day a week starts on in the locale's calendars; Sunday, as in United
// States English, where the platform names none.
Qt::DayOfWeek firstDayOfWeek(const QLocale& locale = QLocale::system());

}  // namespace vxe
