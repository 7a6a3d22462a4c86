#include "platform/values/FindText.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VXE_FIND_TEXT_AVX2 1
#endif

namespace vxe {

namespace {

// The places from `at` to `last` one by one: the tail a wider search leaves.
std::size_t findByteByByte(const char* data, std::size_t last, std::string_view what, std::size_t at) {
  for (; at <= last; ++at)
    if (data[at] == what.front() && std::memcmp(data + at, what.data(), what.size()) == 0) return at;
  return std::string_view::npos;
}

// Sixteen places at a time: those whose byte is `what`'s first, the next
// its second and byte n-1 further on its last; only those are compared
// whole. In XML, where "</" begins the text, few places pass.
std::size_t findSixteenAtATime(std::string_view text, std::string_view what, std::size_t from) {
  const std::size_t n = what.size();
  if (n == 0 || from > text.size() || text.size() - from < n) return std::string_view::npos;
  const char* const data = text.data();
  const std::size_t last = text.size() - n;  // the last place `what` may start
  std::size_t at = from;
#if defined(__SSE2__)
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
  return findByteByByte(data, last, what, at);
}

#if defined(VXE_FIND_TEXT_AVX2)
// The same test, thirty-two places at a time, on machines that have the
// wider instructions: the search of a company's records for their end tags
// ran at half the speed the memory delivers the text.
__attribute__((target("avx2"))) std::size_t findThirtyTwoAtATime(std::string_view text, std::string_view what,
                                                                 std::size_t from) {
  const std::size_t n = what.size();
  if (n == 0 || from > text.size() || text.size() - from < n) return std::string_view::npos;
  const char* const data = text.data();
  const std::size_t last = text.size() - n;
  std::size_t at = from;
  if (n >= 2) {
    const __m256i first = _mm256_set1_epi8(what[0]);
    const __m256i second = _mm256_set1_epi8(what[1]);
    const __m256i final = _mm256_set1_epi8(what[n - 1]);
    for (; at + 32 <= last + 1; at += 32) {
      // (A lambda, as above, would be built without the wider instructions.)
      const __m256i atFirst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
      const __m256i atSecond = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 1));
      const __m256i atFinal = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + n - 1));
      const __m256i pass =
          _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(atFirst, first), _mm256_cmpeq_epi8(atSecond, second)),
                           _mm256_cmpeq_epi8(atFinal, final));
      for (auto candidates = static_cast<unsigned>(_mm256_movemask_epi8(pass)); candidates != 0;
           candidates &= candidates - 1) {
        const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(candidates));
        if (std::memcmp(data + place, what.data(), n) == 0) return place;
      }
    }
  }
  return findByteByByte(data, last, what, at);
}
#endif

FindTextForm widestForm() {
#if defined(VXE_FIND_TEXT_AVX2)
  if (__builtin_cpu_supports("avx2")) return findThirtyTwoAtATime;
#endif
  return findSixteenAtATime;
}

}  // namespace

std::size_t findText(std::string_view text, std::string_view what, std::size_t from) {
  static const FindTextForm form = widestForm();
  return form(text, what, from);
}

std::vector<FindTextForm> findTextForms() {
  std::vector<FindTextForm> forms = {findSixteenAtATime};
  if (widestForm() != findSixteenAtATime) forms.push_back(widestForm());
  return forms;
}

}  // namespace vxe
