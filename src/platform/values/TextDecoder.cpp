/*
 * Maps encoding names to the TextEncoding values the program reads, and turns bytes in those
 * encodings into UTF-8 through an ICU converter. kKnown ties each value to ICU's own converter
 * name and to the name messages use; textEncodingNamed and the constructor both look encodings up
 * there. A TextDecoder owns one converter for its whole life and is fed block after block through
 * decode. The converter's state and any pending surrogate half in high_ carry over between calls,
 * so blocks must come in order and the final one must be flagged as last.
 */
#include "platform/values/TextDecoder.h"

#include <unicode/ucnv.h>

#include <cstdio>
#include <stdexcept>

namespace vxe {

namespace {

// One encoding the program reads. icuName is what ucnv_getName reports for the converter, so any
// alias ICU resolves to it matches; name is what messages show.
struct Known {
  const char* icuName;  // ICU's own name for the converter
  TextEncoding encoding;
  const char* name;
};

constexpr Known kKnown[] = {
    {"UTF-8", TextEncoding::Utf8, "UTF-8"},
    {"UTF-16", TextEncoding::Utf16, "UTF-16"},
    {"UTF-16LE", TextEncoding::Utf16LE, "UTF-16LE"},
    {"UTF-16BE", TextEncoding::Utf16BE, "UTF-16BE"},
    {"ISO-8859-1", TextEncoding::Latin1, "ISO-8859-1"},
    {"ibm-5348_P100-1997", TextEncoding::Windows1252, "Windows-1252"},
    {"US-ASCII", TextEncoding::Ascii, "US-ASCII"},
};

// The table entry of an encoding; an encoding the table lacks falls back to the first entry,
// UTF-8.
const Known& known(TextEncoding encoding) {
  for (const Known& k : kKnown)
    if (k.encoding == encoding) return k;
  return kKnown[0];
}

// ICU turns each of these bytes into the control character of the same value, so the UTF-16 unit
// here equals the byte.
bool isUndefinedInWindows1252(char16_t unit) {
  return unit == 0x81 || unit == 0x8D || unit == 0x8F || unit == 0x90 || unit == 0x9D;
}

// Lists bytes in hex for a message: the two bytes D8 00 give "the bytes 0xD8 0x00", and zero bytes
// give "the bytes" alone.
std::string bytesText(const char* bytes, std::size_t count) {
  std::string text = count == 1 ? "the byte" : "the bytes";
  for (std::size_t i = 0; i < count; ++i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, " 0x%02X", static_cast<unsigned char>(bytes[i]));
    text += hex;
  }
  return text;
}

}  // namespace

std::optional<TextEncoding> textEncodingNamed(std::string_view name) {
  // An empty name opens the system's default converter: no name of any.
  if (name.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // ICU resolves the name or any of its aliases to one converter, whose canonical name is then
  // looked up in the table; an encoding outside the table opens a converter yet finds no match.
  UConverter* converter = ucnv_open(std::string(name).c_str(), &status);
  if (U_FAILURE(status) || !converter) return std::nullopt;
  const std::string_view icuName = ucnv_getName(converter, &status);
  std::optional<TextEncoding> found;
  for (const Known& k : kKnown)
    if (icuName == k.icuName) found = k.encoding;
  ucnv_close(converter);
  return found;
}

std::string_view textEncodingName(TextEncoding encoding) { return known(encoding).name; }

TextDecoder::TextDecoder(TextEncoding encoding, Undefined undefined) : encoding_(encoding), undefined_(undefined) {
  // Utf8 needs no decoding and Utf16 takes its byte order from a byte-order mark, so both are
  // refused here.
  if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf16)
    throw std::invalid_argument("TextDecoder: an encoding of a known byte order");
  UErrorCode status = U_ZERO_ERROR;
  converter_ = ucnv_open(known(encoding).icuName, &status);
  // Kept makes ICU write a substitute for a byte sequence that is no character; Refused makes
  // ucnv_toUnicode stop there with an error status, which decode then reports.
  if (U_SUCCESS(status))
    ucnv_setToUCallBack(converter_,
                        undefined == Undefined::Kept ? UCNV_TO_U_CALLBACK_SUBSTITUTE : UCNV_TO_U_CALLBACK_STOP, nullptr,
                        nullptr, nullptr, &status);
  // The constructor throws, so the destructor never runs; the converter has to be closed here.
  if (U_FAILURE(status)) {
    ucnv_close(converter_);
    throw std::runtime_error(std::string("ICU has no converter for ") + known(encoding).name + ": " +
                             u_errorName(status));
  }
}

TextDecoder::~TextDecoder() { ucnv_close(converter_); }

std::optional<std::string> TextDecoder::decode(std::string_view bytes, bool last, std::string& out) {
  const char* source = bytes.data();
  const char* const sourceEnd = source + bytes.size();
  char16_t buffer[4096];
  // Each round fills at most 4096 UTF-16 units. ucnv_toUnicode moves source past what it consumed,
  // so a round ending in U_BUFFER_OVERFLOW_ERROR continues with the remaining bytes.
  for (;;) {
    UChar* target = reinterpret_cast<UChar*>(buffer);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter_, &target, reinterpret_cast<UChar*>(buffer + std::size(buffer)), &source, sourceEnd,
                   nullptr, last, &status);
    const auto count = static_cast<std::size_t>(target - reinterpret_cast<UChar*>(buffer));
    // ICU decodes the five undefined bytes without error, so they must be found in its output. The
    // text before the first one is appended, and its unit, equal to the byte, is named.
    if (encoding_ == TextEncoding::Windows1252 && undefined_ == Undefined::Refused) {
      for (std::size_t i = 0; i < count; ++i) {
        if (!isUndefinedInWindows1252(buffer[i])) continue;
        appendUtf8(buffer, i, out);
        const char byte = static_cast<char>(buffer[i]);
        return bytesText(&byte, 1) + " is no character in Windows-1252 (it leaves the byte undefined)";
      }
    }
    appendUtf8(buffer, count, out);
    if (status == U_BUFFER_OVERFLOW_ERROR) continue;
    if (U_SUCCESS(status)) return std::nullopt;
    // On failure the converter holds the bytes of the offending sequence; if they cannot be
    // fetched, the message names no bytes.
    char invalid[32];
    auto length = static_cast<int8_t>(sizeof invalid);
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidChars(converter_, invalid, &length, &ignored);
    const std::size_t bad = U_SUCCESS(ignored) ? static_cast<std::size_t>(length) : 0;
    const std::string name(textEncodingName(encoding_));
    // With last set, a character whose bytes run past the end of the input gives
    // U_TRUNCATED_CHAR_FOUND.
    if (status == U_TRUNCATED_CHAR_FOUND)
      return "the text ends inside a character of " + name + " (" + bytesText(invalid, bad) + ")";
    return bytesText(invalid, bad) + (bad == 1 ? " is" : " are") + " no character in " + name;
  }
}

// Encodes UTF-16 units as UTF-8. A high surrogate waits in high_ until its low half arrives,
// possibly in the next buffer or call, and the two make one code point: D83D then DE00 give
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written F0 9F 98 80. U+00E9 takes the two-byte branch
// as C3 A9.
void TextDecoder::appendUtf8(const char16_t* units, std::size_t count, std::string& out) {
  for (std::size_t i = 0; i < count; ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      high_ = units[i];
      continue;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) c = 0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) + (c - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

}  // namespace vxe
