/*
 * Turns raw machine figures and version text into the about box's row captions; the version text
 * is read by readNumber, and each call moves its position past the digits it takes.
 */
#include "about/SystemFactTexts.h"

#include <cmath>

#include "platform/values/Locale.h"

namespace vxe {
namespace {

std::string grouped(std::uint64_t number) {
  std::string digits = std::to_string(number);
  const char separator = Locale::enUS().thousandsSeparator;
  // Separators go in from the right so the positions still to come stay valid: 1234567 gets one at
  // 4 and then one at 1, giving "1,234,567".
  for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), 1, separator);
  return digits;
}

// The decimal number at the front of text from pos on; moves pos past it.
std::optional<unsigned long> readNumber(const std::string& text, std::size_t& pos) {
  const std::size_t start = pos;
  unsigned long value = 0;
  // At most nine digits are taken, so the value stays below a billion and fits even a 32-bit
  // unsigned long; a tenth digit is left unread and stops the parse.
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 9) {
    value = value * 10 + static_cast<unsigned long>(text[pos] - '0');
    ++pos;
  }
  if (pos == start) return std::nullopt;
  return value;
}

}  // namespace

std::string freeMemoryText(std::optional<std::uint64_t> bytes) {
  if (!bytes) return "N/A";
  // Exactly 1024 bytes is still shown in bytes; above that the kilobytes are truncated, so
  // 3,146,000 bytes gives "3,072  KB Free".
  if (*bytes > 1024) return grouped(*bytes / 1024) + "  KB Free";
  return std::to_string(*bytes) + "  Bytes Free";
}

std::optional<std::string> memoryLoadText(std::uint64_t totalBytes, std::uint64_t availableBytes) {
  if (totalBytes == 0) return std::nullopt;
  // Available memory at or above the total counts as none in use, so the unsigned subtraction
  // cannot wrap.
  const std::uint64_t used = availableBytes < totalBytes ? totalBytes - availableBytes : 0;
  const auto percent =
      static_cast<long>(std::lround(100.0 * static_cast<double>(used) / static_cast<double>(totalBytes)));
  return std::to_string(percent) + " %  in Use";
}

std::optional<OsVersion> readOsVersion(const std::string& text) {
  std::size_t pos = 0;
  const auto major = readNumber(text, pos);
  if (!major) return std::nullopt;
  OsVersion version{*major, 0, 0};
  // Each later number is read only after a dot: "6.8.0-45-generic" gives 6, 8 and 0, and anything
  // after the build is ignored.
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    if (const auto minor = readNumber(text, pos)) {
      version.minor = *minor;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (const auto build = readNumber(text, pos)) version.build = *build;
      }
    }
  }
  return version;
}

std::string osVersionText(const OsVersion& version) {
  return "Version:  " + std::to_string(version.major) + "." + (version.minor < 10 ? "0" : "") +
         std::to_string(version.minor);
}

std::string osBuildText(const OsVersion& version) { return "Build:  " + std::to_string(version.build % 65536); }

std::string processorText(int count, const std::string& type) {
  return std::to_string(count) + "  " + type + "  Processor";
}

}  // namespace vxe
