#pragma once
// The width of a cell's text as the grid measures it for fitting columns.

#include <algorithm>
#include <string_view>

namespace vxe {

// Characters of the longest line of text (a multi-byte UTF-8 character
// counts once; CR and LF start a new line).
inline int longestLineLength(std::string_view text) {
  int longest = 0;
  int current = 0;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      longest = std::max(longest, ++current);
    }
  }
  return longest;
}

// Whether every character is one byte and no line breaks: then the
// longest line's length is the text's size.
inline bool isPlainText(std::string_view text) {
  unsigned char any = 0;
  bool breaks = false;
  for (char c : text) {
    any |= static_cast<unsigned char>(c);
    breaks |= c == '\n' || c == '\r';
  }
  return any < 0x80 && !breaks;
}

}  // namespace vxe
