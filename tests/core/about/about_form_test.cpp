// The about box without a window: what it shows for each edition and
// machine, the memory rows on the timer, the links it opens and refuses, and
// the update check with its error box.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "about/AboutForm.h"
#include "core/app/ShellFixture.h"
#include "platform/forms/Form.h"
#include "support/FakeDialogs.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/FakeSystemInfo.h"

namespace vxe {
namespace {

using test::FakeShell;

// The three addresses go e-mail, home page, order page, the order in which the link cases below
// fill them.
const AboutBoxTexts kTexts{"mailto:support@varnley.example", "https://www.varnley.example",
                           "https://www.varnley.example/order"};

// Each test makes its own fixture, so the fakes start empty and the calls and boxes they record
// belong to that test alone.
struct AboutFixture {
  test::FakeDialogs dialogs;
  FakeShell shell;
  test::FakeSettingsStore settings;
  test::FakeSystemInfo systemInfo;

  // Builds the box at version 7.0.2 and runs Form_Load, as an opener does. The version's digits 7,
  // 0 and 2 reappear below as "07.00.02" and as build number 7002.
  std::unique_ptr<AboutForm> open(bool serverEdition = false, AboutBoxTexts texts = kTexts) {
    auto form = std::make_unique<AboutForm>(
        AboutContext{dialogs, shell, settings, systemInfo, serverEdition, ProgramVersion{7, 0, 2}}, std::move(texts));
    form->Form_Load();
    return form;
  }

  // Keeps only the shell's URL openings, in call order, so other shell actions do not count
  // against a case.
  std::vector<std::string> openedUrls() const {
    std::vector<std::string> urls;
    for (const auto& call : shell.calls)
      if (call.action == FakeShell::Action::OpenUrl) urls.push_back(call.target);
    return urls;
  }
};

// The edition changes only the caption and the name. The machine facts come out reshaped:
// "6.1.7601" splits into version "6.01" and build "7601", and the processor count comes before its
// name.
TEST(AboutFormTest, ShowsTheEditionAndTheMachine) {
  const struct {
    bool server;
    std::string caption;
    std::string name;
  } editions[] = {
      {false, "About Varnley Exporter 7.0", "Varnley Exporter 7.0"},
      {true, "About Varnley Exporter 7.0 Server Edition", "Varnley Exporter 7.0 Server Edition"},
  };
  for (const auto& edition : editions) {
    AboutFixture f;
    f.systemInfo.value.osName = "Microsoft Windows 7";
    f.systemInfo.value.osVersion = "6.1.7601";
    f.systemInfo.value.processor = "x86_64";
    f.systemInfo.value.processorCount = 2;
    f.systemInfo.value.user = "Pat Doe";
    f.systemInfo.value.machine = "OFFICE-PC";
    const auto about = f.open(edition.server);

    EXPECT_EQ(about->frmAbout.caption(), edition.caption);
    EXPECT_EQ(about->NameLabel.caption(), edition.name);
    EXPECT_EQ(about->lblVersion.caption(), "Version: 07.00.02");
    EXPECT_EQ(about->lblCopyright.caption(), "Copyright \u00A9 Varnley. All rights reserved.");
    EXPECT_EQ(about->lblComputerName.caption(), "Computer Name: OFFICE-PC");
    EXPECT_EQ(about->lblUserName.caption(), "Pat Doe");
    EXPECT_EQ(about->lblCompanyName.caption(), "Company Name");
    EXPECT_EQ(about->lblWindowsType.caption(), "Microsoft Windows 7");
    EXPECT_EQ(about->lblWindowsVersion.caption(), "Version:  6.01");
    EXPECT_EQ(about->lblWindowsBuild.caption(), "Build:  7601");
    EXPECT_EQ(about->lblCpuType.caption(), "2  x86_64  Processor");
    EXPECT_EQ(about->Label7.caption(), "https://www.varnley.example");
    EXPECT_EQ(about->Label9.caption(), "https://www.varnley.example/order");
    EXPECT_EQ(about->Label1.caption(), "mailto:support@varnley.example");
    EXPECT_EQ(about->cmdUpdate.caption(), "Check for Updates");
    EXPECT_EQ(about->CommandOK.caption(), "&OK");
  }
}

// An empty fact, or a version that does not parse, such as "unknown", leaves each label's initial
// caption, or its prefix with nothing after it.
TEST(AboutFormTest, FactsThePlatformCannotGiveKeepTheInitialTexts) {
  AboutFixture f;
  f.systemInfo.value.osName.clear();
  f.systemInfo.value.osVersion = "unknown";
  f.systemInfo.value.user.clear();
  f.systemInfo.value.machine.clear();
  const auto about = f.open();
  EXPECT_EQ(about->lblUserName.caption(), "User Name");
  EXPECT_EQ(about->lblWindowsType.caption(), "Windows Type");
  EXPECT_EQ(about->lblWindowsVersion.caption(), "Version:  ");
  EXPECT_EQ(about->lblWindowsBuild.caption(), "Build:  ");
  EXPECT_EQ(about->lblComputerName.caption(), "Computer Name: ");
}

// Builds the form directly instead of through open(), so the timer can be checked before
// Form_Load: disabled, with a 1000 interval.
TEST(AboutFormTest, MemoryRowsFollowTheTimer) {
  AboutFixture f;
  AboutForm about(AboutContext{f.dialogs, f.shell, f.settings, f.systemInfo}, kTexts);
  EXPECT_FALSE(about.FSR_Check.enabled());
  EXPECT_EQ(about.FSR_Check.interval(), 1000);
  about.Form_Load();
  EXPECT_TRUE(about.FSR_Check.enabled());

  // Until the first tick the rows show their initial texts.
  EXPECT_EQ(about.lblPhysical.caption(), "Free Physical");
  EXPECT_EQ(about.lblPaging.caption(), "Free Paging");
  EXPECT_EQ(about.lblVirtual.caption(), "Free Virtual");
  EXPECT_EQ(about.lblLoad.caption(), "%  in Use");

  // 100 KB in all with 63 KB free gives "63  KB Free" and (100 - 63) / 100 = 37 % in use. The 1024
  // free paging bytes are shown in bytes, and the virtual row has no figure.
  f.systemInfo.value.memoryTotalBytes = 100 * 1024;
  f.systemInfo.value.memoryAvailableBytes = 63 * 1024;
  f.systemInfo.value.pageFileAvailableBytes = 1024;
  about.FSR_Check.tick();
  EXPECT_EQ(about.lblPhysical.caption(), "63  KB Free");
  EXPECT_EQ(about.lblPaging.caption(), "1024  Bytes Free");
  EXPECT_EQ(about.lblVirtual.caption(), "N/A");
  EXPECT_EQ(about.lblLoad.caption(), "37 %  in Use");

  // Every tick reads the figures afresh.
  f.systemInfo.value.memoryAvailableBytes = 3145728;
  about.FSR_Check.tick();
  EXPECT_EQ(about.lblPhysical.caption(), "3,072  KB Free");

  // OK unloads the box: the timer stops and the view is told to close.
  int closed = 0;
  about.onUnloaded = [&closed] { ++closed; };
  about.CommandOK.click();
  EXPECT_FALSE(about.loaded());
  EXPECT_FALSE(about.FSR_Check.enabled());
  EXPECT_EQ(closed, 1);
  f.systemInfo.value.memoryAvailableBytes = 1;
  about.FSR_Check.tick();
  EXPECT_EQ(about.lblPhysical.caption(), "3,072  KB Free");
}

// Each case names the link clicked and the URLs it must open; an empty list means it is refused. A
// bare e-mail address gains "mailto:". Plain http, other schemes, a user part before the host, a
// space, an empty address, a query on the mail address and a web address in the mail slot all open
// nothing.
TEST(AboutFormTest, LinksOpenOnlyCheckedAddresses) {
  enum Link { Home, Order, EMail };
  const struct {
    AboutBoxTexts texts;
    Link link;
    std::vector<std::string> opened;
  } cases[] = {
      {kTexts, Home, {"https://www.varnley.example"}},
      {kTexts, Order, {"https://www.varnley.example/order"}},
      {kTexts, EMail, {"mailto:support@varnley.example"}},
      {{"support@varnley.example", "", ""}, EMail, {"mailto:support@varnley.example"}},
      {{"", "http://www.varnley.example", ""}, Home, {}},
      {{"", "javascript:alert(1)", ""}, Home, {}},
      {{"", "", "file:///C:/Windows/System32/calc.exe"}, Order, {}},
      {{"", "", "https://evil.example@www.varnley.example/order"}, Order, {}},
      {{"", "https://www.varnley.example/a b", ""}, Home, {}},
      {{"", "", ""}, Home, {}},
      {{"support@varnley.example?attach=C:\\secrets.txt", "", ""}, EMail, {}},
      {{"https://www.varnley.example", "", ""}, EMail, {}},
  };
  for (const auto& c : cases) {
    AboutFixture f;
    const auto about = f.open(false, c.texts);
    switch (c.link) {
      case Home: about->Label7_Click(); break;
      case Order: about->Label9_Click(); break;
      case EMail: about->Label1_Click(); break;
    }
    // The three texts are streamed so a failing case can be told apart from the others.
    EXPECT_EQ(f.openedUrls(), c.opened) << c.texts.m_HomeURLText << c.texts.m_OrderURLText << c.texts.m_EMailURLText;
    // A refused link opens no error box; it simply does nothing.
    EXPECT_TRUE(f.dialogs.boxes().empty());
  }
}

// The page is the site plus a downloads path, an edition-specific page name and the build number.
// A DownloadSite setting replaces the site, keeping its trailing slash as the separator.
TEST(AboutFormTest, UpdateCheckOpensTheUpdatePageEveryTime) {
  const struct {
    bool server;
    std::string site;  // "" leaves the shipped site
    std::string opened;
  } cases[] = {
      {false, "", "https://www.varnley.example/downloads/VarnlyExporterUpdater7.asp?BUILDNUM=7002"},
      {true, "", "https://www.varnley.example/downloads/VarnlyExporterUpdater7Server.asp?BUILDNUM=7002"},
      {false, "https://updates.varnley.example/",
       "https://updates.varnley.example/downloads/VarnlyExporterUpdater7.asp?BUILDNUM=7002"},
  };
  for (const auto& c : cases) {
    AboutFixture f;
    // With no setting the site the build ships with is used.
    if (!c.site.empty()) f.settings.set("Installation", "DownloadSite", c.site);
    const auto about = f.open(c.server);
    // A failed open must still show no box, and each click opens the page again.
    f.shell.urlResult = false;  // no browser: nothing is reported
    about->cmdUpdate.click();
    about->cmdUpdate.click();
    EXPECT_EQ(f.openedUrls(), (std::vector<std::string>{c.opened, c.opened}));
    EXPECT_TRUE(f.dialogs.boxes().empty());
    // The pointer is back to normal even though the open failed.
    EXPECT_EQ(about->frmAbout.mousePointer(), MousePointer::Default);
  }
}

// The observer records the pointer on each pointer change: the hourglass must come first and the
// default pointer after, with no other change.
TEST(AboutFormTest, UpdateCheckShowsTheHourglassWhileItOpensThePage) {
  AboutFixture f;
  const auto about = f.open();
  std::vector<MousePointer> pointers;
  auto watch = about->frmAbout.observe([&](const ControlChange& change) {
    if (change.aspect == Aspect::MousePointer) pointers.push_back(about->frmAbout.mousePointer());
  });
  about->cmdUpdate.click();
  EXPECT_EQ(pointers, (std::vector<MousePointer>{MousePointer::Hourglass, MousePointer::Default}));
}

// Each site fails the address check: nothing opens and one error box names the form and the
// handler, quotes the site and carries error number 5.
TEST(AboutFormTest, UpdateCheckRefusesAnUncheckedSiteInItsErrorBox) {
  for (const std::string site : {"http://www.varnley.example", "javascript:alert(1)", "file:///tmp/setup.exe",
                                 "https://evil.example@www.varnley.example", "https://www.var nley.example"}) {
    AboutFixture f;
    f.settings.set("Installation", "DownloadSite", site);
    const auto about = f.open();
    about->cmdUpdate.click();
    EXPECT_TRUE(f.openedUrls().empty()) << site;
    ASSERT_EQ(f.dialogs.boxes().size(), 1u) << site;
    const MessageBoxRequest& box = f.dialogs.lastBox();
    EXPECT_EQ(box.title, "Error in frmAbout: Sub cmdUpdate_Click");
    EXPECT_NE(box.text.find("\"" + site + "\""), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("(Error #5)"), std::string::npos) << box.text;
    // The error does not unload the box, and the pointer is restored.
    EXPECT_TRUE(about->loaded());
    EXPECT_EQ(about->frmAbout.mousePointer(), MousePointer::Default);
  }
}

// A system-facts source that fails, as a broken platform call would.
class FailingSystemInfo : public SystemInfo {
 public:
  // Every request for the facts throws, so Form_Load fails at its first read.
  SystemFacts facts() const override { throw std::runtime_error("facts unavailable"); }
};

// Opened through the main form's button, the box uses the platform's shell and settings. All shell
// calls are listed unfiltered, so the three targets must be the only ones, in click order.
TEST(AboutFormTest, OpenedFromTheMainWindowWithTheInstalledAddresses) {
  test::ShellFixture shell;
  MainForm& form = shell.start();
  std::vector<std::string> opened;
  form.showAboutBox = [&](const AboutBoxTexts& texts) {
    Platform& p = form.platform();
    AboutForm about(AboutContext{p.dialogs, p.shell, p.settings, p.systemInfo, form.app.serverEdition}, texts);
    about.Form_Load();
    about.Label1_Click();
    about.Label9_Click();
    about.cmdUpdate.click();
  };
  form.cmdAbout.click();
  std::vector<std::string> urls;
  for (const auto& call : shell.shell.calls) urls.push_back(call.target);
  EXPECT_EQ(urls, (std::vector<std::string>{
                      "mailto:support@varnley.example", "https://www.varnley.example/order",
                      "https://www.varnley.example/downloads/VarnlyExporterUpdater7.asp?BUILDNUM=7002"}));
}

// The failure in Form_Load leaves the opener before shown is set. The main form reports it in its
// own error box, titled with its form and handler and quoting the exception's message.
TEST(AboutFormTest, ALoadFailureIsReportedByTheOpener) {
  test::ShellFixture shell;
  MainForm& form = shell.start();
  FailingSystemInfo failing;
  bool shown = false;
  form.showAboutBox = [&](const AboutBoxTexts& texts) {
    Platform& p = form.platform();
    AboutForm about(AboutContext{p.dialogs, p.shell, p.settings, failing, form.app.serverEdition}, texts);
    about.Form_Load();
    shown = true;
  };
  // Boxes are counted from before the click, so any box shown during start-up is not counted.
  const std::size_t before = shell.dialogs.boxes().size();
  form.cmdAbout.click();
  EXPECT_FALSE(shown);
  ASSERT_EQ(shell.dialogs.boxes().size(), before + 1);
  EXPECT_EQ(shell.dialogs.lastBox().title, "Error in frmMirel: Sub cmdAbout_Click");
  EXPECT_NE(shell.dialogs.lastBox().text.find("facts unavailable"), std::string::npos);
}

}  // namespace
}  // namespace vxe
