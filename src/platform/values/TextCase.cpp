#include "platform/values/TextCase.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace vxe {

namespace {

// Upper-cases the character at pos into out (up to four bytes) and moves pos
// past it; returns how many bytes it wrote. A byte that starts no valid UTF-8
// character is copied alone.
std::size_t foldOne(std::string_view text, std::size_t& pos, std::uint8_t* out) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::uint8_t lead = bytes[pos];
  if (lead < 0x80) {
    out[0] = lead >= 'a' && lead <= 'z' ? static_cast<std::uint8_t>(lead - 'a' + 'A') : lead;
    ++pos;
    return 1;
  }
  // One character at a time, so that no text is too long for ICU's indices.
  const auto window = static_cast<std::int32_t>(std::min<std::size_t>(U8_MAX_LENGTH, text.size() - pos));
  std::int32_t length = 0;
  UChar32 c = 0;
  U8_NEXT(bytes + pos, length, window, c);
  if (c < 0) {
    out[0] = lead;
    ++pos;
    return 1;
  }
  std::int32_t written = 0;
  U8_APPEND_UNSAFE(out, written, u_toupper(c));
  pos += static_cast<std::size_t>(length);
  return static_cast<std::size_t>(written);
}

// The bytes of a text's upper-cased form, one at a time, without building it.
class FoldedBytes {
 public:
  explicit FoldedBytes(std::string_view text) : text_(text) {}
  // The next byte, or -1 past the end.
  int next() {
    if (at_ == length_) {
      if (pos_ >= text_.size()) return -1;
      length_ = foldOne(text_, pos_, buffer_);
      at_ = 0;
    }
    return buffer_[at_++];
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::uint8_t buffer_[U8_MAX_LENGTH] = {};
  std::size_t length_ = 0;
  std::size_t at_ = 0;
};

}  // namespace

std::string upperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::uint8_t buffer[U8_MAX_LENGTH];
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = foldOne(text, pos, buffer);
    out.append(reinterpret_cast<const char*>(buffer), n);
  }
  return out;
}

int compareNoCase(std::string_view a, std::string_view b) {
  // UTF-8 keeps the order of character codes, so the bytes compare as the characters do.
  FoldedBytes x(a), y(b);
  while (true) {
    const int p = x.next();
    const int q = y.next();
    if (p != q) return p < q ? -1 : 1;
    if (p < 0) return 0;
  }
}

bool equalsNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) == 0; }

std::string_view trimBlanks(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace vxe
