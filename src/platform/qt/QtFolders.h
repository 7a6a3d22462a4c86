#pragma once
// Standard folders from QStandardPaths, in native form without a trailing
// separator.

#include "platform/Folders.h"

namespace vxe {

class QtFolders : public Folders {
 public:
  // Why the program's own folders cannot be told, "" when they can; asked
  // before anything is read or written, and before documents(),
  // userAppData() or the settings, which must not be asked when this
  // refuses.
  //
  // Qt turns the names it finds (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, the
  // documents folder that user-dirs.dirs names) into text and back: a name
  // whose bytes are not UTF-8 comes back with U+FFFD in it, another folder,
  // which the program would make and use, passing over the files the user
  // keeps in the real one. Such a name is refused, its bytes looked at
  // before Qt reads them.
  //
  // On a desktop that names its folders, the documents folder is named in
  // user-dirs.dirs in the configuration folder, which QStandardPaths reads
  // the ordinary way: a FIFO there would stop the program for ever, and a
  // file it cannot read (a link that leads nowhere, a folder) would be
  // passed over for ~/Documents, a folder the user did not name. Looked at
  // and read without waiting; no file there at all is no refusal (the
  // documents folder is then ~/Documents).
  std::string foldersRefusal() const;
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
