/*
 * Compares paths with std::filesystem::equivalent, and any error from it, such as a missing path,
 * counts as not the same. For a file that is not there yet, isSamePlace compares the two names and
 * then their folders with the same test.
 */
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

bool isSamePlace(const std::string& first, const std::string& second) {
  if (isSameFile(first, second)) return true;
  if (first.empty() || second.empty()) return false;
  const std::filesystem::path one(first), other(second);
  if (one.filename().empty() || one.filename() != other.filename()) return false;
  const auto folderOf = [](const std::filesystem::path& path) {
    // A bare name such as "a.txt" has no parent, so its folder is "."; then "a.txt" and "./a.txt"
    // are the same place.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  };
  return isSameFile(folderOf(one).string(), folderOf(other).string());
}

}  // namespace vxe
