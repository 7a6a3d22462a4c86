#pragma once
// The machine facts as the about box's rows write them.

#include <cstdint>
#include <optional>
#include <string>

namespace vxe {

// A free-memory figure: more than 1024 bytes as whole kilobytes with digit
// groups and "  KB Free" ("3,072  KB Free"), else the bytes and
// "  Bytes Free" ("1024  Bytes Free"); "N/A" when the system gives no figure.
std::string freeMemoryText(std::optional<std::uint64_t> bytes);

// The share of physical memory in use, in whole percent: "37 %  in Use";
// nullopt when the total is unknown (zero).
std::optional<std::string> memoryLoadText(std::uint64_t totalBytes, std::uint64_t availableBytes);

// The leading "major.minor.build" numbers of an operating system's version
// text ("10.0.22631", "6.8.0-45-generic"); a missing number reads 0.
struct OsVersion {
  unsigned long major = 0;
  unsigned long minor = 0;
  unsigned long build = 0;
};
std::optional<OsVersion> readOsVersion(const std::string& text);

// "Version:  " + major + "." + minor with two digits: "Version:  6.01".
std::string osVersionText(const OsVersion& version);
// "Build:  " + the build number modulo 65536: "Build:  7601".
std::string osBuildText(const OsVersion& version);

// Processor count, two blanks, the processor's type, "  Processor":
// "4  x86_64  Processor".
std::string processorText(int count, const std::string& type);

}  // namespace vxe
