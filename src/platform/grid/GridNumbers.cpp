#include "platform/grid/GridNumbers.h"

#include <charconv>
#include <cmath>

namespace vxe {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
  if (text.empty() || text.front() == '+') return std::nullopt;
  // from_chars takes "inf" and "nan"; a cell reading so is a text.
  for (char c : text)
    if (!isDigit(c) && c != '.' && c != '-' && c != 'e' && c != 'E') return std::nullopt;
  return parseWhole(text);
}

std::optional<double> readPlainNumber(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
  if (whole.size() > 1 && whole.front() == '0') return std::nullopt;
  int significant = 0;
  bool leading = true;
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      if (!isDigit(c)) return std::nullopt;
      if (c != '0') leading = false;
      if (!leading) ++significant;
    }
  }
  if (significant > 15) return std::nullopt;
  return parseWhole(text);
}

}  // namespace vxe
