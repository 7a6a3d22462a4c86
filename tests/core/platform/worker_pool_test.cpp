/*
 * Exercises WorkerPool's two ways of running work. submit queues jobs, and wait blocks until all
 * of them have ended, then rethrows the first failure. forEach runs pieces 0 to count-1 on the
 * pool's threads and on the calling thread, which is worker 0. It returns or throws only after
 * every started piece has ended. Pools of zero threads are included; there the caller runs every
 * piece itself, in order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/parallel/WorkerPool.h"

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
  // wait must not throw until all 50 jobs have run, even though job 10 failed early.
  EXPECT_THROW(pool.wait(), std::runtime_error);
  EXPECT_EQ(ran.load(), 50) << "a failure stops no other job";
  // The failure was handed over once; the pool goes on working.
  pool.submit([&ran] { ++ran; });
  // The failure was taken by the first wait, so this wait has nothing left to rethrow.
  EXPECT_NO_THROW(pool.wait());
  EXPECT_EQ(ran.load(), 51);
}

TEST(WorkerPool, ForEachRunsEveryPieceOnceWhateverThePoolsThreads) {
  for (const std::size_t threads : {0u, 1u, 3u, 8u}) {
    WorkerPool pool(threads);
    for (const std::size_t count : {0u, 1u, 2u, 100u}) {
      // Each piece increments its own atomic slot, so two runs of one piece show as 2. A count of
      // zero checks that forEach returns without running anything.
      std::vector<std::atomic<int>> runs(count);
      pool.forEach(count, [&](std::size_t i) { ++runs[i]; });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << threads << " threads, piece " << i;
    }
  }
}

TEST(WorkerPool, AFailedPieceLeavesForEachOnlyOnceEveryStartedPieceHasEnded) {
  WorkerPool pool(3);
  for (int run = 0; run < 20; ++run) {
    std::atomic<int> started{0}, ended{0};
    std::atomic<bool> running{false};
    try {
      pool.forEach(4, [&](std::size_t i) {
        ++started;
        if (i == 0) {
          // Fails while the others are still at work.
          while (!running) std::this_thread::yield();
          throw std::runtime_error("piece 0");
        }
        running = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++ended;
      });
      ADD_FAILURE() << "the failure was not raised";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "piece 0");
    }
    // Every started piece other than the failed one must have finished before forEach threw.
    // Twenty runs give a race more chances to show.
    EXPECT_EQ(ended.load(), started.load() - 1) << "a piece still ran when the failure left";
  }
}

TEST(WorkerPool, ForEachRaisesTheLowestFailedPieceAndSkipsTheLaterOnes) {
  for (const std::size_t threads : {0u, 3u}) {
    WorkerPool pool(threads);
    std::vector<std::atomic<int>> runs(300);
    try {
      pool.forEach(runs.size(), [&](std::size_t i) {
        ++runs[i];
        // Pieces 7, 57, 107 and so on fail. forEach must raise piece 7, the lowest index,
        // whichever thread failed first.
        if (i % 50 == 7) throw std::runtime_error("piece " + std::to_string(i));
      });
      ADD_FAILURE() << "no failure raised";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "piece 7") << threads << " threads";
    }
    for (std::size_t i = 0; i <= 7; ++i) EXPECT_EQ(runs[i].load(), 1) << threads << " threads, piece " << i;
    // Without threads, the pieces run in order: none after the failure.
    if (threads == 0) {
      for (std::size_t i = 8; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 0) << "piece " << i;
    }
  }
}

TEST(WorkerPool, ForEachTellsEachPieceItsWorkerTheCallerBeingWorkerZero) {
  const std::thread::id caller = std::this_thread::get_id();
  for (const std::size_t threads : {0u, 2u, 5u}) {
    WorkerPool pool(threads);
    for (const std::size_t count : {1u, 2u, 300u}) {
      const std::string what = std::to_string(count) + " pieces on " + std::to_string(threads) + " threads";
      // workersFor is min(threads + 1, count). For example, 5 threads and 2 pieces give 2 workers,
      // and 2 threads and 300 pieces give 3.
      EXPECT_EQ(pool.workersFor(count), std::min(threads + 1, count)) << what;
      std::mutex mutex;
      std::map<std::size_t, std::thread::id> threadOf;  // worker: its thread
      pool.forEach(count, [&](std::size_t, std::size_t worker) {
        std::lock_guard<std::mutex> lock(mutex);
        // The map keeps each worker's first thread, and every later piece of that worker must run
        // on the same thread.
        const auto [at, fresh] = threadOf.emplace(worker, std::this_thread::get_id());
        EXPECT_EQ(at->second, std::this_thread::get_id()) << what << ": worker " << worker << " on two threads";
      });
      for (const auto& [worker, thread] : threadOf) {
        EXPECT_LT(worker, pool.workersFor(count)) << what;
        // Worker 0 is the calling thread, and no other worker runs on it.
        EXPECT_EQ(worker == 0, thread == caller) << what << ": worker " << worker;
      }
    }
  }
}

TEST(WorkerPool, CallersSharingThePoolEachFinishTheirOwnPieces) {
  // Two callers at once on a pool of one thread, which one of them keeps
  // busy: neither waits on the other.
  WorkerPool pool(1);
  std::atomic<bool> release{false};
  std::atomic<int> busy{0}, done{0};
  std::thread other([&] {
    // With one pool thread, busy can reach 2 only if one piece runs on that thread and the other
    // on this caller, both spinning until release.
    pool.forEach(2, [&](std::size_t) {
      ++busy;
      while (!release) std::this_thread::yield();
    });
  });
  while (busy < 2) std::this_thread::yield();
  // No pool thread is free, so this caller must run all 50 pieces itself; waiting on the busy
  // thread would hang the test.
  pool.forEach(50, [&](std::size_t) { ++done; });
  EXPECT_EQ(done.load(), 50);
  // Released only after the main caller has finished, so join ends once the spinning pieces stop.
  release = true;
  other.join();
}

}  // namespace
}  // namespace vxe
