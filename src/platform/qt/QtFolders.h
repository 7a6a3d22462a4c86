#pragma once
// Standard folders from QStandardPaths, in native form without a trailing
// separator.

#include "platform/Folders.h"

namespace vxe {

class QtFolders : public Folders {
 public:
  // Why the documents folder cannot be told, "" when it can. On a desktop
  // that names its folders, the documents folder is named in user-dirs.dirs
  // in the configuration folder, which QStandardPaths reads the ordinary
  // way: a FIFO there would stop the program for ever, and a file it cannot
  // read (a link that leads nowhere, a folder) would be passed over for
  // ~/Documents, a folder the user did not name. Looked at without waiting;
  // no file there at all is no refusal (the documents folder is then
  // ~/Documents). Asked before documents(), which must not be asked when
  // this refuses.
  std::string documentsRefusal() const;
  std::string documents() const override;
  std::string userAppData() const override;
  // The first system-wide configuration or application-data folder that
  // exists and that this user may write in; "" when there is none (an
  // ordinary user on Linux has none).
  std::string commonAppData() const override;
  std::string programFolder() const override;
  std::string folderNamesFile() const override;
};

}  // namespace vxe
