#pragma once
// "Format Date/Currency": rewrites the dates of the result grid as
// mm/dd/yyyy and the amounts and costs with two decimals, in place.

#include "platform/values/Locale.h"
#include "toolkit/WindowParts.h"

namespace vxe {

// Every cell, the caption row included: a text that names a calendar day
// (with or without a time of day, read in the locale's forms) becomes that
// day as MM/dd/yyyy, joined by "/" under every locale, as the option's label
// promises; otherwise a number in a column whose key, upper-cased, contains
// "AMOUNT" or "COST" becomes its two-decimal form with the locale's decimal
// separator. A time of day alone, such as the zero date's "12:00:00 AM",
// names no day and stays as it is. Everything else keeps its text.
//
// Status text "Formatting dates and numbers.." (left for the caller to
// replace). True when it ran to the end; on a run-time error it shows the
// error box "Error in frmMain: Function FormatGridContents" and gives false,
// keeping the cells already formatted.
bool FormatGridContents(const WindowParts& window, const Locale& locale = Locale::enUS());

}  // namespace vxe
