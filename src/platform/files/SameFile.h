#pragma once
// Whether two paths lead to one file: the same device and inode, however
// each path is spelt ("dir/../file", a relative path), through symbolic
// links and hard links alike. A path that names nothing (or cannot be
// examined) is the same file as none: false, never an exception.

#include <string>

namespace vxe {

bool isSameFile(const std::string& first, const std::string& second);

// Whether two paths name one file, or one place for a file that is not
// there yet: the same file, or the same name in the same folder (the folder
// by any spelling or link), so a file made at one is the file at the other.
bool isSamePlace(const std::string& first, const std::string& second);

}  // namespace vxe
