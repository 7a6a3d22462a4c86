#pragma once
// The program's version numbers in the two forms the about box and the
// update check use.

#include <string>

namespace vxe {

struct ProgramVersion {
  int major = 0;
  int minor = 0;
  int revision = 0;

  // The version of this build.
  static ProgramVersion current();
};

// "Version: " and each number with at least two digits, joined by ".":
// "Version: 07.00.02".
std::string aboutVersionText(const ProgramVersion& version);

// Major and minor as plain numbers, then the revision with at least two
// digits, run together: 7.0.2 gives "7002", 7.0.12 "7012", 7.10.2 "71002".
// The update page tells the installed build by it.
std::string buildNumber(const ProgramVersion& version);

}  // namespace vxe
