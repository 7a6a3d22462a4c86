/*
 * Converts report cell texts to the user's regional forms. A column's data type picks its kind
 * once. reportCellText then rewrites dates in the Locale's short form, and replaces the "." of a
 * plain decimal amount with the Locale's separator. It writes any changed text into the caller's
 * buffer and otherwise returns the input view.
 */
#include "retrieve/reports/ReportCellText.h"

#include <optional>

#include "qb/qbxml/QbValues.h"

namespace vxe {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the "." of a plain decimal amount is (npos when it has none);
// nullopt when the text is no such amount.
std::optional<std::size_t> amountPoint(std::string_view text) {
  // Examples: " -12.50 " gives the index of "." (4); "300" gives npos; "1,200.00" and "." give
  // nullopt, the first for its comma and the second for having no digit.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0, point = std::string_view::npos;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (isDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && point == std::string_view::npos) {
      point = i;
    } else {
      return std::nullopt;
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Text after an inner blank, as in "12 34", leaves i short of the end, so the text is rejected.
  if (i != text.size() || digits == 0) return std::nullopt;
  return point;
}

}  // namespace

ReportCellKind reportCellKind(std::string_view dataType) {
  if (dataType == "DATETYPE") return ReportCellKind::Date;
  if (dataType == "AMTTYPE") return ReportCellKind::Amount;
  return ReportCellKind::Text;
}

std::string_view reportCellText(std::string_view text, ReportCellKind kind, const Locale& locale, std::string& buffer) {
  if (kind == ReportCellKind::Date) {
    const auto date = qb::parseReportDate(text);
    // A date the parser cannot read stays exactly as the report wrote it.
    if (!date) return text;
    buffer = locale.dateText(*date);
    return buffer;
  }
  // When the separator is already ".", amounts are left as written and no copy is made.
  if (kind == ReportCellKind::Amount && locale.decimalSeparator != '.') {
    const auto point = amountPoint(text);
    // An amount without a "." needs no change and is returned as written.
    if (!point || *point == std::string_view::npos) return text;
    buffer.assign(text);
    buffer[*point] = locale.decimalSeparator;
    return buffer;
  }
  return text;
}

}  // namespace vxe
