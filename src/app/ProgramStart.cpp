#include "app/ProgramStart.h"

#include "product/ProductInfo.h"

namespace vxe {

void Main(MainForm& form, SplashForm& splash, StartupWindows& windows) {
  Platform& platform = form.platform();

  splash.frmSplash.setCaption(kSplashCaption);
  splash.lblProcessing.setCaption(kSplashLoading);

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

}  // namespace vxe
