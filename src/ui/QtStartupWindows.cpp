#include "ui/QtStartupWindows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include "platform/qt/QtDialogs.h"
#include "run/fieldmap/ExportOptionsForm.h"
#include "ui/AboutDialog.h"
#include "ui/ExportOptionsDialog.h"

namespace vxe {
namespace {

constexpr qint64 kExposeWaitMs = 3000;

}  // namespace

QtStartupWindows::~QtStartupWindows() {
  if (splash_) delete splash_.data();
}

void QtStartupWindows::showSplash(SplashForm& splash) {
  splash_ = new SplashWindow(splash);
  splash_->show();
  // The start-up work that follows hands out no events for seconds: the
  // splash must be on the screen and drawn before it begins. A window
  // manager maps a new window in its own time, so wait for that (briefly:
  // a screen that never shows it must not hold the start-up up).
  QElapsedTimer waited;
  waited.start();
  const QWindow* handle = splash_->windowHandle();
  while (handle && !handle->isExposed() && waited.elapsed() < kExposeWaitMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (!handle->isExposed()) QThread::msleep(5);
  }
  splash_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtStartupWindows::loadMainWindow(MainForm& form) {
  mainWindow_ = std::make_unique<MainWindow>(form);
  MainWindow* window = mainWindow_.get();
  form.onUnloaded = [window] { window->close(); };
  form.showAboutBox = [window, &form](const AboutBoxTexts& texts) {
    Platform& platform = form.platform();
    AboutDialog::showModal(
        AboutContext{platform.dialogs, platform.shell, platform.settings, platform.systemInfo, form.app.serverEdition},
        texts, window->windowIcon(), window);
  };
  form.showExportOptions = [window](ExportOptionsForm& dialog, bool modal) {
    if (modal) {
      ExportOptionsDialog view(dialog, window);
      view.exec();
      return;
    }
    // Modeless: it closes itself when the dialog unloads.
    auto* view = new ExportOptionsDialog(dialog, window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
  };
  if (dialogs_) {
    dialogs_->setParentWindow(window);
    dialogs_->setStartFolder(form.app.userFolder);
  }
}

void QtStartupWindows::showMainWindow(MainForm&) {
  mainWindow_->show();
  // A window off any screen cannot be raised or activated.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    mainWindow_->raise();
    mainWindow_->activateWindow();
  }
  mainWindow_->repaint();
}

void QtStartupWindows::unloadSplash(SplashForm&) {
  if (splash_) splash_->close();
}

}  // namespace vxe
