#pragma once
// Standard folders from QStandardPaths, in native form without a trailing
// separator.

#include "platform/Folders.h"

namespace vxe {

class QtFolders : public Folders {
 public:
  std::string documents() const override;
  std::string userAppData() const override;
  // The first system-wide configuration or application-data folder that
  // exists and that this user may write in; "" when there is none (an
  // ordinary user on Linux has none).
  std::string commonAppData() const override;
  std::string programFolder() const override;
};

}  // namespace vxe
