#pragma once
// Text in the encodings the program reads besides UTF-8, decoded into UTF-8
// a block at a time by ICU's converters: UTF-16 of either byte order,
// ISO-8859-1, Windows-1252 and US-ASCII.
//
// A byte sequence that is no character in its encoding (a lone surrogate in
// UTF-16, a byte from 0x80 on in US-ASCII) ends the decoding where it
// stands: nothing is guessed. Windows-1252 leaves five bytes undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D); ICU, like Windows itself, turns each into the
// control character of its value. A document that declares Windows-1252
// and holds one is not what it says, and the decoder refuses it; an old
// file of the user's own, of which nothing may be lost, keeps them so.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace vxe {

enum class TextEncoding {
  Utf8,
  Utf16,  // of the byte order its byte-order mark says
  Utf16LE,
  Utf16BE,
  Latin1,  // ISO-8859-1
  Windows1252,
  Ascii,  // US-ASCII
};

// The encoding a name stands for, in any letter case, under the names and
// aliases ICU knows for it ("latin1", "cp1252", "ascii"); none when the
// program reads no such encoding.
std::optional<TextEncoding> textEncodingNamed(std::string_view name);

// The encoding's usual name: "UTF-8", "ISO-8859-1", ...
std::string_view textEncodingName(TextEncoding encoding);

class TextDecoder {
 public:
  // What a byte sequence that is no character does: end the decoding
  // (Refused), or (Kept, for an old file of the user's own, of which nothing
  // may be lost) stand for the character it is in Windows-1252's undefined
  // bytes, and for U+FFFD elsewhere (a lone surrogate, a cut-off character).
  enum class Undefined { Refused, Kept };
  // An encoding of a known byte order (not Utf8 or Utf16).
  explicit TextDecoder(TextEncoding encoding, Undefined undefined = Undefined::Refused);
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  // Appends the UTF-8 text of the next bytes to out; `last` when the text
  // ends with them (a character cut off there is no character). Returns
  // what is wrong where a byte sequence is no character, out then holding
  // the text before it; the decoder is then done.
  std::optional<std::string> decode(std::string_view bytes, bool last, std::string& out);

 private:
  void appendUtf8(const char16_t* units, std::size_t count, std::string& out);

  TextEncoding encoding_;
  Undefined undefined_;
  UConverter* converter_ = nullptr;
  char16_t high_ = 0;  // the first half of a surrogate pair whose second half comes next
};

}  // namespace vxe
