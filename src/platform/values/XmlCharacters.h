#pragma once
// The characters XML allows in a document, read from UTF-8 text.
//
// XML holds no control character but TAB, LF and CR, no U+FFFE or U+FFFF and
// no surrogate, and its text must be UTF-8 (once decoded): a file holding
// anything else is no XML, and a reader refuses it. Business text is almost
// all ASCII, so the bytes that may begin such a thing (those below 0x20 but
// TAB, LF and CR, and every byte from 0x80 on) are looked for many at a time,
// and only the characters they begin are read one by one.

#include <cstddef>
#include <string>
#include <string_view>

namespace vxe {

// Char of XML 1.0.
constexpr bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// One character of UTF-8 text as written.
struct Utf8Char {
  enum Kind {
    Char,       // a character, written as UTF-8 writes it
    Surrogate,  // the three bytes a surrogate (U+D800 to U+DFFF) would take: no character alone
    NoUtf8,     // a byte that begins no UTF-8 character (or one cut off by the text's end)
  };
  Kind kind = Char;
  char32_t code = 0;       // the character or surrogate; for NoUtf8 the byte's value
  std::size_t length = 1;  // the bytes it takes (NoUtf8: the one byte)

  bool isXml() const { return kind == Char && isXmlChar(code); }
};

// Reads the character that starts at text[at] (at < text.size()).
Utf8Char readUtf8Char(std::string_view text, std::size_t at);

// Where the first character XML does not allow starts (Utf8Char says what it
// is), or npos when the text holds none. A character cut off by the text's
// end counts as bytes that are no UTF-8.
std::size_t firstNonXmlChar(std::string_view text);

// What is wrong with a character XML does not allow, for a message:
// "U+0001, a control character, which XML does not allow".
std::string describeNonXmlChar(const Utf8Char& c);

}  // namespace vxe
