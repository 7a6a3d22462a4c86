#pragma once
// The desktop shell through Qt: web and e-mail addresses in the default
// browser or mail program, files in their default application, and files in
// the desktop's default text editor.

#include <optional>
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

  // Whether the desktop names an application that opens the file by
  // default: false when it names none, nullopt where it cannot be asked
  // (the launcher's own answer then decides). The desktop's launcher would
  // otherwise take a file that nothing opens and fail unseen.
  static std::optional<bool> hasDefaultApplication(const std::string& path);
};

}  // namespace vxe
