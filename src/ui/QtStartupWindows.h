#pragma once
// The program's real windows for the start-up: the splash window while the
// program starts, then the main window, which lives until the form unloads.

#include <QPointer>

#include <memory>

#include "app/ProgramStart.h"
#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"

namespace vxe {

class QtDialogs;

class QtStartupWindows : public StartupWindows {
 public:
  // Boxes are owned by the main window once it exists (dialogs may be null:
  // the console answers them).
  explicit QtStartupWindows(QtDialogs* dialogs = nullptr) : dialogs_(dialogs) {}
  ~QtStartupWindows() override;

  void showSplash(SplashForm& splash) override;
  void loadMainWindow(MainForm& form) override;
  void showMainWindow(MainForm& form) override;
  void unloadSplash(SplashForm& splash) override;

  MainWindow* mainWindow() const { return mainWindow_.get(); }

 private:
  QtDialogs* dialogs_;
  QPointer<SplashWindow> splash_;
  std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace vxe
