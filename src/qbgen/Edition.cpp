/*
 * Parses the edition option. It accepts "US" with one of the listed qbXML versions, or one of
 * three fixed non-US editions whose version is always 3.0. Anything else throws invalid_argument
 * with the accepted values in the message. The text, numeric version, country code and mask kept
 * on the Edition are what supportedVersions and the is and has checks work from.
 */
#include "qbgen/Edition.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vxe::qbgen {

const std::vector<std::string>& Edition::usVersions() {
  // The list is in ascending order, and supportedVersions relies on that order to return every
  // version up to the edition's own.
  static const std::vector<std::string> versions = {"1.0",  "1.1",  "2.0",  "2.1",  "3.0", "4.0",  "4.1",
                                                    "5.0",  "6.0",  "7.0",  "8.0",  "9.0", "10.0", "11.0",
                                                    "12.0", "13.0", "14.0", "15.0", "16.0"};
  return versions;
}

Edition::Edition(const std::string& edition, const std::string& usVersion) {
  if (edition == "US") {
    const auto& all = usVersions();
    // The version argument is checked only for US; the non-US editions ignore it.
    if (std::find(all.begin(), all.end(), usVersion) == all.end())
      throw std::invalid_argument("unknown qbXML version \"" + usVersion + "\" (use one of 1.0 to 16.0)");
    versionText_ = usVersion;
    std::from_chars(usVersion.data(), usVersion.data() + usVersion.size(), version_);  // locale-free
    country_ = "US";
    mask_ = US;
    return;
  }
  struct Tax {
    const char* text;
    const char* country;
    EditionMask mask;
  };
  // Matching is exact on the whole text, e.g. "CA3.0" sets country CA, version 3.0 and mask CA.
  static constexpr Tax kTaxEditions[] = {{"UK3.0", "UK", UK}, {"CA3.0", "CA", CA}, {"AU3.0", "AU", AU}};
  for (const auto& t : kTaxEditions) {
    if (edition == t.text) {
      versionText_ = t.text;
      version_ = 3.0;
      country_ = t.country;
      mask_ = t.mask;
      return;
    }
  }
  throw std::invalid_argument("unknown edition \"" + edition + "\" (use US, UK3.0, CA3.0 or AU3.0)");
}

std::vector<std::string> Edition::supportedVersions() const {
  if (!isTaxEdition()) {
    const auto& all = usVersions();
    auto end = std::find(all.begin(), all.end(), versionText_);
    // The constructor has already validated the text, so find always succeeds; e.g. "2.1" yields
    // 1.0, 1.1, 2.0 and 2.1.
    return {all.begin(), end + 1};
  }
  // The non-US editions list the plain versions they also accept, then
  // their own; a program takes the last one.
  const std::string prefix = country_;
  // For example, CA3.0 yields 1.0, 1.1, 2.0, CA2.0 and CA3.0.
  return {"1.0", "1.1", "2.0", prefix + "2.0", versionText_};
}

}  // namespace vxe::qbgen
