#pragma once
// How the grid reads a cell as a number: for sorting, and for deciding
// whether a workbook cell is written as a number.

#include <optional>
#include <string_view>

namespace vxe {

// The value of a cell that reads as a number: optional blanks, an optional
// sign, digits with an optional decimal point, an optional exponent. Anything
// else (empty, letters, grouping commas) is no number.
std::optional<double> readGridNumber(std::string_view text);

// The value of a cell that goes into a workbook as a number, so that the
// number cell reads as the text did. The forms the program writes numbers
// in: a plain decimal (an optional "-", the digits of a whole part without a
// leading zero -- "0" alone is fine -- optionally the decimal separator and
// more digits), the same in the exponent form ("5E-05", "-1.5E+16": "E", a
// sign and digits), or a credit with a trailing "-" ("245.00-" is -245). No
// blanks, "+", grouping, currency or lower-case "e"; at most 15 significant
// digits, the most a double holds exactly. "007", "1,000", "1e5" and
// "12345678901234567" stay text.
std::optional<double> readSheetNumber(std::string_view text, char decimalSeparator = '.');

}  // namespace vxe
