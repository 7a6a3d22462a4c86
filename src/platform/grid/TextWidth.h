#pragma once
// The width of a cell's text as the grid measures it for fitting columns.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Whether every character is one byte and no line breaks: then the
// longest line's length is the text's size. Looked at eight bytes at a time:
// every cell of every row is measured when a column is fitted.
inline bool isPlainText(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  // Whether a word of bytes below 0x80 holds the byte b.
  const auto holds = [](std::uint64_t word, unsigned char b) {
    const std::uint64_t x = word ^ (kOnes * b);
    return ((x - kOnes) & ~x & kHighs) != 0;
  };
  const char* p = text.data();
  std::size_t n = text.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if ((word & kHighs) != 0 || holds(word, '\n') || holds(word, '\r')) return false;
  }
  for (; n > 0; ++p, --n) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x80 || c == '\n' || c == '\r') return false;
  }
  return true;
}

// A cell's width as longestLineLength gives it, the quick way for text known
// (or found) to be one-byte characters on one line.
inline int cellWidth(std::string_view text, bool plain) {
  text = text.substr(0, kMaxMeasuredBytes);
  if (plain || isPlainText(text)) return static_cast<int>(std::min<std::size_t>(text.size(), kMaxFittedWidth));
  return longestLineLength(text);
}

}  // namespace vxe
