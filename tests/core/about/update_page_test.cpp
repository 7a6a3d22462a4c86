// The update page's address: the edition's page on the configured site,
// with the installed build.

#include <gtest/gtest.h>

#include <string>

#include "about/ProgramVersion.h"
#include "about/UpdatePage.h"
#include "platform/RuntimeError.h"

namespace vxe {
namespace {

// Checks the version texts and the update page address built from a program version: the build
// number, the about box's version line, and the edition's page on a configured site. A site that
// is refused raises a RuntimeError instead of giving an address.
TEST(UpdatePageTest, VersionTexts) {
  const struct {
    ProgramVersion version;
    std::string build;
    std::string about;
  } cases[] = {
      {{7, 0, 2}, "7002", "Version: 07.00.02"},     {{7, 0, 12}, "7012", "Version: 07.00.12"},
      {{7, 0, 123}, "70123", "Version: 07.00.123"}, {{7, 10, 2}, "71002", "Version: 07.10.02"},
      {{12, 3, 0}, "12300", "Version: 12.03.00"},
  };
  for (const auto& c : cases) {
    // The build number joins the major, the minor and the patch padded to two digits. 7.0.2 gives
    // 7, 0, 02; 7.10.2 gives 7, 10, 02; and 7.0.123 keeps all three of its digits.
    EXPECT_EQ(buildNumber(c.version), c.build) << c.build;
    EXPECT_EQ(aboutVersionText(c.version), c.about) << c.build;
  }
}

TEST(UpdatePageTest, ThisBuildIsSevenZeroTwo) { EXPECT_EQ(buildNumber(ProgramVersion::current()), "7002"); }

TEST(UpdatePageTest, AddressOfEachEdition) {
  const ProgramVersion v{7, 0, 2};
  EXPECT_EQ(updatePageAddress("https://www.varnley.example", false, v),
            "https://www.varnley.example/downloads/VarnlyExporterUpdater7.asp?BUILDNUM=7002");
  // The second argument picks the server edition, which adds Server to the page name.
  EXPECT_EQ(updatePageAddress("https://www.varnley.example", true, v),
            "https://www.varnley.example/downloads/VarnlyExporterUpdater7Server.asp?BUILDNUM=7002");
  // The site as an administrator may well type it.
  EXPECT_EQ(updatePageAddress(" HTTPS://Updates.Varnley.Example:8443/ ", false, {7, 0, 12}),
            "https://updates.varnley.example:8443/downloads/VarnlyExporterUpdater7.asp?BUILDNUM=7012");
}

TEST(UpdatePageTest, RefusedSiteRaisesInvalidProcedureCall) {
  // Each site breaks one of the site rules: plain http, another scheme, a user part, a path with a
  // query, or nothing at all.
  for (const std::string site : {"http://www.varnley.example", "javascript:alert(1)", "file:///tmp/x.exe",
                                 "https://evil.example@www.varnley.example", "https://www.varnley.example/x?y", ""}) {
    try {
      updatePageAddress(site, false, {7, 0, 2});
      // Reached only when no error was thrown.
      ADD_FAILURE() << "accepted " << site;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), err::InvalidProcedureCall) << site;
      // The description must quote the site exactly as it was given.
      EXPECT_NE(error.description().find("\"" + site + "\""), std::string::npos) << error.description();
    }
  }
}

}  // namespace
}  // namespace vxe
