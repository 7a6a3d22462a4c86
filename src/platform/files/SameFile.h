#pragma once
// Whether two paths lead to one file: the same device and inode, however
// each path is spelt ("dir/../file", a relative path), through symbolic
// links and hard links alike. A path that names nothing (or cannot be
// examined) is the same file as none: false, never an exception.

#include <string>

namespace vxe {

bool isSameFile(const std::string& first, const std::string& second);

}  // namespace vxe
