#pragma once
// The generator's own pseudo-random numbers. SplitMix64 is tiny, fast and
// fully specified, so a seed gives the same company on every compiler and
// standard library (the std:: distributions do not promise that).

#include <cstdint>
#include <span>
#include <string_view>

namespace vxe::qbgen {

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  // A stream of its own for one part of the company, so that adding a new
  // record kind does not shift the numbers every other kind draws.
  SplitMix64(std::uint64_t seed, std::string_view stream) : state_(seed ^ hash(stream)) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // In [0, n); 0 when n is 0. The modulo bias is far below anything test
  // data could show.
  std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : next() % n; }

  // Uniform in [lo, hi].
  std::int64_t between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(hi - lo) + 1));
  }

  // True with the given chance in percent.
  bool chance(unsigned percent) { return below(100) < percent; }

  template <class T>
  const T& pick(std::span<const T> items) {
    return items[below(items.size())];
  }

 private:
  static std::uint64_t hash(std::string_view s) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
    return h;
  }

  std::uint64_t state_;
};

}  // namespace vxe::qbgen
