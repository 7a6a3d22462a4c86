/*
 * Reads the installation section of the settings store into InstallationSettings, filling unset
 * entries with the shipped values. From those fields it derives the download page address and the
 * company to open.
 */
#include "product/InstallationSettings.h"

#include "platform/WebAddress.h"
#include "platform/files/FileHelpers.h"

namespace vxe {
namespace {

// A missing entry and one set to the empty string both take the fallback.
std::string valueOr(const SettingsStore& settings, const char* key, const char* fallback) {
  std::string value = settings.get(kInstallationSection, key);
  return value.empty() ? std::string(fallback) : value;
}

}  // namespace

InstallationSettings InstallationSettings::read(const SettingsStore& settings) {
  InstallationSettings result;
  result.applicationId = valueOr(settings, "ApplicationId", "Kestrow Consulting");
  // Unset unless the installation gives one: the company snapshots ask for none.
  result.accessCode = settings.get(kInstallationSection, "AccessCode");
  result.downloadSite = valueOr(settings, "DownloadSite", "https://www.varnley.example");
  result.supportEmail = valueOr(settings, "SupportEmail", "mailto:support@varnley.example");
  result.homePage = valueOr(settings, "HomePage", "https://www.varnley.example");
  result.orderPage = valueOr(settings, "OrderPage", "https://www.varnley.example/order");
  result.openCompanyPath = settings.get(kInstallationSection, "OpenCompany");
  return result;
}

std::string InstallationSettings::downloadPageAddress() const {
  const std::optional<std::string> site = checkedSite(downloadSite);
  // Returns an empty string rather than a page when checkedSite refuses the site setting.
  return site ? *site + "/download.asp?exporter" : std::string();
}

std::string InstallationSettings::openCompany(const std::string& programFolder) const {
  // An empty OpenCompany setting means the sample company file inside the given program folder.
  return openCompanyPath.empty() ? inFolder(programFolder, "sample-company.qbxml") : openCompanyPath;
}

}  // namespace vxe
