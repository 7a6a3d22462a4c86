#include "platform/values/ClippedText.h"

namespace vxe {
namespace {

// Appends the picture of the character whose UTF-8 form begins at text[i]
// when it is a control character; false for any other character.
bool appendPicture(std::string& out, std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c == '\t') return false;
  if (c < 0x20 || c == 0x7F) {
    // U+2400 to U+241F picture the C0 controls in their order, U+2421 DEL:
    // E2 90 80 to E2 90 9F, and E2 90 A1.
    out += "\xE2\x90";
    out += static_cast<char>(c == 0x7F ? 0xA1 : 0x80 + c);
    return true;
  }
  // U+0080 to U+009F (C2 80 to C2 9F) have no pictures: the replacement
  // character stands for them.
  if (c == 0xC2 && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (next >= 0x80 && next <= 0x9F) {
      out += "\xEF\xBF\xBD";
      return true;
    }
  }
  return false;
}

}  // namespace

std::string clippedText(std::string_view text, std::size_t characters) {
  std::string out;
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size();) {
    // A character runs up to the next byte that is not a continuation byte.
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    if (seen == characters) return out + "\xE2\x80\xA6";
    ++seen;
    if (!appendPicture(out, text, i)) out.append(text, i, end - i);
    i = end;
  }
  return out;
}

}  // namespace vxe
