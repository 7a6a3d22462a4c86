#pragma once
// The desktop shell: open an address or a file with its default application,
// or a file in the text editor. Each returns false when nothing could open it.

#include <string>

namespace vxe {

class Shell {
 public:
  virtual ~Shell() = default;
  virtual bool openUrl(const std::string& url) = 0;
  virtual bool openFile(const std::string& path) = 0;
  virtual bool openInTextEditor(const std::string& path) = 0;
};

}  // namespace vxe
