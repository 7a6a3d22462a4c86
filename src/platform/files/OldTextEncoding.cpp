#include "platform/files/OldTextEncoding.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/values/TextDecoder.h"
#include "platform/values/XmlCharacters.h"

namespace vxe {
namespace {

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Char c = readUtf8Char(bytes, i);
    if (c.kind != Utf8Char::Char) return false;
    i += c.length;
  }
  return true;
}

// An old file of the user's own: every byte gives a character (the five
// Windows-1252 leaves undefined keep their own value, as Windows converts
// them; a lone surrogate or a last odd byte of UTF-16 stands for none).
std::string decodeKept(TextEncoding encoding, std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  TextDecoder(encoding, TextDecoder::Undefined::Kept).decode(bytes, true, out);
  return out;
}

std::string utf8FromCp1252(std::string_view bytes) { return decodeKept(TextEncoding::Windows1252, bytes); }

// A file that begins with a UTF-16 byte-order mark is UTF-16 as a whole, of
// the order the mark says, the mark dropped; none otherwise. Neither mark
// is valid UTF-8, and the program's files in the code page begin with
// their header or a row, never with "ÿþ" or "þÿ".
std::optional<std::string> utf8FromUtf16File(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return decodeKept(TextEncoding::Utf16LE, bytes.substr(2));
  if (bytes.starts_with("\xFE\xFF")) return decodeKept(TextEncoding::Utf16BE, bytes.substr(2));
  return std::nullopt;
}

}  // namespace

std::string utf8FromFileBytes(std::string bytes) {
  if (auto text = utf8FromUtf16File(bytes)) return std::move(*text);
  if (!isValidUtf8(bytes)) return utf8FromCp1252(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  return bytes;
}

std::string utf8FromFileLines(std::string_view bytes) {
  if (auto text = utf8FromUtf16File(bytes)) return std::move(*text);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  bool first = true;
  while (!bytes.empty()) {
    // LF is one byte in both encodings, so a line is found before it is decoded.
    const auto end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
    bytes.remove_prefix(line.size());
    if (!isValidUtf8(line)) {
      out += utf8FromCp1252(line);
    } else {
      if (first && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
      out += line;
    }
    first = false;
  }
  return out;
}

}  // namespace vxe
