#pragma once
// The maker's update page: the program opens it in the browser with the
// installed build in the address, and the page tells the user whether a
// newer build exists. The program reads no answer and downloads nothing.

#include <string>

#include "about/ProgramVersion.h"

namespace vxe {

inline constexpr const char* kUpdatePagePath = "/downloads/VarnlyExporterUpdater7.asp";
inline constexpr const char* kServerUpdatePagePath = "/downloads/VarnlyExporterUpdater7Server.asp";
inline constexpr const char* kUpdateBuildKey = "BUILDNUM";

// site + page path of the edition + "?BUILDNUM=" + the build number, for
// example "https://www.varnley.example/downloads/VarnlyExporterUpdater7.asp?BUILDNUM=7002".
// The site is a setting: it must be an https address of a plain host (see
// checkedSite), else run-time error 5 (invalid procedure call) names it.
std::string updatePageAddress(const std::string& site, bool serverEdition, const ProgramVersion& version);

}  // namespace vxe
