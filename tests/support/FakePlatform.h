#pragma once
// The program's surroundings, scripted: dialogs, settings, a shell, the
// standard folders inside a scratch folder (the program folder holding the
// field-type file), a clock the test moves, the machine's facts and the
// export types' run locks, handed to the main form as its Platform.

#include <sstream>
#include <string>

#include "app/Platform.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeFolders.h"
#include "support/FakeRunLocks.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/FakeSystemInfo.h"
#include "support/TestSupport.h"

namespace vxe::test {

struct FakePlatform {
  FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  // The platform of a program started with this command line.
  Platform platformFor(CommandLine commandLine, bool headless = false, Locale locale = Locale::enUS());

  ScratchDir scratch;
  FakeDialogs dialogs;
  FakeSettingsStore settings;
  FakeShell shell;
  FakeFolders folders;
  FakeClock clock;
  FakeSystemInfo systemInfo;
  FakeRunLocks runLocks;
  // What the program told standard error beside its boxes.
  std::ostringstream console;
  // A store the platform hands out instead of `settings` (a real settings
  // file), when set.
  SettingsStore* store = nullptr;
};

}  // namespace vxe::test
