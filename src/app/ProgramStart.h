#pragma once
// The program's entry point, `Main`: the splash window, the edition and the
// user folders, the main window's load and start-up work, then the main
// window shown and the splash gone. The windows themselves belong to the
// view; `Main` asks for them through StartupWindows.

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"

namespace vxe {

class StartupWindows {
 public:
  virtual ~StartupWindows() = default;
  // Shows the splash window (modeless) and paints it at once.
  virtual void showSplash(SplashForm& splash) = 0;
  // Makes the main window without showing it.
  virtual void loadMainWindow(MainForm& form) = 0;
  // Shows the main window (modeless) and paints it at once.
  virtual void showMainWindow(MainForm& form) = 0;
  virtual void unloadSplash(SplashForm& splash) = 0;
};

// A run without windows: nothing is shown.
class NoWindows : public StartupWindows {
 public:
  void showSplash(SplashForm&) override {}
  void loadMainWindow(MainForm&) override {}
  void showMainWindow(MainForm&) override {}
  void unloadSplash(SplashForm&) override {}
};

// Returns once the main window is shown, or at once when the start-up ended
// the program (form.unloaded() then tells).
void Main(MainForm& form, SplashForm& splash, StartupWindows& windows);

// A start without a display shows its window to nobody, and nobody can close
// it: unless it runs unattended (/AUTORUN) it has nothing to do. The message
// for such a start, naming the arguments that begin with "-" (switches begin
// with "/"); nothing for a start that runs unattended.
std::optional<std::string> headlessStartRefusal(const CommandLine& line);

}  // namespace vxe
