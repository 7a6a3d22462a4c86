#include "platform/values/XmlCharacters.h"

#include <cstdint>
#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VXE_CHARACTERS_AVX2 1
#endif

namespace vxe {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Whether a byte may begin something XML does not allow: a control
// character other than TAB, LF and CR, or any byte of a non-ASCII character.
bool isSuspect(unsigned char b) { return b >= 0x80 || (b < 0x20 && b != '\t' && b != '\n' && b != '\r'); }

std::size_t suspectsByteByByte(const char* data, std::size_t size, std::size_t pos) {
  while (pos < size && !isSuspect(static_cast<unsigned char>(data[pos]))) ++pos;
  return pos;
}

// The first suspect byte from pos on, or size, sixty-four bytes a round. A
// signed compare takes the bytes from 0x80 on for negative, so "below 0x20"
// covers them too; only a round that holds such a byte looks whether it is
// TAB, LF or CR.
#if defined(__SSE2__)
std::size_t suspectsSixteenAtATime(const char* data, std::size_t size, std::size_t pos) {
  const __m128i space = _mm_set1_epi8(0x20), tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'),
                cr = _mm_set1_epi8('\r');
  for (; pos + 64 <= size; pos += 64) {
    __m128i bytes[4], below[4];
    for (int part = 0; part < 4; ++part) {
      bytes[part] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 16 * part));
      below[part] = _mm_cmplt_epi8(bytes[part], space);
    }
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(below[0], below[1]), _mm_or_si128(below[2], below[3]))) == 0)
      continue;
    std::uint64_t suspects = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i allowed =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes[part], tab), _mm_cmpeq_epi8(bytes[part], lf)),
                       _mm_cmpeq_epi8(bytes[part], cr));
      const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(allowed, below[part])));
      suspects |= static_cast<std::uint64_t>(bits) << (16 * part);
    }
    if (suspects != 0) return pos + static_cast<std::size_t>(__builtin_ctzll(suspects));
  }
  return suspectsByteByByte(data, size, pos);
}
#endif

#if defined(VXE_CHARACTERS_AVX2)
// The same, thirty-two bytes a compare, on machines that have the wider
// instructions: the check runs over every byte of a company as it is read.
__attribute__((target("avx2"))) std::size_t suspectsThirtyTwoAtATime(const char* data, std::size_t size,
                                                                     std::size_t pos) {
  const __m256i space = _mm256_set1_epi8(0x20), tab = _mm256_set1_epi8('\t'), lf = _mm256_set1_epi8('\n'),
                cr = _mm256_set1_epi8('\r');
  for (; pos + 64 <= size; pos += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + pos));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + pos + 32));
    const __m256i belowLow = _mm256_cmpgt_epi8(space, low), belowHigh = _mm256_cmpgt_epi8(space, high);
    if (_mm256_movemask_epi8(_mm256_or_si256(belowLow, belowHigh)) == 0) continue;
    const __m256i allowedLow = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(low, tab), _mm256_cmpeq_epi8(low, lf)),
                                               _mm256_cmpeq_epi8(low, cr));
    const __m256i allowedHigh = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(high, tab), _mm256_cmpeq_epi8(high, lf)), _mm256_cmpeq_epi8(high, cr));
    const std::uint64_t suspects =
        static_cast<std::uint64_t>(
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_andnot_si256(allowedLow, belowLow)))) |
        static_cast<std::uint64_t>(
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_andnot_si256(allowedHigh, belowHigh))))
            << 32;
    if (suspects != 0) return pos + static_cast<std::size_t>(__builtin_ctzll(suspects));
  }
  return suspectsByteByByte(data, size, pos);
}
#endif

using SuspectSearch = std::size_t (*)(const char* data, std::size_t size, std::size_t pos);

SuspectSearch widestSuspectSearch() {
#if defined(VXE_CHARACTERS_AVX2)
  if (__builtin_cpu_supports("avx2")) return suspectsThirtyTwoAtATime;
#endif
#if defined(__SSE2__)
  return suspectsSixteenAtATime;
#else
  return suspectsByteByByte;
#endif
}

// The first suspect byte from pos on, or size.
std::size_t nextSuspect(const char* data, std::size_t size, std::size_t pos) {
  static const SuspectSearch search = widestSuspectSearch();
  return search(data, size, pos);
}

std::string hex(char32_t code, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(code));
  return text;
}

}  // namespace

Utf8Char readUtf8Char(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {Utf8Char::Char, lead, 1};
  const Utf8Char noUtf8{Utf8Char::NoUtf8, lead, 1};
  std::size_t length = 0;
  // The range the second byte must fall in: it rules out overlong forms,
  // surrogates (after ED) and what lies past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return noUtf8;
  }
  if (text.size() - at < length) return noUtf8;
  for (std::size_t i = 1; i < length; ++i)
    if (!isContinuation(byte(i))) return noUtf8;
  char32_t code = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  if (lead == 0xED && byte(1) >= 0xA0) return {Utf8Char::Surrogate, code, 3};
  if (byte(1) < low || byte(1) > high) return noUtf8;
  return {Utf8Char::Char, code, length};
}

std::size_t firstNonXmlChar(std::string_view text) {
  for (std::size_t pos = 0;;) {
    pos = nextSuspect(text.data(), text.size(), pos);
    if (pos == text.size()) return kNone;
    const Utf8Char c = readUtf8Char(text, pos);
    if (!c.isXml()) return pos;
    pos += c.length;
  }
}

std::string describeNonXmlChar(const Utf8Char& c) {
  switch (c.kind) {
    case Utf8Char::NoUtf8: return "the byte 0x" + hex(c.code, 2) + " begins no UTF-8 character";
    case Utf8Char::Surrogate: return "U+" + hex(c.code, 4) + " is a surrogate, which stands for no character alone";
    case Utf8Char::Char: break;
  }
  if (c.code < 0x20) return "U+" + hex(c.code, 4) + " is a control character XML does not allow";
  return "U+" + hex(c.code, 4) + " is a character XML does not allow";
}

}  // namespace vxe
