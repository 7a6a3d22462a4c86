/*
 * Start-up runs in a fixed order. The edition sets the splash text before the splash is shown. The
 * user folders are checked before the main window loads. If the form is unloaded after Init, the
 * splash is removed and the main window is never shown. Also builds the refusal text for a start
 * without a display.
 */
#include "app/ProgramStart.h"

#include <sstream>

#include "platform/values/ClippedText.h"
#include "product/ProductInfo.h"

namespace vxe {

void Main(MainForm& form, SplashForm& splash, StartupWindows& windows) {
  Platform& platform = form.platform();

  splash.frmSplash.setCaption(kSplashCaption);
  splash.lblProcessing.setCaption(kSplashLoading);

  // The form gets the installation before CheckUserFolders runs. That call then corrects the
  // folder paths in form.app to their spelling on disk.
  Installation installation = installationFor(platform.executableName, platform.folders);
  if (installation.serverEdition) splash.lblProcessing.setCaption(kServerSplashLoading);
  form.setInstallation(installation);

  CheckUserFolders(form.app, platform.folders, platform.dialogs);

  windows.showSplash(splash);
  splash.repaint();

  windows.loadMainWindow(form);
  form.Form_Load(&splash);

  form.Init();
  if (form.unloaded()) {
    windows.unloadSplash(splash);
    return;
  }

  if (form.app.serverEdition) form.frm.setCaption(kServerMainWindowCaption);
  windows.showMainWindow(form);
  form.frm.repaint();
  windows.unloadSplash(splash);
}

std::optional<std::string> headlessStartRefusal(const CommandLine& line) {
  if (line.holds("/AUTORUN")) return std::nullopt;
  std::string text = std::string(kApplicationTitle) +
                     ": the window needs a display, and there is none (neither DISPLAY nor WAYLAND_DISPLAY names "
                     "one that can be reached). An unattended run needs /AUTORUN and the switches of its export.";
  // "-AUTORUN" is the likeliest reason the run was not seen as unattended.
  std::string dashed;
  std::istringstream words(line.text());
  for (std::string word; words >> word;) {
    // Words of one character and words not starting with "-" are skipped. For example, "-AUTORUN
    // -TXN=Bills x" gives "\"-AUTORUN\", \"-TXN=Bills\"".
    if (word.size() < 2 || word.front() != '-') continue;
    if (!dashed.empty()) dashed += ", ";
    dashed += "\"" + word + "\"";
  }
  if (!dashed.empty()) text += " Switches begin with \"/\", not \"-\": " + clippedText(dashed) + ".";
  return text;
}

}  // namespace vxe
