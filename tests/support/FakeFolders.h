#pragma once
// Standard folders a test chooses, typically inside a scratch folder.

#include <string>

#include "platform/Folders.h"

namespace vxe::test {

class FakeFolders : public Folders {
 public:
  FakeFolders() = default;
  // documents, userAppData, commonAppData and programFolder as sub-folders
  // "Documents", "AppData", "CommonAppData" and "Program" of root (not created).
  explicit FakeFolders(const std::string& root);

  std::string documents() const override { return documentsPath; }
  std::string userAppData() const override { return userAppDataPath; }
  std::string commonAppData() const override { return commonAppDataPath; }
  std::string programFolder() const override { return programFolderPath; }
  std::string folderNamesFile() const override { return folderNamesFilePath; }

  std::string documentsPath;
  std::string userAppDataPath;
  std::string commonAppDataPath;
  std::string programFolderPath;
  std::string folderNamesFilePath;
};

}  // namespace vxe::test
