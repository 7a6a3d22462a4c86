/*
 * Places every standard folder under the given root; the folder-names file path stays empty unless
 * a test assigns it.
 */
#include "support/FakeFolders.h"

#include <filesystem>

namespace vxe::test {

FakeFolders::FakeFolders(const std::string& root) {
  const std::filesystem::path base(root);
  documentsPath = (base / "Documents").string();
  userAppDataPath = (base / "AppData").string();
  commonAppDataPath = (base / "CommonAppData").string();
  programFolderPath = (base / "Program").string();
}

}  // namespace vxe::test
