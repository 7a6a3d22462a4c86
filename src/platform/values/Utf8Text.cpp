/*
 * Checks and quotes bytes meant as UTF-8, walking them one character at a time with readUtf8Char.
 * That reader reports a byte that begins no character with length 1, and a surrogate with its
 * three bytes. firstStrayByte finds the first such byte, strayBytesShown escapes each one, and
 * notUtf8Verdict joins the two into a single message.
 */
#include "platform/values/Utf8Text.h"

#include <cstdio>

#include "platform/values/XmlCharacters.h"

namespace vxe {

std::size_t firstStrayByte(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Char c = readUtf8Char(bytes, i);
    if (c.kind != Utf8Char::Char) return i;
    i += c.length;
  }
  return std::string_view::npos;
}

std::string strayBytesShown(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Char c = readUtf8Char(bytes, i);
    if (c.kind == Utf8Char::Char) {
      shown.append(bytes, i, c.length);
    } else {
      // A surrogate's three bytes are each shown: none of them is text.
      for (std::size_t k = 0; k < c.length; ++k) {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(bytes[i + k]));
        shown += code;
      }
    }
    i += c.length;
  }
  return shown;
}

std::string notUtf8Verdict(std::string_view what, std::string_view bytes) {
  const std::size_t stray = firstStrayByte(bytes);
  if (stray == std::string_view::npos) return {};
  char code[5];
  // Only the first stray byte is named, though the quoted text escapes every one.
  std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(bytes[stray]));
  return std::string(what) + " (\"" + strayBytesShown(bytes) + "\") holds the byte " + code + ", which is not UTF-8";
}

}  // namespace vxe
