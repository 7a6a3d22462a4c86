#include "platform/files/OldTextEncoding.h"

#include <cstdint>
#include <string_view>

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

// Every byte gives a character: the five Windows-1252 leaves undefined keep
// their own value, as Windows converts them.
std::string utf8FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  TextDecoder(TextEncoding::Windows1252, TextDecoder::Undefined::Kept).decode(bytes, true, out);
  return out;
}

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

// UTF-16 without its byte-order mark, in the byte order the mark gave.
std::string utf8FromUtf16(std::string_view bytes, bool littleEndian) {
  const auto unitAt = [&](std::size_t i) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return littleEndian ? first | (second << 8) : (first << 8) | second;
  };
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const std::uint32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const std::uint32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8Character(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
        i += 2;
        continue;
      }
    }
    appendUtf8Character(unit >= 0xD800 && unit <= 0xDFFF ? kReplacementCharacter : unit, out);
  }
  if (i < bytes.size()) appendUtf8Character(kReplacementCharacter, out);
  return out;
}

}  // namespace

std::string utf8FromFileBytes(std::string bytes) {
  if (!isValidUtf8(bytes)) return utf8FromCp1252(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  return bytes;
}

std::string utf8FromFileLines(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return utf8FromUtf16(bytes.substr(2), true);
  if (bytes.starts_with("\xFE\xFF")) return utf8FromUtf16(bytes.substr(2), false);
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
