/*
 * Checks the parallel helpers. forEachRange cuts an index stretch into numbered consecutive
 * ranges, each on its own thread. forEachPiece hands numbered pieces to workers, with the caller
 * as worker 0. stableSortSideBySide must match std::stable_sort, and threadsFor sizes a thread
 * count from the work per thread. In both loops a failure is rethrown only after the work already
 * running has ended, and the lower-numbered failure is the one rethrown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/parallel/ForEachPiece.h"
#include "platform/parallel/ForEachRange.h"
#include "platform/parallel/MachineThreads.h"
#include "platform/parallel/StableSortSideBySide.h"

namespace vxe {
namespace {

TEST(ForEachRange, CutsTheStretchIntoConsecutiveRangesOfAboutEqualSize) {
  struct Case {
    // A count of 0 ranges is expected to act as one range.
    std::size_t from, to, ranges;
  } const cases[] = {
      {0, 0, 1},    {0, 0, 4},   {5, 6, 1},
      {0, 10, 3},   {7, 107, 4}, {3, 5, 8},  // fewer indexes than ranges: some are empty
      {0, 1000, 7}, {0, 10, 0},  {100, 100, 3},
  };
  for (const Case& c : cases) {
    std::mutex mutex;
    std::map<std::size_t, std::pair<std::size_t, std::size_t>> seen;  // number: begin, end
    // The callback runs on several threads at once, so the map is locked, and each range number
    // must arrive only once.
    forEachRange(c.from, c.to, c.ranges, [&](std::size_t number, std::size_t begin, std::size_t end) {
      std::lock_guard<std::mutex> lock(mutex);
      EXPECT_TRUE(seen.emplace(number, std::pair{begin, end}).second) << "range " << number << " twice";
    });
    const std::size_t expected = std::max<std::size_t>(c.ranges, 1);
    const std::string what = std::to_string(c.from) + ".." + std::to_string(c.to) + " in " + std::to_string(c.ranges);
    ASSERT_EQ(seen.size(), expected) << what;
    // Walking in number order, each range must begin where the last ended, from from through to.
    // Sizes may differ by at most one: 0..10 in 3 must give sizes 4, 3 and 3 in some order.
    // smallest starts at the whole span, so any range lowers it.
    std::size_t at = c.from, smallest = c.to - c.from, largest = 0;
    for (std::size_t n = 0; n < expected; ++n) {
      ASSERT_EQ(seen.count(n), 1u) << what << ": no range " << n;
      const auto [begin, end] = seen[n];
      EXPECT_EQ(begin, at) << what << ": range " << n;
      EXPECT_LE(begin, end) << what << ": range " << n;
      smallest = std::min(smallest, end - begin);
      largest = std::max(largest, end - begin);
      at = end;
    }
    EXPECT_EQ(at, c.to) << what;
    EXPECT_LE(largest - smallest, 1u) << what;
  }
}

TEST(ForEachRange, OneRangeRunsOnTheCallersThread) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id ranOn;
  forEachRange(0, 100, 1, [&](std::size_t, std::size_t, std::size_t) { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(ranOn, caller);
}

TEST(ForEachRange, EachRangeHasAThreadOfItsOwn) {
  // Every range waits until all have started: with a thread short, they
  // would wait in vain.
  constexpr std::size_t kRanges = 4;
  // The deadline turns a missing thread into a failed expectation instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::atomic<std::size_t> started{0};
  std::atomic<bool> allAtOnce{true};
  forEachRange(0, 40, kRanges, [&](std::size_t, std::size_t, std::size_t) {
    ++started;
    // A range spins until all four have started, which can only happen when all four run at the
    // same time.
    while (started < kRanges) {
      if (std::chrono::steady_clock::now() > deadline) {
        allAtOnce = false;
        return;
      }
      std::this_thread::yield();
    }
  });
  EXPECT_TRUE(allAtOnce);
}

TEST(ForEachRange, AFailureLeavesOnlyOnceEveryRangeHasEndedAndIsTheLowestRangesOwn) {
  for (int run = 0; run < 20; ++run) {
    std::atomic<int> started{0}, ended{0};
    std::atomic<bool> firstRan{false};
    try {
      // Ranges 1 and 3 throw before counting, so started and ended count only ranges 0 and 2, and
      // both must finish before the exception leaves.
      forEachRange(0, 400, 4, [&](std::size_t number, std::size_t, std::size_t) {
        if (number == 1 || number == 3) throw std::runtime_error("range " + std::to_string(number));
        ++started;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (number == 0) firstRan = true;
        ++ended;
      });
      ADD_FAILURE() << "the failure was not raised";
    } catch (const std::runtime_error& e) {
      // Range 3 may fail first in time, yet range 1's exception is the one rethrown.
      EXPECT_EQ(std::string(e.what()), "range 1");
    }
    EXPECT_EQ(ended.load(), started.load()) << "a range still ran when the failure left";
    // Range 0 comes before the failed range and must still run to the end.
    EXPECT_TRUE(firstRan) << "a range before the failed one was skipped";
  }
}

TEST(ForEachPiece, RunsEveryPieceOnceWithTheCallerAsWorkerZeroAndEachWorkerOnOneThread) {
  const std::thread::id caller = std::this_thread::get_id();
  // Thread counts include 0, expected to act as 1, and more threads than pieces; piece counts
  // include none.
  for (const std::size_t threads : {0u, 1u, 2u, 4u, 9u}) {
    for (const std::size_t count : {0u, 1u, 3u, 200u}) {
      const std::string what = std::to_string(count) + " pieces on " + std::to_string(threads) + " threads";
      std::vector<std::atomic<int>> runs(count);
      std::mutex mutex;
      std::map<std::size_t, std::thread::id> threadOf;  // worker: its thread
      forEachPiece(count, threads, [&](std::size_t piece, std::size_t worker) {
        ++runs[piece];
        std::lock_guard<std::mutex> lock(mutex);
        // The first call for a worker records its thread; every later call for that worker must
        // come from the same thread.
        const auto [at, fresh] = threadOf.emplace(worker, std::this_thread::get_id());
        EXPECT_EQ(at->second, std::this_thread::get_id()) << what << ": worker " << worker << " moved threads";
      });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << what << ", piece " << i;
      for (const auto& [worker, thread] : threadOf) {
        // Worker numbers stay below the thread count, and worker 0, and only worker 0, runs on the
        // caller's thread.
        EXPECT_LT(worker, std::max<std::size_t>(threads, 1)) << what;
        EXPECT_EQ(worker == 0, thread == caller) << what << ": worker " << worker;
      }
    }
  }
}

TEST(ForEachPiece, AFailureSkipsTheLaterPiecesAndLeavesOnlyOnceEveryStartedPieceHasEnded) {
  for (const std::size_t threads : {1u, 4u}) {
    std::atomic<int> started{0}, ended{0};
    try {
      forEachPiece(500, threads, [&](std::size_t piece, std::size_t) {
        ++started;
        // Pieces 20 and 30 count as started but never ended, so the gap between started and ended
        // is one or two.
        if (piece == 20 || piece == 30) throw std::runtime_error("piece " + std::to_string(piece));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ++ended;
      });
      ADD_FAILURE() << "the failure was not raised";
    } catch (const std::runtime_error& e) {
      // Piece 20's failure is rethrown even when piece 30 has failed as well.
      EXPECT_EQ(std::string(e.what()), "piece 20") << threads << " threads";
    }
    const int failed = started.load() - ended.load();
    EXPECT_TRUE(failed == 1 || failed == 2) << threads << " threads: a piece still ran when the failure left";
    // Once a piece fails, later pieces are not started, so fewer than 500 start.
    EXPECT_LT(started.load(), 500) << threads << " threads: nothing was skipped";
  }
}

TEST(StableSortSideBySide, SortsAsTheStableSortDoesWhateverTheNumberOfRuns) {
  // Few keys among many items, so most items have equals; the second half
  // of each item numbers it, which shows the order equals are left in.
  // From one run on the caller's thread to runs on every core, with a last
  // run left without a partner in a round of merges where the core count
  // allows it.
  using Item = std::pair<int, std::size_t>;
  const auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
  std::mt19937 random(5);
  for (const std::size_t count :
       {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{3 * 32768 + 7}, std::size_t{400001}}) {
    // Small counts draw from four keys and larger ones from 501, so equal keys are common.
    std::uniform_int_distribution<int> key(0, count < 1000 ? 3 : 500);
    std::vector<Item> items;
    // The second member records each item's original position, and the comparison uses only the
    // key, so the order among equals shows in the result.
    for (std::size_t i = 0; i < count; ++i) items.emplace_back(key(random), i);
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), byKey);
    stableSortSideBySide(items, byKey);
    // The comparison covers both members, so any change in order among equal keys fails.
    EXPECT_TRUE(items == expected) << count << " items";
  }
}

TEST(MachineThreads, ThreadsForGivesEachThreadAtLeastItsShareAndNoMoreThreadsThanTheMachines) {
  // machineThreads must report at least one.
  const std::size_t machine = machineThreads();
  ASSERT_GE(machine, 1u);
  // Worked case: 2999 items at 1000 per thread allow two threads, capped by the machine's count.
  // 100 items at 1000 still get one, and zero items or a zero minimum also give one.
  struct Case {
    std::size_t items, least, expected;
  } const cases[] = {
      {0, 1, 1},
      {0, 0, 1},
      {1, 1, 1},
      {machine, 1, machine},
      {machine * 10, 1, machine},
      {100, 1000, 1},
      {2 * 1000 + 999, 1000, std::min<std::size_t>(machine, 2)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(threadsFor(c.items, c.least), c.expected) << c.items << " items, at least " << c.least;
}

}  // namespace
}  // namespace vxe
