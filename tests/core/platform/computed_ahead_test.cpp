/*
 * Checks ComputedAhead, which starts a given function on another thread when it is constructed and
 * hands over that function's result or thrown exception through a single get. After get the object
 * is no longer valid, and move-only results come out whole. However the object's life ends, it
 * waits for the running computation first: when destroyed, when assigned over, or when moved into
 * an object that is then destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/parallel/ComputedAhead.h"

namespace vxe {
namespace {

using namespace std::chrono_literals;

TEST(ComputedAhead, GetGivesTheValueOrTheFailureComputedOnAnotherThread) {
  const std::thread::id caller = std::this_thread::get_id();
  // The lambda returns the id of the thread it ran on, so a result unlike the caller's id shows
  // the work ran elsewhere.
  ComputedAhead<std::thread::id> where([] { return std::this_thread::get_id(); });
  ASSERT_TRUE(where.valid());
  EXPECT_NE(where.get(), caller);
  EXPECT_FALSE(where.valid()) << "a value is had once";

  // A value that cannot be copied comes out whole.
  ComputedAhead<std::unique_ptr<std::string>> text([] { return std::make_unique<std::string>("page"); });
  EXPECT_EQ(*text.get(), "page");

  // A computation that throws passes its exception to get, which rethrows it on the caller's
  // thread with its message unchanged.
  ComputedAhead<int> failing([]() -> int { throw std::runtime_error("read failed"); });
  try {
    failing.get();
    ADD_FAILURE() << "the failure was not raised";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "read failed");
  }

  // A default-constructed ComputedAhead holds no computation and is never valid.
  EXPECT_FALSE(ComputedAhead<int>().valid());
}

// What the computation writes must not outlive the ComputedAhead, however
// it goes: destroyed unread, assigned another, or moved away first.
TEST(ComputedAhead, NoComputationOutlivesTheComputedAheadThatStartedIt) {
  struct Case {
    const char* how;
    void (*letGo)(ComputedAhead<int>& ahead);
  } const cases[] = {
      {"destroyed unread", [](ComputedAhead<int>&) {}},
      {"assigned another", [](ComputedAhead<int>& ahead) { ahead = ComputedAhead<int>([] { return 2; }); }},
      {"assigned an empty one", [](ComputedAhead<int>& ahead) { ahead = {}; }},
      {"moved into another that is destroyed",
       [](ComputedAhead<int>& ahead) { ComputedAhead<int> other = std::move(ahead); }},
  };
  for (const Case& c : cases) {
    std::atomic<bool> started{false}, finished{false};
    {
      // The computation flags its start and end around a 20 ms pause, and the caller spins until
      // started is set, so letGo always acts while the work is still running.
      ComputedAhead<int> ahead([&] {
        started = true;
        std::this_thread::sleep_for(20ms);
        finished = true;
        return 1;
      });
      while (!started) std::this_thread::yield();
      c.letGo(ahead);
      // Assigning over the object, or moving it and destroying the target, must wait for the old
      // computation before letGo returns, so finished is already true; the unread case is checked
      // only once its scope ends.
      if (std::string(c.how) != "destroyed unread") {
        EXPECT_TRUE(finished) << c.how;
      }
    }
    // Leaving the scope destroys ahead, so by here every case has finished and no write can reach
    // the atomics after they are gone.
    EXPECT_TRUE(finished) << c.how;
  }
}

}  // namespace
}  // namespace vxe
