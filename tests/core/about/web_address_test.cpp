// Addresses from settings reach the shell only as https pages of a plain
// host or plain mailto addresses.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/WebAddress.h"

namespace vxe {
namespace {

// Checks the address rules for values read from settings. checkedSite normalises an https site
// setting or refuses it, isPlainHostName bounds host names, isSafeWebPage accepts only https pages
// written in plain characters, and mailtoLink builds a mailto link from one plain address. Every
// case is a table row printed with its input when it fails.
TEST(WebAddressTest, SiteSettingsAreCheckedAndNormalised) {
  const struct {
    std::string setting;
    // nullopt means the setting is refused.
    std::optional<std::string> site;
  } cases[] = {
      {"https://www.varnley.example", "https://www.varnley.example"},
      {"HTTPS://Updates.Varnley.Example/", "https://updates.varnley.example"},
      {"  https://www.varnley.example  ", "https://www.varnley.example"},
      {"https://updates.varnley.example:8443", "https://updates.varnley.example:8443"},
      {"https://localhost", "https://localhost"},
      {"http://www.varnley.example", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"https://", std::nullopt},
      {"https://evil.example@www.varnley.example", std::nullopt},
      {"https://user:pw@www.varnley.example", std::nullopt},
      {"https://www.varnley.example/downloads", std::nullopt},
      {"https://www.varnley.example?x=1", std::nullopt},
      {"https://www.varnley.example#x", std::nullopt},
      {"https://www.varnley.example\\evil.example", std::nullopt},
      {"https://www.varnley .example", std::nullopt},
      {"https://www..varnley.example", std::nullopt},
      {"https://-varnley.example", std::nullopt},
      {"https://varnley-.example", std::nullopt},
      {"https://www.varnley.example.", std::nullopt},
      {"https://[::1]", std::nullopt},
      {"https://www.v\xC3\xA4rnley.example", std::nullopt},
      {"https://www.varnley.example:0", std::nullopt},
      {"https://www.varnley.example:65536", std::nullopt},
      {"https://www.varnley.example:", std::nullopt},
      {"https://www.varnley.example:80a", std::nullopt},
      {"https://www.varnley.example\r\nHost: evil", std::nullopt},
      {"", std::nullopt},
  };
  // An accepted site is trimmed, put in small letters and loses a trailing slash, and a port from
  // 1 to 65535 stays. Refused are: any other scheme, a user part, a path, query or fragment, a
  // backslash, blanks or line breaks, an empty label or one that starts or ends with a hyphen, a
  // trailing dot, a bracketed address, a non-ASCII byte, and a port of 0, 65536, none, or one with
  // letters.
  for (const auto& c : cases) EXPECT_EQ(checkedSite(c.setting), c.site) << c.setting;
}

TEST(WebAddressTest, HostNameLimits) {
  // A label of 63 letters passes, and one of 64 fails.
  const std::string label63(63, 'a');
  EXPECT_TRUE(isPlainHostName(label63 + ".example"));
  EXPECT_FALSE(isPlainHostName(label63 + "a.example"));
  std::string longName;
  while (longName.size() < 250) longName += "abcdefghi.";
  longName += "example";  // 257 characters
  EXPECT_FALSE(isPlainHostName(longName));
}

TEST(WebAddressTest, OnlyPlainHttpsPagesAreSafe) {
  const struct {
    std::string address;
    bool safe;
  } cases[] = {
      {"https://www.varnley.example", true},
      {"https://www.varnley.example/", true},
      {"https://www.varnley.example/order", true},
      {"https://www.varnley.example/order.asp?product=vxe&qty=1#top", true},
      {"https://www.varnley.example/a%20b", true},
      {"Https://WWW.Varnley.Example/Order", true},
      {"http://www.varnley.example/order", false},
      {"javascript:alert(document.cookie)", false},
      {"file:///C:/Windows/system32/calc.exe", false},
      {"mailto:support@varnley.example", false},
      {"www.varnley.example", false},
      {"https://evil.example@www.varnley.example/order", false},
      {"https://www.varnley.example/a b", false},
      {"https://www.varnley.example/a\"onclick", false},
      {"https://www.varnley.example/a<b>", false},
      {"https://www.varnley.example/a\\b", false},
      {"https://www.varnley.example/a%2", false},
      {"https://www.varnley.example/a%zz", false},
      {"https://www.varnley.example/\n", false},
      {"https://www.varnley.example/caf\xC3\xA9", false},
      {"https:///order", false},
      {"", false},
  };
  // Scheme and host may be in any case, and a percent escape needs two hex digits. Refused are:
  // blanks, quotes, angle brackets, backslashes, line breaks, raw non-ASCII bytes, a user part, an
  // empty host, and every other scheme, mailto included.
  for (const auto& c : cases) EXPECT_EQ(isSafeWebPage(c.address), c.safe) << c.address;
}

TEST(WebAddressTest, MailtoLinksOfPlainAddresses) {
  const struct {
    std::string address;
    std::optional<std::string> link;
  } cases[] = {
      {"support@varnley.example", "mailto:support@varnley.example"},
      {"mailto:support@varnley.example", "mailto:support@varnley.example"},
      {"MAILTO:support@varnley.example", "mailto:support@varnley.example"},
      {"first.last+vxe@mail.varnley.example", "mailto:first.last+vxe@mail.varnley.example"},
      {"support@varnley.example?attach=/etc/passwd", std::nullopt},
      {"support@varnley.example?subject=hi", std::nullopt},
      {"sup port@varnley.example", std::nullopt},
      {"support@varnley.example,other@evil.example", std::nullopt},
      {"a@b@varnley.example", std::nullopt},
      {"support", std::nullopt},
      {"@varnley.example", std::nullopt},
      {"support@", std::nullopt},
      {".support@varnley.example", std::nullopt},
      {"sup..port@varnley.example", std::nullopt},
      {"support@varnley.example\r\nBcc: x@evil.example", std::nullopt},
      {"javascript:alert(1)@varnley.example", std::nullopt},
      {"", std::nullopt},
  };
  // A mailto prefix in any case is dropped and written back in small letters. A query, a blank, a
  // comma, a second @, an empty side, a leading or doubled dot, or a line break makes the address
  // refused.
  for (const auto& c : cases) EXPECT_EQ(mailtoLink(c.address), c.link) << c.address;
}

}  // namespace
}  // namespace vxe
