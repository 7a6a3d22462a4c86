/*
 * Counts and cuts UTF-8 text by characters rather than bytes: a byte starts a new character unless
 * its top two bits are 10 (a continuation byte), so a cut always falls just before a lead byte.
 */
#include "qbgen/TextLimits.h"

namespace vxe::qbgen {

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if (!isContinuation(c)) ++n;
  return n;
}

std::string truncateUtf8(std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuation(text[i])) continue;
    // Stops at the lead byte of character maxChars + 1; for example, maxChars 2 on "aéb" returns
    // the three bytes of "aé".
    if (chars == maxChars) return std::string(text.substr(0, i));
    ++chars;
  }
  return std::string(text);
}

}  // namespace vxe::qbgen
