#include "platform/files/OldTextEncoding.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/values/TextDecoder.h"
#include "platform/values/Utf8Text.h"

namespace vxe {
namespace {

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
//
// A last odd byte (one added or lost by a tool that took the file for
// bytes) stands at the end of the last line, before the line ends that
// close the text: on a line of its own it would be passed over by readers
// that skip a line naming nothing, and the damage would go unseen.
std::optional<std::string> utf8FromUtf16File(std::string_view bytes) {
  TextEncoding encoding;
  if (bytes.starts_with("\xFF\xFE")) {
    encoding = TextEncoding::Utf16LE;
  } else if (bytes.starts_with("\xFE\xFF")) {
    encoding = TextEncoding::Utf16BE;
  } else {
    return std::nullopt;
  }
  std::string text = decodeKept(encoding, bytes.substr(2));
  constexpr std::string_view kNoCharacter = "\xEF\xBF\xBD";  // U+FFFD
  if (bytes.size() % 2 != 0 && text.ends_with(kNoCharacter)) {
    text.resize(text.size() - kNoCharacter.size());
    const std::size_t lineEnds = text.find_last_not_of("\r\n") + 1;  // npos + 1: all of it
    text.insert(lineEnds, kNoCharacter);
  }
  return text;
}

}  // namespace

std::string utf8FromFileBytes(std::string bytes) {
  if (auto text = utf8FromUtf16File(bytes)) return std::move(*text);
  if (!isUtf8(bytes)) return utf8FromCp1252(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  return bytes;
}

std::string utf8FromFileLines(std::string_view bytes) {
  if (auto text = utf8FromUtf16File(bytes)) return std::move(*text);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  bool first = true;
  while (!bytes.empty()) {
    // CR and LF are one byte each in both encodings, so a line is found
    // before it is decoded, whichever of them ends it.
    const auto end = bytes.find_first_of("\r\n");
    std::string_view line = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
    bytes.remove_prefix(line.size());
    if (!isUtf8(line)) {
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
