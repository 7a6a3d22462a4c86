#pragma once
// The main form over the real QuickBooks library and a small company, with
// fake platform services: the program folder holds the field-type file, the
// documents folder is a scratch folder, and "GetInvoices" is the tests' own
// small invoice routine.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SmallInvoices.h"
#include "app/mainform/MainForm.h"
#include "app/ProgramStart.h"
#include "app/QbCompanyConnection.h"
#include "app/SplashForm.h"
#include "core/qb/QbFixtures.h"
#include "layout/DataDictionary.h"
#include "qb/QBGlobals.h"
#include "qb/SnapshotProcessor.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeFolders.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/FakeSystemInfo.h"
#include "support/TestSupport.h"

namespace vxe::test {

struct ProgramFixture {
  explicit ProgramFixture(std::shared_ptr<const qb::CompanySnapshot> company = qb::test::smallCompany())
      : folders(scratch.path().string()),
        processor(std::make_shared<qb::SnapshotProcessor>(std::move(company))) {
    std::filesystem::create_directories(folders.programFolderPath);
    writeFileBytes((std::filesystem::path(folders.programFolderPath) / "fields.vxe").string(), dataDictionaryText());
    globals.SetDefaultCompanyPath("small company");
    globals.SetCompanyOpener([this](const std::string&, bool) { return processor; });
  }

  // The program started with these arguments, its window not yet activated.
  MainForm& start(const std::vector<std::string>& arguments) {
    platform = std::make_unique<Platform>(Platform{dialogs, settings, shell, folders, clock, systemInfo,
                                                   folders.programFolderPath, "varnley-exporter",
                                                   CommandLine::fromArguments(arguments), headless, locale});
    form = std::make_unique<MainForm>(*platform, connections);
    form->routines.set("GetInvoices", smallInvoices);
    NoWindows windows;
    Main(*form, splash, windows);
    return *form;
  }

  std::string file(const std::string& name) const { return scratch.file(name); }

  bool headless = false;  // the program runs without a display
  Locale locale = Locale::enUS();
  ScratchDir scratch;
  FakeDialogs dialogs;
  FakeSettingsStore settings;
  FakeShell shell;
  FakeFolders folders;
  FakeClock clock;
  FakeSystemInfo systemInfo;
  qb::QBGlobals globals;
  QbConnectionMaker connections{globals};
  std::shared_ptr<qb::SnapshotProcessor> processor;
  SplashForm splash;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<MainForm> form;
};

}  // namespace vxe::test
