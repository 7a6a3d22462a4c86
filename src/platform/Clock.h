#pragma once
// The wall clock and the pause. Tests use a fake that never sleeps.

#include <cstdint>

#include "platform/DateTime.h"

namespace vxe {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;  // local time
  // The present as an instant (seconds since 1970 UTC). In the hour the
  // clocks go back over, now() reads alike twice; this tells the passes
  // apart.
  virtual std::int64_t instantNow() const = 0;
  Date today() const { return now().date; }
  virtual void sleep(int milliseconds) = 0;
};

}  // namespace vxe
