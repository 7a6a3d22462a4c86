/*
 * Reads cell text as a number in two ways: readGridNumber trims blanks and allows only a few
 * characters, while readSheetNumber walks a strict grammar and rebuilds the text with a '.' point.
 * Both end in parseWhole, so the whole text must parse to a finite double.
 */
#include "platform/grid/GridNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vxe {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Fails unless from_chars uses every byte: "1.5x" stops at 'x'.
std::optional<double> parseWhole(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> readGridNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // One leading '+' is dropped; "++5" and "+" both fail here.
  if (text.empty() || text.front() == '+') return std::nullopt;
  // from_chars takes "inf" and "nan"; a cell reading so is a text.
  for (char c : text)
    if (!isDigit(c) && c != '.' && c != '-' && c != 'e' && c != 'E') return std::nullopt;
  return parseWhole(text);
}

std::optional<double> readSheetNumber(std::string_view text, char decimalSeparator) {
  bool negative = false, credit = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  } else if (!text.empty() && text.back() == '-') {
    negative = credit = true;
    text.remove_suffix(1);
  }
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return text.substr(from, i - from);
  };
  const std::string_view whole = digits();
  // "0" passes, "007" fails.
  if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) return std::nullopt;
  std::string_view fraction;
  if (i < text.size() && text[i] == decimalSeparator) {
    ++i;
    fraction = digits();
    if (fraction.empty()) return std::nullopt;
  }
  std::string_view exponent;
  if (i < text.size() && text[i] == 'E' && !credit) {
    const std::size_t sign = ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // i equals sign when no '+' or '-' follows 'E', so "5E05" fails; "5E-05" keeps "E-05".
    if (i == sign || digits().empty()) return std::nullopt;
    exponent = text.substr(sign - 1, i - sign + 1);
  }
  if (i != text.size()) return std::nullopt;

  // Digits count from the first non-zero one, trailing zeros included: "0.00120" counts 3,
  // "245.00" counts 5.
  int significant = 0;
  bool leading = true;
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      if (c != '0') leading = false;
      if (!leading) ++significant;
    }
  }
  if (significant > 15) return std::nullopt;

  // With ',' as the separator, "1,5" is rebuilt as "1.5" for from_chars.
  std::string canonical(whole);
  if (!fraction.empty()) canonical.append(".").append(fraction);
  canonical.append(exponent);
  const std::optional<double> value = parseWhole(canonical);
  if (!value) return std::nullopt;
  // A zero credit is zero, not "-0".
  return negative && *value != 0.0 ? -*value : *value;
}

}  // namespace vxe
