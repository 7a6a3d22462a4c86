/*
 * Builds the edition's update page address from the configured site and the build number, and
 * refuses any site that checkedSite rejects before anything is appended.
 */
#include "about/UpdatePage.h"

#include "platform/RuntimeError.h"
#include "platform/WebAddress.h"

namespace vxe {

std::string updatePageAddress(const std::string& site, bool serverEdition, const ProgramVersion& version) {
  const std::optional<std::string> checked = checkedSite(site);
  if (!checked)
    throw RuntimeError(err::InvalidProcedureCall,
                       "The update site \"" + site + "\" is not an https address of a host name");
  std::string address = *checked;
  address.append(serverEdition ? kServerUpdatePagePath : kUpdatePagePath);
  // Version 7.0.2 appends "?BUILDNUM=7002".
  address.append("?").append(kUpdateBuildKey).append("=").append(buildNumber(version));
  return address;
}

}  // namespace vxe
