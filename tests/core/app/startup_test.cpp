/*
 * Checks how start-up picks the edition from the executable name and lays out the product folders
 * under the platform folders. It also checks that the user folder is found on disk in whatever
 * letter case it already has, that a start without a display is refused unless unattended, and
 * that a colour-scheme bitmap is applied once. Most tests build a ShellFixture, whose folders,
 * dialogs, settings and splash are fakes that the assertions read back. Its start() runs the whole
 * start-up and returns the main form.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/Startup.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ShellFixture;

// The cases expect "server edition" to match in any letter case with exactly one space between the
// words; a double space, a hyphen or no space gives the standard edition.
TEST(StartupTest, TheExecutableNameChoosesTheEdition) {
  const std::pair<std::string, bool> cases[] = {
      {"varnley-exporter", false}, {"Varnley Exporter Server Edition", true},  {"vxe server edition 7", true},
      {"SERVER  EDITION", false},  {"Varnley Exporter Server-Edition", false}, {"ServerEdition", false},
  };
  for (const auto& [name, server] : cases) EXPECT_EQ(isServerEditionName(name), server) << name;
}

TEST(StartupTest, FoldersAndTitlesFollowTheEdition) {
  test::FakeFolders folders("/root");
  // Expected paths are joined with the platform's preferred separator so the same assertions hold
  // on every platform.
  const char sep = static_cast<char>(fs::path::preferred_separator);

  const Installation standard = installationFor("vxe", folders);
  EXPECT_FALSE(standard.serverEdition);
  EXPECT_EQ(standard.folderName, "01 Varnley Exporter 7.0");
  EXPECT_EQ(standard.applicationTitle, "Varnley Exporter 7.0");
  EXPECT_EQ(standard.userFolder, folders.documentsPath + sep + "01 Varnley Exporter 7.0");
  EXPECT_EQ(standard.sharedDataFolder, folders.commonAppDataPath + sep + "01 Varnley Exporter 7.0");
  EXPECT_EQ(standard.appDataFolder, folders.userAppDataPath + sep + "01 Varnley Exporter 7.0");

  // The server edition adds " Server" to both the folder name and the title.
  const Installation server = installationFor("vxe Server Edition", folders);
  EXPECT_TRUE(server.serverEdition);
  EXPECT_EQ(server.folderName, "01 Varnley Exporter 7.0 Server");
  EXPECT_EQ(server.applicationTitle, "Varnley Exporter 7.0 Server");

  // A folder the platform cannot give leaves the bare product folder name.
  folders.documentsPath.clear();
  // The fake reports a cleared folder as an empty string rather than failing.
  EXPECT_EQ(GetSpecialFolderPath(folders, csidl::Personal), "");
  EXPECT_EQ(installationFor("vxe", folders).userFolder, "01 Varnley Exporter 7.0");
  // A folder id the fake has no path for also gives an empty string.
  EXPECT_EQ(GetSpecialFolderPath(folders, 99), "");
}

TEST(StartupTest, CheckUserFoldersMakesWhatIsMissingAndTakesAnyCaseAsPresent) {
  ShellFixture f;
  Installation installation = installationFor("vxe", f.folders);
  // The documents folder already holds the product folder in other letter
  // case; the application-data folders do not exist yet.
  fs::create_directories(fs::path(f.folders.documentsPath) / "01 VARNLEY EXPORTER 7.0");

  // The upper-case folder counts as the user folder, so only the shared and application-data
  // folders get created and no dialog is raised.
  CheckUserFolders(installation, f.folders, f.dialogs);

  EXPECT_TRUE(f.dialogs.boxes().empty());
  // Nothing new in the documents folder.
  int inDocuments = 0;
  // The loop only counts entries; a count of one means no second, differently spelt folder was
  // made beside the existing one.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(f.folders.documentsPath)) ++inDocuments;
  EXPECT_EQ(inDocuments, 1);
  EXPECT_TRUE(fs::is_directory(installation.sharedDataFolder));
  EXPECT_TRUE(fs::is_directory(installation.appDataFolder));

  // A second run finds everything in place.
  CheckUserFolders(installation, f.folders, f.dialogs);
  // Finding every folder already in place must not be reported either.
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

TEST(StartupTest, TheUserFolderIsTheOneFoundAsItIsSpeltOnTheDisk) {
  struct Case {
    const char* what;
    std::vector<std::string> folders;  // in the documents folder before the check
    std::vector<std::string> files;
    std::string used;
  };
  // The program's own spelling wins when present; otherwise the first other spelling by name wins,
  // and upper case sorts first because 'V' (0x56) is below 'v' (0x76); a plain file of that name
  // is passed over and the folder is made as the program spells it.
  const Case cases[] = {
      {"none yet: made as the program spells it", {}, {}, "01 Varnley Exporter 7.0"},
      {"one in capitals", {"01 VARNLEY EXPORTER 7.0"}, {}, "01 VARNLEY EXPORTER 7.0"},
      {"the program's own spelling among others",
       {"01 VARNLEY EXPORTER 7.0", "01 Varnley Exporter 7.0", "01 varnley exporter 7.0"},
       {},
       "01 Varnley Exporter 7.0"},
      {"of two others, the first by name",
       {"01 varnley exporter 7.0", "01 VARNLEY EXPORTER 7.0"},
       {},
       "01 VARNLEY EXPORTER 7.0"},
      {"a file of that name is no folder", {}, {"01 VARNLEY EXPORTER 7.0"}, "01 Varnley Exporter 7.0"},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case keeps the folders of one case out of the next.
    ShellFixture f;
    Installation installation = installationFor("vxe", f.folders);
    const fs::path documents(f.folders.documentsPath);
    fs::create_directories(documents);
    for (const std::string& name : c.folders) fs::create_directory(documents / name);
    for (const std::string& name : c.files) test::writeFileBytes((documents / name).string(), "x");

    CheckUserFolders(installation, f.folders, f.dialogs);

    EXPECT_TRUE(f.dialogs.boxes().empty()) << c.what;
    // CheckUserFolders rewrites installation.userFolder to the folder it settled on, which must
    // then exist.
    EXPECT_EQ(installation.userFolder, (documents / c.used).string()) << c.what;
    EXPECT_TRUE(fs::is_directory(installation.userFolder)) << c.what;
  }
}

// Runs the whole start-up to show the found folder is the one actually read and written, not only
// recorded.
TEST(StartupTest, AFolderFoundInOtherLetterCaseHoldsWhatTheProgramReadsAndWrites) {
  ShellFixture f;
  const fs::path found = fs::path(f.folders.documentsPath) / "01 VARNLEY EXPORTER 7.0";
  fs::create_directories(found);
  test::writeFileBytes((found / "VXE Filter.txt").string(), "[VXE 5.0 Filter]\r\nClass\tEast\r\n");
  // East is the first class and the filter file names it, so row 0 must come up checked.
  f.company().lists[CompanyList::Classes] = {{"East", "", 0}, {"West", "", 0}};

  MainForm& form = f.start();
  EXPECT_EQ(form.app.userFolder, found.string());
  form.Form_Activate();
  ASSERT_EQ(form.lstClasses.listCount(), 2);
  EXPECT_TRUE(form.lstClasses.isChecked(0));
  form.SaveSettings();

  EXPECT_TRUE(f.dialogs.boxes().empty()) << f.dialogs.lastBox().text;
  EXPECT_TRUE(fs::is_regular_file(found / "settings.txt"));
  // The path in the program's own spelling must never have been created.
  EXPECT_FALSE(fs::exists(f.userFolder()));
}

TEST(StartupTest, CheckUserFoldersReportsAFailureAndLeavesTheLaterFolders) {
  ShellFixture f;
  Installation installation = installationFor("vxe", f.folders);
  // The documents "folder" is a file: it cannot be listed.
  fs::create_directories(fs::path(f.folders.documentsPath).parent_path());
  test::writeFileBytes(f.folders.documentsPath, "not a folder");

  CheckUserFolders(installation, f.folders, f.dialogs);

  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  EXPECT_EQ(f.dialogs.lastBox().title, "Error in frmMirel: Function CheckUserFolders");
  // The text begins with the statement number the procedure had reached when the listing failed.
  EXPECT_TRUE(f.dialogs.lastBox().text.starts_with("Line: 1169")) << f.dialogs.lastBox().text;
  // Neither later folder exists, so nothing after the failing step ran.
  EXPECT_FALSE(fs::exists(installation.sharedDataFolder));
  EXPECT_FALSE(fs::exists(installation.appDataFolder));
}

// The splash caption is the standard folder name in both editions; only the loading label and the
// window caption change, and the server window caption differs from applicationTitle().
TEST(StartupTest, MainSetsTheSplashAndWindowTextsOfTheEdition) {
  {
    ShellFixture f;
    MainForm& form = f.start();
    EXPECT_EQ(f.splash.frmSplash.caption(), "01 Varnley Exporter 7.0");
    EXPECT_EQ(f.splash.lblProcessing.caption(), "Loading Varnley Exporter 7.0... Please Wait");
    EXPECT_EQ(form.frm.caption(), "Varnley Exporter 7.0");
    EXPECT_EQ(form.app.userFolder, f.userFolder());
    EXPECT_TRUE(fs::is_directory(f.userFolder()));
  }
  {
    ShellFixture f;
    MainForm& form = f.start({}, "Varnley Exporter Server Edition");
    EXPECT_EQ(f.splash.frmSplash.caption(), "01 Varnley Exporter 7.0");
    EXPECT_EQ(f.splash.lblProcessing.caption(), "Loading Varnley Exporter 7.0 Server Edition... Please Wait");
    EXPECT_EQ(form.frm.caption(), "01 Varnley Export Utility 7.0 Server Edition");
    EXPECT_EQ(form.applicationTitle(), "Varnley Exporter 7.0 Server");
    EXPECT_TRUE(fs::is_directory(fs::path(f.folders.documentsPath) / "01 Varnley Exporter 7.0 Server"));
  }
}

// With no display, an argument reading /AUTORUN in any case, alone or followed by a value after a
// space, lets the start go on; anything else is refused, and only the arguments starting with "-"
// are quoted in the hint.
TEST(StartupTest, AStartWithoutADisplayGoesOnOnlyUnattended) {
  const std::string noDisplay =
      "Varnley Exporter 7.0: the window needs a display, and there is none (neither DISPLAY nor WAYLAND_DISPLAY "
      "names one that can be reached). An unattended run needs /AUTORUN and the switches of its export.";
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {{"/AUTORUN", "/TXN=Invoice"}, std::nullopt},
      {{"/autorun 1"}, std::nullopt},
      {{}, noDisplay},
      {{"/TXN=Invoice", "/FILENAME=/tmp/out.csv"}, noDisplay},
      {{"-AUTORUN", "-TXN=Invoice", "/FILENAME=/tmp/out.csv"},
       noDisplay + " Switches begin with \"/\", not \"-\": \"-AUTORUN\", \"-TXN=Invoice\"."},
      {{"--autorun"}, noDisplay + " Switches begin with \"/\", not \"-\": \"--autorun\"."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(headlessStartRefusal(CommandLine::fromArguments(c.arguments)), c.message)
        << (c.arguments.empty() ? "" : c.arguments.front());
  }
}

// Fixture for the bitmap kept in the user folder's "color schemes" subfolder.
struct ColorSchemeTest : ::testing::Test {
  ShellFixture f;
  fs::path schemeFile() const { return fs::path(f.userFolder()) / "color schemes" / "Varnley 7.bmp"; }
  void writeScheme(const std::string& bytes) const {
    fs::create_directories(schemeFile().parent_path());
    test::writeFileBytes(schemeFile().string(), bytes);
  }
};

// With no bitmap nothing is recorded, so the search runs again on the next start; once a readable
// bitmap appears it is applied and Skin=True is stored.
TEST_F(ColorSchemeTest, AFreshUserFolderHasNoSchemeToReportAndTriesAgainNextTime) {
  MainForm& form = f.start();
  EXPECT_EQ(f.splash.lblStatus.caption(), "");
  EXPECT_EQ(f.settings.get("Skin", "Skin"), "");
  EXPECT_TRUE(f.dialogs.boxes().empty());
  EXPECT_TRUE(form.skin.schemePicture.empty());

  // The next start finds the bitmap, applies it and records that it did.
  writeScheme("BM\x36\x00\x00\x00");
  MainForm& next = f.start();
  EXPECT_EQ(f.splash.lblStatus.caption(), "");
  EXPECT_EQ(f.settings.get("Skin", "Skin"), "True");
  EXPECT_EQ(next.skin.schemePicture, schemeFile().string());
  // Appending an empty component leaves a trailing separator, which schemeFolder is expected to
  // carry.
  EXPECT_EQ(next.skin.schemeFolder, (fs::path(f.userFolder()) / "color schemes" / "").string());
}

TEST_F(ColorSchemeTest, AFileThatIsNoBitmapIsAnInvalidPicture) {
  // A GIF header is not taken as a bitmap: the splash status shows the load error and Skin stays
  // unrecorded.
  writeScheme("GIF89a");
  f.start();
  EXPECT_EQ(f.splash.lblStatus.caption(), "Error loading color scheme file: Invalid picture");
  EXPECT_EQ(f.settings.get("Skin", "Skin"), "");
}

TEST_F(ColorSchemeTest, OnceAppliedTheSchemeIsNotLookedForAgain) {
  // Skin=True marks the scheme as applied, so no picture is looked for, though the scheme folder
  // is still set.
  f.settings.set("Skin", "Skin", "True");
  MainForm& form = f.start();
  EXPECT_EQ(f.splash.lblStatus.caption(), "");
  EXPECT_TRUE(form.skin.schemePicture.empty());
  EXPECT_FALSE(form.skin.schemeFolder.empty());
}

}  // namespace
}  // namespace vxe
