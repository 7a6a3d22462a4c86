#pragma once
// Settings of the installation rather than of the user's choices: the
// application's id and access code that the connection hands to QuickBooks,
// the maker's addresses, and the company that stands for the one open in
// QuickBooks. They live in the settings store's section
// "Installation" and fall back to the values the product ships with. The
// access code and the application id are secrets: nothing writes them to the
// settings dump, a log or a message.

#include <string>

#include "platform/SettingsStore.h"

namespace vxe {

inline constexpr const char* kInstallationSection = "Installation";

struct InstallationSettings {
  std::string applicationId;
  std::string accessCode;    // ten decimal digits, or unset
  std::string downloadSite;  // https scheme and host, no trailing "/"
  std::string supportEmail;  // mailto: address
  std::string homePage;
  std::string orderPage;

  static InstallationSettings read(const SettingsStore& settings);

  // The company "open in QuickBooks", which a connection reaches when no
  // company path is given: by default the sample company in the program folder.
  std::string openCompanyPath;
  std::string openCompany(const std::string& programFolder) const;

  // The download page opened when the connection cannot be made.
  // The download page on the checked site; "" when the site setting is not
  // a plain https address, so nothing else is ever opened.
  std::string downloadPageAddress() const;
};

}  // namespace vxe
