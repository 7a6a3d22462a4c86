/*
 * Sets TZ for a scope and picks zone strings: a named zone when its file exists under
 * /usr/share/zoneinfo, else the POSIX rules given. The constructor saves any earlier TZ, and the
 * destructor restores it or unsets TZ if there was none.
 */
#include "support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace vxe::test {
namespace {

// A null zone unsets TZ; tzset then rereads it so later local-time conversions use the new zone.
void setZone(const char* zone) {
  if (zone)
    ::setenv("TZ", zone, 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

}  // namespace

std::string zoneNamed(const char* name, const char* rules) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / name, ignored) ? name : rules;
}

std::string losAngelesZone() { return zoneNamed("America/Los_Angeles", kPacificZone); }
std::string beirutZone() { return zoneNamed("Asia/Beirut", "EET-2EEST,M3.5.0/0,M10.5.0/0"); }
std::string santiagoZone() { return zoneNamed("America/Santiago", "<-04>4<-03>,M9.1.6/24,M4.1.6/24"); }
std::string havanaZone() { return zoneNamed("America/Havana", "CST5CDT,M3.2.0/0,M11.1.0/1"); }

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
  if (const char* old = std::getenv("TZ")) {
    hadZone_ = true;
    saved_ = old;
  }
  setZone(zone.c_str());
}

ScopedTimeZone::~ScopedTimeZone() { setZone(hadZone_ ? saved_.c_str() : nullptr); }

}  // namespace vxe::test
