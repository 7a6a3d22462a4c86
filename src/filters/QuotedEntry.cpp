#include "filters/QuotedEntry.h"

#include <unicode/uchar.h>

#include <cstdio>

#include "platform/values/XmlCharacters.h"

namespace vxe {
namespace {

// A character shown as its code rather than as itself.
bool isEscaped(char32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) return true;
  // The marks of every script, not only the Latin accents: each one drawn
  // on the character before it is invisible as a character of its own.
  return (U_GET_GC_MASK(static_cast<UChar32>(code)) & U_GC_M_MASK) != 0;
}

void appendEscape(std::string& out, unsigned unit) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\u%04X", unit);
  out += hex;
}

}  // namespace

std::string quotedEntry(std::string_view entry, std::size_t characters) {
  std::string out = "\"";
  std::size_t seen = 0;
  for (std::size_t i = 0; i < entry.size();) {
    if (seen++ == characters) {
      out += "\xE2\x80\xA6";
      break;
    }
    const Utf8Char c = readUtf8Char(entry, i);
    const std::string_view character = entry.substr(i, c.length);
    i += c.length;
    const char32_t code = c.kind == Utf8Char::Char ? c.code : U'\uFFFD';
    if (isEscaped(code)) {
      if (code > 0xFFFF) {
        const char32_t above = code - 0x10000;
        appendEscape(out, 0xD800 + static_cast<unsigned>(above >> 10));
        appendEscape(out, 0xDC00 + static_cast<unsigned>(above & 0x3FF));
      } else {
        appendEscape(out, static_cast<unsigned>(code));
      }
    } else if (character == "\"") {
      out += "\"\"";
    } else {
      out += character;
    }
  }
  return out + '"';
}

}  // namespace vxe
