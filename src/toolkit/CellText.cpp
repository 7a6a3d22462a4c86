#include "toolkit/CellText.h"

#include "qb/lookups/Lookups.h"

namespace vxe {

std::string textCell(const std::optional<std::string>& value) { return value.value_or(std::string()); }

std::string dateCell(const std::optional<Date>& value, const Locale& locale) {
  return locale.dateTimeText(DateTime{value.value_or(Date{})});
}

std::string dateTimeCell(const std::optional<DateTime>& value, const Locale& locale) {
  return locale.dateTimeText(value.value_or(DateTime{}));
}

std::string numberCell(const std::optional<double>& value, const Locale& locale) {
  return locale.numberText(value.value_or(0.0));
}

std::string booleanCell(const std::optional<bool>& value, const Locale& locale) {
  return locale.booleanText(value.value_or(false));
}

std::string integerCell(const std::optional<long long>& value) { return std::to_string(value.value_or(0)); }

std::string accountCell(RetrievalContext& context, const std::string& accountName) {
  if (!context.gUseAccountNumbers) return accountName;
  std::string number = returnAccountNumber(accountName, context.lookups, context.window.dialogs);
  return number.empty() ? accountName : number;
}

}  // namespace vxe
