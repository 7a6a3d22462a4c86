#pragma once
// A clock that a test sets. A pause never blocks: it moves the clock on by
// its length and is recorded, so a test can check that the program paused
// and for how long.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Clock.h"

namespace vxe::test {

class FakeClock : public Clock {
 public:
  // Starts at 15 January 2024, 9:30:00 in the morning.
  FakeClock();
  explicit FakeClock(const DateTime& start) { setNow(start); }

  DateTime now() const override;
  void sleep(int milliseconds) override;

  std::int64_t instantNow() const override;

  // The clock set by its local reading; in the hour the clocks go back over,
  // the first pass. setInstant names the instant (and so the pass).
  void setNow(const DateTime& value);
  void setInstant(std::int64_t instant);
  void advanceMilliseconds(std::int64_t milliseconds);
  // The length of every pause asked for, in order.
  const std::vector<int>& pauses() const { return pauses_; }

 private:
  std::int64_t millisecondsSinceZero_ = 0;
  // Set by setInstant: the instant in milliseconds, moved with the reading.
  std::optional<std::int64_t> instantMilliseconds_;
  std::vector<int> pauses_;
};

}  // namespace vxe::test
