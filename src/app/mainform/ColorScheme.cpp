// The main window's load event: the colour scheme. The scheme files live in
// "color schemes" in the user folder; the first start applies the default
// scheme and records that it did under "Skin".
//
// The program ships no schemes and paints none, and nothing puts a scheme
// into a new user folder: a folder without one is how every user starts, not
// a fault, so it is passed over in silence (and tried again next start). A
// scheme file that is there but cannot be read is still reported.

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"
#include "platform/RuntimeError.h"
#include "platform/files/RegularFile.h"
#include "product/ProductInfo.h"

namespace vxe {
namespace {

constexpr int kInvalidPicture = 481;

// The scheme bitmap must be there and be a bitmap.
void checkSchemePicture(const std::string& path) {
  OpenedFile file = openRegularFile(path, FileOpening::Read);
  if (isNotRegularFile(file.error()) || file.error() == std::errc::no_such_file_or_directory) raise(err::FileNotFound);
  if (!file) raise(err::PermissionDenied);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(toStream(std::move(file), "rb"), &std::fclose);
  if (!in) raise(err::PermissionDenied);
  char signature[2] = {};
  if (std::fread(signature, 1, 2, in.get()) != 2 || signature[0] != 'B' || signature[1] != 'M')
    throw RuntimeError(kInvalidPicture, "Invalid picture");
}

}  // namespace

void MainForm::Form_Load(SplashForm* splash) {
  try {
    const std::string schemes = inFolder(app.userFolder, kColorSchemeFolder);
    skin.schemeFolder = inFolder(schemes, "");
    if (!platform_.settings.get("Skin", "Skin").empty()) return;

    const std::string picture = inFolder(schemes, std::string(kDefaultColorScheme) + kColorSchemeExtension);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(std::u8string(picture.begin(), picture.end())), error)) return;
    checkSchemePicture(picture);
    skin.schemePicture = picture;
    // Recorded only once the scheme was applied, so a failed start tries again.
    platform_.settings.set("Skin", "Skin", "True");
  } catch (...) {
    if (!splash) return;
    splash->lblStatus.setCaption("Error loading color scheme file: " +
                                 asRuntimeError(std::current_exception()).description());
    splash->repaint();
  }
}

}  // namespace vxe
