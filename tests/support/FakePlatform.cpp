/*
 * Puts the standard folders inside a scratch folder and hands the fakes to the program as one
 * Platform, with the field-type file already written into the program folder.
 */
#include "support/FakePlatform.h"

#include <filesystem>
#include <utility>

#include "layout/DataDictionary.h"

namespace vxe::test {

FakePlatform::FakePlatform() : folders(scratch.path().string()) {
  // The program folder is created first so that the field-type file can be written into it.
  std::filesystem::create_directories(folders.programFolderPath);
  writeFileBytes((std::filesystem::path(folders.programFolderPath) / "fields.vxe").string(), dataDictionaryText());
}

Platform FakePlatform::platformFor(CommandLine commandLine, bool headless, Locale locale) {
  // When store is set, it is handed out in place of the in-memory settings.
  return Platform{dialogs,
                  store ? *store : settings,
                  shell,
                  folders,
                  clock,
                  systemInfo,
                  runLocks,
                  folders.programFolderPath,
                  "varnley-exporter",
                  std::move(commandLine),
                  headless,
                  std::move(locale),
                  &console};
}

}  // namespace vxe::test
