#pragma once
// A report's dates and amounts in the user's regional settings. A report
// writes them in its own forms (a month/day/year or qbXML date, an amount
// as a plain decimal with "."); the grid shows them as every other export
// does, in the Locale's short date and with its decimal separator, so a
// workbook's amount columns stay numbers under any regional settings.

#include <string>
#include <string_view>

#include "platform/values/Locale.h"

namespace vxe {

enum class ReportCellKind { Text, Date, Amount };

// The kind of the cells of a report column of that data type (DATETYPE,
// AMTTYPE, ...).
ReportCellKind reportCellKind(std::string_view dataType);

// The text a report cell takes in the grid: a date as the short date (its
// time left out), an amount (blanks, an optional "-", digits with at most
// one ".") with the decimal separator and its digits as written; any other
// text as the report wrote it. A changed text is made in buffer.
std::string_view reportCellText(std::string_view text, ReportCellKind kind, const Locale& locale, std::string& buffer);

}  // namespace vxe
