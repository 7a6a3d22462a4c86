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
#include <fstream>

#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"
#include "platform/RuntimeError.h"
#include "product/ProductInfo.h"

namespace vxe {
namespace {

constexpr int kInvalidPicture = 481;

// The scheme bitmap must be there and be a bitmap.
void checkSchemePicture(const std::string& path) {
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) raise(err::FileNotFound);
  std::ifstream in(file, std::ios::binary);
  if (!in) raise(err::PermissionDenied);
  char signature[2] = {};
  in.read(signature, 2);
  if (in.gcount() != 2 || signature[0] != 'B' || signature[1] != 'M')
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
