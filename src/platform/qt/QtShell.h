#pragma once
// The desktop shell through Qt: web and e-mail addresses in the default
// browser or mail program, files in their default application, and files in
// the desktop's default text editor.

#include <string>

#include "platform/Shell.h"

namespace vxe {

class QtShell : public Shell {
 public:
  // Only https addresses with a host and mailto addresses with a recipient;
  // anything else (file:, http:, javascript:, a bare path) is refused.
  bool openUrl(const std::string& url) override;
  bool openFile(const std::string& path) override;
  bool openInTextEditor(const std::string& path) override;

  static bool isOpenableUrl(const std::string& url);
};

}  // namespace vxe
