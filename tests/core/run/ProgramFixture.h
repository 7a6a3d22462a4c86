#pragma once
// The main form over the real QuickBooks library and a small company, with
// fake platform services (support/FakePlatform.h): "GetInvoices" is the
// tests' own small invoice routine.

#include <memory>
#include <string>
#include <vector>

#include "SmallInvoices.h"
#include "app/ProgramStart.h"
#include "app/QbCompanyConnection.h"
#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"
#include "core/qb/QbFixtures.h"
#include "qb/QBGlobals.h"
#include "qb/snapshot/SnapshotProcessor.h"
#include "support/FakePlatform.h"

namespace vxe::test {

struct ProgramFixture : FakePlatform {
  explicit ProgramFixture(std::shared_ptr<const qb::CompanySnapshot> company = qb::test::smallCompany())
      : processor(std::make_shared<qb::SnapshotProcessor>(std::move(company))) {
    globals.SetDefaultCompanyPath("small company");
    globals.SetCompanyOpener([this](const std::string&, bool) { return processor; });
  }

  // The program started with these arguments, its window not yet activated.
  MainForm& start(const std::vector<std::string>& arguments) {
    platform = std::make_unique<Platform>(platformFor(CommandLine::fromArguments(arguments), headless, locale));
    form = std::make_unique<MainForm>(*platform, connections);
    form->routines.set("GetInvoices", smallInvoices);
    NoWindows windows;
    Main(*form, splash, windows);
    return *form;
  }

  std::string file(const std::string& name) const { return scratch.file(name); }

  bool headless = false;  // the program runs without a display
  Locale locale = Locale::enUS();
  qb::QBGlobals globals;
  QbConnectionMaker connections{globals};
  std::shared_ptr<qb::SnapshotProcessor> processor;
  SplashForm splash;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<MainForm> form;
};

}  // namespace vxe::test
