#include "platform/values/FindText.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vxe {

std::size_t findText(std::string_view text, std::string_view what, std::size_t from) {
  const std::size_t n = what.size();
  if (n == 0 || from > text.size() || text.size() - from < n) return std::string_view::npos;
  const char* const data = text.data();
  const std::size_t last = text.size() - n;  // the last place `what` may start
  std::size_t at = from;
#if defined(__SSE2__)
  // Sixteen places at a time: those whose byte is `what`'s first, the
  // next its second and byte n-1 further on its last; only those are
  // compared whole. In XML, where "</" begins the text, few places pass.
  if (n >= 2) {
    const __m128i first = _mm_set1_epi8(what[0]);
    const __m128i second = _mm_set1_epi8(what[1]);
    const __m128i final = _mm_set1_epi8(what[n - 1]);
    for (; at + 16 <= last + 1; at += 16) {
      const auto bytesAt = [&](std::size_t offset) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + offset));
      };
      const __m128i pass =
          _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(bytesAt(0), first), _mm_cmpeq_epi8(bytesAt(1), second)),
                        _mm_cmpeq_epi8(bytesAt(n - 1), final));
      for (auto candidates = static_cast<unsigned>(_mm_movemask_epi8(pass)); candidates != 0;
           candidates &= candidates - 1) {
        const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(candidates));
        if (std::memcmp(data + place, what.data(), n) == 0) return place;
      }
    }
  }
#endif
  for (; at <= last; ++at)
    if (data[at] == what.front() && std::memcmp(data + at, what.data(), n) == 0) return at;
  return std::string_view::npos;
}

}  // namespace vxe
