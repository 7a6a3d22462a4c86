#pragma once
// Start-up: the edition, the product folder and the user folders.

#include <string>

#include "platform/Dialogs.h"
#include "platform/Folders.h"

namespace vxe {

// Shell special-folder numbers the program asks for.
namespace csidl {
inline constexpr int Personal = 5;        // the user's documents
inline constexpr int AppData = 26;        // the user's application data
inline constexpr int CommonAppData = 35;  // application data of all users
}  // namespace csidl

// The values set once at start-up and kept for the program's life.
struct Installation {
  bool serverEdition = false;
  std::string folderName;        // "01 Varnley Exporter 7.0" (+ " Server")
  std::string userFolder;        // documents + folderName: every file the user keeps
  std::string sharedDataFolder;  // all users' application data + folderName
  std::string appDataFolder;     // the user's application data + folderName
  std::string applicationTitle;  // the title of every box that gives none
};

// True when the upper-cased executable name (without extension) contains
// "SERVER EDITION".
bool isServerEditionName(const std::string& executableName);

// The folder's path followed by a separator, or "" when the platform has none.
std::string GetSpecialFolderPath(const Folders& folders, int specialFolder);

// The edition, titles and folder names of this start.
Installation installationFor(const std::string& executableName, const Folders& folders);

// Creates each of the three folders that does not exist yet (one level, in
// its special folder). A sub-folder whose name equals the product folder name
// in any letter case counts as present, and the installation's path of that
// folder then names it as it is spelt on the disk. Reports a failure in the
// error box and leaves the folders after the failing one alone. A special
// folder the platform does not have is skipped.
void CheckUserFolders(Installation& installation, const Folders& folders, Dialogs& dialogs);

}  // namespace vxe
