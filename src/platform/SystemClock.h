#pragma once
// The machine's clock in local time, and a real pause.

#include "platform/Clock.h"

namespace vxe {

class SystemClock : public Clock {
 public:
  DateTime now() const override;
  std::int64_t instantNow() const override;
  void sleep(int milliseconds) override;  // returns at once for 0 or less
};

}  // namespace vxe
