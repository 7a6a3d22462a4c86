#pragma once
// Which QuickBooks edition and qbXML version a generated company answers
// for, and so which elements its records may carry.
//
// US companies speak a plain version ("13.0"). The older non-US editions
// speak "UK3.0", "CA3.0" or "AU3.0": interface version 3.0, so everything the
// protocol added in later versions (units of measure, sites, serial/lot
// numbers, address blocks, ...) is absent there. Their own tax elements -
// those the protocol marks as not for US - are what those editions exist for
// and are written whatever version they were first listed under.

#include <string>
#include <vector>

namespace vxe::qbgen {

// Edition masks for element availability.
enum EditionMask : unsigned {
  US = 1,
  CA = 2,
  UK = 4,
  AU = 8,
  AllEditions = US | CA | UK | AU,
  NotUS = CA | UK | AU,
  NotAU = US | CA | UK,
  NotCAUK = US | AU,
  NotUK = US | CA | AU,
};

class Edition {
 public:
  // `edition` is "US", "UK3.0", "CA3.0" or "AU3.0"; `usVersion` is the
  // highest qbXML version of a US company ("13.0"). Throws
  // std::invalid_argument for anything else.
  Edition(const std::string& edition, const std::string& usVersion);

  const std::string& versionText() const { return versionText_; }  // last SupportedQBXMLVersion
  double version() const { return version_; }                      // interface version
  const std::string& country() const { return country_; }          // "US", "UK", "CA", "AU"
  EditionMask mask() const { return mask_; }
  bool isTaxEdition() const { return mask_ != US; }
  bool is(unsigned editions) const { return (mask_ & editions) != 0; }

  // Whether an element added in qbXML `since` (0 = always there) and kept to
  // `editions` exists in this edition.
  bool has(double since, unsigned editions = AllEditions) const {
    if (!is(editions)) return false;
    if (isTaxEdition() && !(editions & US)) return true;
    return version_ >= since;
  }

  // SupportedQBXMLVersion values of HostRet, ascending, versionText() last.
  std::vector<std::string> supportedVersions() const;

  // The plain versions a US company may answer for, ascending.
  static const std::vector<std::string>& usVersions();

 private:
  std::string versionText_;
  double version_ = 0;
  std::string country_;
  EditionMask mask_ = US;
};

}  // namespace vxe::qbgen
