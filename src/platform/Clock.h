#pragma once
// The wall clock and the pause. Tests use a fake that never sleeps.

#include "platform/DateTime.h"

namespace vxe {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;  // local time
  Date today() const { return now().date; }
  virtual void sleep(int milliseconds) = 0;
};

}  // namespace vxe
