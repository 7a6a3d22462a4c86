#pragma once
// Standard folders. Each answers "" when the platform has none.

#include <string>

namespace vxe {

class Folders {
 public:
  virtual ~Folders() = default;
  virtual std::string documents() const = 0;      // the user's documents
  virtual std::string userAppData() const = 0;    // per-user application data
  virtual std::string commonAppData() const = 0;  // system-wide application data
  virtual std::string programFolder() const = 0;  // the executable's folder
  // The file the documents folder's place is read from (user-dirs.dirs on a
  // desktop that names its folders); "" where there is none.
  virtual std::string folderNamesFile() const { return {}; }
};

}  // namespace vxe
