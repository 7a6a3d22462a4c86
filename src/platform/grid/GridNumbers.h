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

// The value of a cell that can go into a workbook as a number without
// changing how it reads: an optional "-", the digits of a whole part without
// a leading zero ("0" alone is fine), optionally "." and more digits; no
// blanks, signs, grouping or exponents; at most 15 significant digits, the
// most a double holds exactly. "007", "1,000", "1e5" and
// "12345678901234567" stay text.
std::optional<double> readPlainNumber(std::string_view text);

}  // namespace vxe
