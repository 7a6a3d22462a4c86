#include "platform/files/SameFile.h"

#include <filesystem>
#include <system_error>

namespace vxe {

bool isSameFile(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return false;
  std::error_code ec;
  const bool same = std::filesystem::equivalent(first, second, ec);
  return !ec && same;
}

}  // namespace vxe
