#pragma once
// Facts about the machine that the about box shows.

#include <cstdint>
#include <string>

namespace vxe {

struct SystemFacts {
  std::string osName;
  std::string osVersion;
  std::string processor;  // the processor's architecture, e.g. "x86_64"
  int processorCount = 0;
  std::uint64_t memoryTotalBytes = 0;
  std::uint64_t memoryAvailableBytes = 0;
  std::uint64_t pageFileAvailableBytes = 0;  // free swap / page file
  std::string user;
  std::string machine;
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  virtual SystemFacts facts() const = 0;
};

}  // namespace vxe
