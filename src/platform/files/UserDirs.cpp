#include "platform/files/UserDirs.h"

#include "platform/values/TextLines.h"

namespace vxe {

std::optional<std::string> userDirsValue(std::string_view text, std::string_view name) {
  constexpr std::string_view kPrefix = "XDG_";
  constexpr std::string_view kSuffix = "_DIR=";
  std::optional<std::string> found;
  for (const std::string_view line : textLines(text)) {
    if (!line.starts_with(kPrefix)) continue;
    // The folder's name runs to the last "_DIR=": a value that holds one
    // makes the line name another folder, as Qt reads it.
    const std::size_t end = line.rfind(kSuffix);
    if (end == std::string_view::npos || end < kPrefix.size()) continue;
    if (line.substr(kPrefix.size(), end - kPrefix.size()) != name) continue;
    std::string_view value = line.substr(end + kSuffix.size());
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    found = std::string(value);
  }
  return found;
}

}  // namespace vxe
