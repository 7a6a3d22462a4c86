/*
 * Formats the version numbers for the about box and the update address; each number goes through
 * std::to_string, and twoDigits pads a one-digit number with a leading zero.
 */
#include "about/ProgramVersion.h"

#include "product/ProductInfo.h"

namespace vxe {
namespace {

std::string twoDigits(int number) {
  std::string text = std::to_string(number);
  // Only one zero is added: 7 gives "07", while 12 stays "12".
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

ProgramVersion ProgramVersion::current() { return {kVersionMajor, kVersionMinor, kVersionRevision}; }

std::string aboutVersionText(const ProgramVersion& version) {
  return "Version: " + twoDigits(version.major) + "." + twoDigits(version.minor) + "." + twoDigits(version.revision);
}

std::string buildNumber(const ProgramVersion& version) {
  return std::to_string(version.major) + std::to_string(version.minor) + twoDigits(version.revision);
}

}  // namespace vxe
