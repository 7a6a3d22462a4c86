#include "support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace vxe::test {
namespace {

void setZone(const char* zone) {
  if (zone)
    ::setenv("TZ", zone, 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

}  // namespace

std::string losAngelesZone() {
  std::error_code ignored;
  return std::filesystem::exists("/usr/share/zoneinfo/America/Los_Angeles", ignored) ? "America/Los_Angeles"
                                                                                     : kPacificZone;
}

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
  if (const char* old = std::getenv("TZ")) {
    hadZone_ = true;
    saved_ = old;
  }
  setZone(zone.c_str());
}

ScopedTimeZone::~ScopedTimeZone() { setZone(hadZone_ ? saved_.c_str() : nullptr); }

}  // namespace vxe::test
