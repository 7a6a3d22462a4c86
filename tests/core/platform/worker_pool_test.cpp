#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "platform/WorkerPool.h"

namespace vxe {
namespace {

TEST(WorkerPool, RunsEveryJobAndRethrowsTheFirstFailureOnlyOnceAllHaveEnded) {
  WorkerPool pool(3);
  std::atomic<int> ran{0};
  for (int i = 0; i < 50; ++i)
    pool.submit([&ran, i] {
      ++ran;
      if (i == 10) throw std::runtime_error("job 10");
    });
  EXPECT_THROW(pool.wait(), std::runtime_error);
  EXPECT_EQ(ran.load(), 50) << "a failure stops no other job";
  // The failure was handed over once; the pool goes on working.
  pool.submit([&ran] { ++ran; });
  EXPECT_NO_THROW(pool.wait());
  EXPECT_EQ(ran.load(), 51);
}

}  // namespace
}  // namespace vxe
