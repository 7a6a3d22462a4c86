#pragma once
// Facts about the machine that the about box shows.

#include <cstdint>
#include <string>

namespace vxe {

struct SystemFacts {
  std::string osName;
  std::string osVersion;
  std::string processor;
  std::uint64_t memoryTotalBytes = 0;
  std::uint64_t memoryAvailableBytes = 0;
  std::string user;
  std::string machine;
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  virtual SystemFacts facts() const = 0;
};

}  // namespace vxe
