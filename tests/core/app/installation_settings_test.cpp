/*
 * Checks, one table row at a time, that the download page address comes only from a configured
 * site that passes the checks. An absent setting gives the default page, and mixed-case hosts are
 * lowered. Plain http, script, user-info or path-bearing sites give an empty address.
 */
#include <gtest/gtest.h>

#include "product/InstallationSettings.h"
#include "support/FakeSettingsStore.h"

namespace vxe {
namespace {

TEST(InstallationSettings, TheDownloadPageIsOnlyEverOnACheckedHttpsSite) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "https://www.varnley.example/download.asp?exporter"},
      {"https://Downloads.Example.com/", "https://downloads.example.com/download.asp?exporter"},
      {"http://downloads.example.com", ""},
      {"javascript:alert(1)", ""},
      {"https://user@evil.example", ""},
      {"https://downloads.example.com/path", ""},
  };
  for (const auto& [setting, page] : cases) {
    test::FakeSettingsStore store;
    // An empty setting leaves the key unset, so that row tests the default page rather than an
    // empty stored value.
    if (*setting) store.set(kInstallationSection, "DownloadSite", setting);
    EXPECT_EQ(InstallationSettings::read(store).downloadPageAddress(), page) << setting;
  }
}

}  // namespace
}  // namespace vxe
