#pragma once
// The width of a cell's text as the grid measures it for fitting columns.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vxe {

// No column is fitted wider than this many characters, far more than any
// screen shows, and no more of a cell than this is read to measure it: a memo
// of megabytes then costs what a long line costs, in the grid and in the
// window that sizes its columns from the grid's widths.
inline constexpr int kMaxFittedWidth = 1024;
inline constexpr std::size_t kMaxMeasuredBytes = 64 * 1024;

// Characters of the longest line of text (a multi-byte UTF-8 character
// counts once; CR and LF start a new line), at most kMaxFittedWidth, read
// from the first kMaxMeasuredBytes of the text.
inline int longestLineLength(std::string_view text) {
  text = text.substr(0, kMaxMeasuredBytes);
  int longest = 0;
  int current = 0;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      longest = std::max(longest, ++current);
      if (longest >= kMaxFittedWidth) return kMaxFittedWidth;
    }
  }
  return longest;
}

}  // namespace vxe
