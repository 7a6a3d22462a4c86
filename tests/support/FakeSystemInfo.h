#pragma once
// Machine facts a test chooses; the defaults describe a plausible machine.

#include "platform/SystemInfo.h"

namespace vxe::test {

class FakeSystemInfo : public SystemInfo {
 public:
  SystemFacts facts() const override { return value; }

  SystemFacts value{
      .osName = "Test OS 1.0",
      .osVersion = "1.0.100",
      .processor = "x86_64",
      .processorCount = 4,
      .memoryTotalBytes = 8ull << 30,
      .memoryAvailableBytes = 3ull << 30,
      .pageFileAvailableBytes = 2ull << 30,
      .user = "tester",
      .machine = "TESTHOST",
  };
};

}  // namespace vxe::test
