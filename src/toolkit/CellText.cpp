/*
 * Turns optional retrieved values into cell text: an absent value takes a fixed default (empty,
 * zero, false or the zero date) before the locale formats it. Enumeration codes are found by
 * position in a list of names, and account cells are looked up in the account table through the
 * retrieval context.
 */
#include "toolkit/CellText.h"

#include "platform/values/TextCase.h"

#include <cmath>

#include "platform/RuntimeError.h"
#include "qb/lookups/Lookups.h"

namespace vxe {

std::string textCell(const std::optional<std::string>& value) { return value.value_or(std::string()); }

std::string dateCell(const std::optional<Date>& value, const Locale& locale) {
  // An absent date becomes the zero Date, formatted with its time of day like any DateTime.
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

std::string enumPositionCell(const std::optional<std::string>& value, std::span<const std::string_view> names) {
  if (!value) return std::string();
  // The first equal name gives the code, so the order of the list fixes the codes; with kStatuses,
  // "HasBeenBilled" gives "2".
  for (std::size_t code = 0; code < names.size(); ++code)
    if (*value == names[code]) return std::to_string(code);
  throw RuntimeError(err::TypeMismatch, "\"" + *value + "\" is not one of the values the protocol allows here");
}

std::string billableStatusCell(const std::optional<std::string>& value) {
  static constexpr std::string_view kStatuses[] = {"Billable", "NotBillable", "HasBeenBilled"};
  return enumPositionCell(value, kStatuses);
}

std::string accountCell(RetrievalContext& context, const std::string& accountName) {
  return accountDisplayText(accountName, context.gUseAccountNumbers, context.lookups, context.window.dialogs);
}

std::string discountAccountCell(RetrievalContext& context, const std::string& accountName) {
  if (!context.gUseAccountNumbers) return accountName;
  // The whole name first: "Purchase Discounts" is an account of its own, not
  // "Discounts". Only then the form "<number> <name>", where the table is
  // keyed by what follows the first space.
  std::string number = returnAccountNumber(accountName, context.lookups, context.window.dialogs);
  const auto space = accountName.find(' ');
  // A name with no space, or with no number found for either form, is returned as it was.
  if (number.empty() && space != std::string::npos)
    number = returnAccountNumber(std::string(trimBlanks(std::string_view(accountName).substr(space + 1))),
                                 context.lookups, context.window.dialogs);
  return number.empty() ? accountName : number;
}

std::string flagCell(const std::optional<bool>& value) { return value.value_or(false) ? "Y" : "N"; }

std::string amountCell(const std::optional<double>& value, const Locale& locale) {
  // Rounds half away from zero at four decimals: 1.23456 gives 1.2346. A value of -0.00001 rounds
  // to -0.0, which equals 0.0 and is written as 0.
  const double rounded = std::round(value.value_or(0.0) * 10000.0) / 10000.0;
  return locale.numberText(rounded == 0.0 ? 0.0 : rounded);  // never "-0"
}

std::string limitCell(const std::optional<double>& value, const Locale& locale) {
  // Only an exact zero gives an empty cell: 0.00001 counts as a limit and goes on to amountCell,
  // which writes it as 0.
  if (value.value_or(0.0) == 0.0) return std::string();
  return amountCell(value, locale);
}

std::string listDateCell(const std::optional<Date>& value, const Locale& locale) {
  if (!value || value->isZero()) return std::string();
  return locale.dateText(*value);
}

}  // namespace vxe
