#include "app/Startup.h"

#include <filesystem>
#include <optional>

#include "app/CommandLine.h"
#include "platform/ErrorBox.h"
#include "platform/RuntimeError.h"
#include "product/ProductInfo.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

fs::path pathFromUtf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::string utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

[[noreturn]] void raiseFor(const std::error_code& error) {
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) raise(err::PathNotFound);
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system)
    raise(err::PermissionDenied);
  raise(err::PathFileAccessError);
}

// Statement numbers of one folder's check: list, compare, create.
struct FolderCheck {
  int specialFolder;
  std::string* target;
  int firstLine;
};

void checkOneFolder(const Folders& folders, const std::string& folderName, const FolderCheck& check, Procedure& proc) {
  proc.at(check.firstLine);
  const std::string special = GetSpecialFolderPath(folders, check.specialFolder);
  if (special.empty()) return;
  const fs::path parent = pathFromUtf8(special);

  // A special folder that the platform names but has not made yet (a fresh
  // user account) is made with its parents, so the product folder can go in.
  proc.at(check.firstLine + 1);
  std::error_code error;
  if (!fs::exists(parent, error)) {
    fs::create_directories(parent, error);
    if (error) raiseFor(error);
  }

  // The folder counts as present in any letter case, as on a file system
  // that ignores it; where case counts, the folder found is the one every
  // file is then read from and written to. Of several, the one spelt as
  // the program spells it wins, else the first by name, whatever order the
  // folder lists them in.
  proc.at(check.firstLine + 2);
  const std::string wanted = upperCase(folderName);
  std::optional<std::string> found;
  for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
    proc.at(check.firstLine + 4);
    std::error_code kindError;
    if (!it->is_directory(kindError)) continue;
    const std::string name = utf8(it->path().filename());
    if (upperCase(name) != wanted) continue;
    if (name == folderName) return;
    if (!found || name < *found) found = name;
  }
  if (error) raiseFor(error);
  if (found) {
    *check.target = utf8(parent / pathFromUtf8(*found));
    return;
  }

  proc.at(check.firstLine + 7);
  fs::create_directory(pathFromUtf8(*check.target), error);
  if (error) raiseFor(error);
}

}  // namespace

bool isServerEditionName(const std::string& executableName) {
  return upperCase(executableName).find("SERVER EDITION") != std::string::npos;
}

std::string GetSpecialFolderPath(const Folders& folders, int specialFolder) {
  std::string path;
  switch (specialFolder) {
    case csidl::Personal: path = folders.documents(); break;
    case csidl::AppData: path = folders.userAppData(); break;
    case csidl::CommonAppData: path = folders.commonAppData(); break;
    default: return {};
  }
  if (path.empty()) return {};
  const char separator = static_cast<char>(fs::path::preferred_separator);
  if (path.back() != separator && path.back() != '/') path += separator;
  return path;
}

Installation installationFor(const std::string& executableName, const Folders& folders) {
  Installation result;
  result.serverEdition = isServerEditionName(executableName);
  result.folderName = result.serverEdition ? kServerProductFolderName : kProductFolderName;
  result.applicationTitle = result.serverEdition ? kServerApplicationTitle : kApplicationTitle;
  result.userFolder = GetSpecialFolderPath(folders, csidl::Personal) + result.folderName;
  result.sharedDataFolder = GetSpecialFolderPath(folders, csidl::CommonAppData) + result.folderName;
  result.appDataFolder = GetSpecialFolderPath(folders, csidl::AppData) + result.folderName;
  return result;
}

void CheckUserFolders(Installation& installation, const Folders& folders, Dialogs& dialogs) {
  Procedure proc("Error in frmMirel: Function CheckUserFolders");
  try {
    const FolderCheck checks[] = {
        {csidl::Personal, &installation.userFolder, 11695},
        {csidl::CommonAppData, &installation.sharedDataFolder, 11706},
        {csidl::AppData, &installation.appDataFolder, 11717},
    };
    for (const FolderCheck& check : checks) checkOneFolder(folders, installation.folderName, check, proc);
  } catch (...) {
    proc.report(dialogs);
  }
}

}  // namespace vxe
