#pragma once
// Helpers the fuzz targets share: the input as text, split into lines, and a
// check that stops the run with a message when a property fails.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace vxe::fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The text cut at every `separator`; the last piece may be empty.
inline std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const auto at = text.find(separator);
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

// A failed property is a finding: abort so that libFuzzer keeps the input.
inline void require(bool holds, const char* property, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n%.*s\n", property, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace vxe::fuzz
