#pragma once
// The text forms of the values a transaction retrieval writes into cells.
//
// Texts are written as the library gives them (Null as ""). Dates take the
// short date form, with the time of day when the value has one; the zero
// date, which also stands for a date the record does not carry, reads
// "12:00:00 AM" (FormatNullDate turns that into "" where a routine wants
// it). Amounts, quantities and rates take the plain number form: no
// grouping, only the decimals needed, a leading "-" (a Null amount is 0).
// Booleans read "True" or "False"; codes and counts are decimal.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/values/Locale.h"
#include "toolkit/RetrievalContext.h"

namespace vxe {

std::string textCell(const std::optional<std::string>& value);
std::string dateCell(const std::optional<Date>& value, const Locale& locale);
std::string dateTimeCell(const std::optional<DateTime>& value, const Locale& locale);
std::string numberCell(const std::optional<double>& value, const Locale& locale);
std::string booleanCell(const std::optional<bool>& value, const Locale& locale);
std::string integerCell(const std::optional<long long>& value);
// A line's billable status as its position in the protocol's list:
// "Billable" 0, "NotBillable" 1, "HasBeenBilled" 2; empty when the line
// carries none. Any other text raises a type mismatch (13).
// An enumeration's code: the value's position in the protocol's list of its
// values, counted from 0; "" when the record omits it. A value the list does
// not hold raises a type mismatch (error 13).
std::string enumPositionCell(const std::optional<std::string>& value, std::span<const std::string_view> names);
std::string billableStatusCell(const std::optional<std::string>& value);

// An account cell: with account numbers in use, the account's number when
// the account table holds one for it, else the name; without, the name.
std::string accountCell(RetrievalContext& context, const std::string& accountName);

// A discount account cell: with account numbers in use, the number the
// account table holds for the whole name; when it holds none and the name
// has a space, the number for the text after its first space, trimmed
// ("4900 Discounts Taken" is looked up as "Discounts Taken"); the whole name
// when neither has one. Without account numbers, the whole name. A plain
// name of several words ("Office Supplies") stays whole.
std::string discountAccountCell(RetrievalContext& context, const std::string& accountName);

// The list rows' forms: flags read "Y" or "N", amounts keep at most four
// decimals, and a date is left empty only when the entry has none (or holds
// the zero date) -- a real birth or hire date before 1950 is still a date
// worth exporting.
//
// "Y" when the flag is set, else "N" (also when the entry does not carry it).
std::string flagCell(const std::optional<bool>& value);
// The amount rounded to four decimals in the plain number form; 0 when absent.
std::string amountCell(const std::optional<double>& value, const Locale& locale);
// As amountCell, but empty for a zero (or absent) limit: no limit set.
std::string limitCell(const std::optional<double>& value, const Locale& locale);
// The short date; empty when absent or the zero date.
std::string listDateCell(const std::optional<Date>& value, const Locale& locale);

}  // namespace vxe
