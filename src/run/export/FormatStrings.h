#pragma once
// Column types for a workbook export: which columns go into the workbook as
// numbers and which as text.

#include "platform/values/Locale.h"
#include "toolkit/WindowParts.h"

namespace vxe {

// Sets the data type of every grid column from its data rows: double when
// every non-empty cell reads as a number and none is written with a leading
// zero ("007", "-01"; a lone "0" or "0.5" is an ordinary number), text
// otherwise; a column whose key contains "Postal" is always text. So postal
// codes, account numbers and other codes with leading zeros stay as typed.
//
// A run-time error shows the error box "Error in frmMain: Function
// FormatStrings" and leaves the types set so far.
void FormatStrings(const WindowParts& window, const Locale& locale = Locale::enUS());

// True for a text whose digits start with a zero that is followed by another
// digit, after blanks and a sign.
bool hasLeadingZero(std::string_view text);

}  // namespace vxe
