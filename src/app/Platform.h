#pragma once
// Everything the program takes from its surroundings, handed to the main
// form in one bundle so that tests drive it with fakes.

#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/RunLocks.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SystemInfo.h"
#include "platform/values/Locale.h"

namespace vxe {

struct Platform {
  Dialogs& dialogs;
  SettingsStore& settings;
  Shell& shell;
  Folders& folders;
  Clock& clock;
  SystemInfo& systemInfo;
  // The locks of the export types, which an unattended run holds so that no
  // two runs of one type overlap.
  RunLocks& runLocks;
  // The folder of the installed files (fields.vxe, the help file, the log).
  std::string programFolder;
  // The executable's file name without its extension; it names the edition.
  std::string executableName;
  CommandLine commandLine;
  // No display: nothing is opened for the user to look at (no workbook, no
  // text editor), as nobody could close it.
  bool headless = false;
  // The user's regional settings: switch values, stored dates, the export
  // time and the cells follow them.
  Locale locale = Locale::enUS();
  // Where an unattended run tells a script what it must know beside the
  // status line (what the saved filter checks removed): standard error,
  // with or without a display.
  std::ostream* console = &std::cerr;
};

}  // namespace vxe
