#include "platform/qt/QtLocale.h"

namespace vxe {

namespace {

// A separator the program can write as one character; the fallback where the
// platform's is longer or outside ASCII (a narrow no-break space, say).
char singleCharacter(const QString& text, char fallback) {
  return text.size() == 1 && text[0].unicode() < 0x80 ? static_cast<char>(text[0].unicode()) : fallback;
}

}  // namespace

Locale regionalSettings(const QLocale& locale) {
  if (locale.language() == QLocale::C) return Locale::enUS();
  const char decimal = singleCharacter(locale.decimalPoint(), '.');
  return Locale::fromRegionalSettings(
      locale.dateFormat(QLocale::ShortFormat).toStdString(), locale.timeFormat(QLocale::LongFormat).toStdString(),
      decimal, singleCharacter(locale.groupSeparator(), decimal == ',' ? '.' : ','), locale.amText().toStdString(),
      locale.pmText().toStdString(), locale.currencySymbol().toStdString());
}

Qt::DayOfWeek firstDayOfWeek(const QLocale& locale) {
  return locale.language() == QLocale::C ? Qt::Sunday : locale.firstDayOfWeek();
}

}  // namespace vxe
