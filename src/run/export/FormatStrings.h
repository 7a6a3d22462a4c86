#pragma once
// Column types for a workbook export: which columns go into the workbook as
// numbers and which as text.

#include "platform/values/Locale.h"
#include "toolkit/WindowParts.h"

namespace vxe {

// Sets the data type of every grid column from its data rows: double when
// every non-empty cell reads as a number a workbook shows as written (see
// readSheetNumber: a plain decimal without a leading zero, the exponent form
// "5E-05", a credit "245.00-"), text otherwise; a column whose key contains
// "Postal" is always text. So postal codes, account numbers and other codes
// with leading zeros stay as typed, and a column is never part numbers and
// part text. The grid reads its numbers with the decimal separator of the
// regional settings from then on.
//
// A run-time error shows the error box "Error in frmMain: Function
// FormatStrings" and leaves the types set so far.
void FormatStrings(const WindowParts& window, const Locale& locale = Locale::enUS());

}  // namespace vxe
