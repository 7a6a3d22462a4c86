#pragma once
// Machine facts through QSysInfo and the operating system's memory figures.

#include <QByteArray>
#include <cstdint>

#include "platform/SystemInfo.h"

namespace vxe {

class QtSystemInfo : public SystemInfo {
 public:
  SystemFacts facts() const override;

  struct MemoryFigures {
    std::uint64_t totalBytes = 0;
    std::uint64_t availableBytes = 0;
    std::uint64_t swapFreeBytes = 0;
  };
  // The figures of a Linux /proc/meminfo text (its kB values as bytes);
  // figures it does not hold stay 0.
  static MemoryFigures parseMeminfo(const QByteArray& text);
};

}  // namespace vxe
