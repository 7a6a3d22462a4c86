/*
 * Runs submitted jobs on a fixed set of threads that share one queue guarded by one mutex.
 * submit() queues a job and wakes one worker, work() takes jobs in order, and wait() blocks until
 * the queue is empty and no job is running. The first exception any job throws is kept until
 * wait() rethrows it and clears it.
 */
#include "platform/WorkerPool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace vxe {

// hardware_concurrency() may return 0, so the max with 2 keeps the result at least 1: 8 cores give
// 7, while 0 or 1 give 1.
std::size_t WorkerPool::defaultThreads() { return std::max(2u, std::thread::hardware_concurrency()) - 1; }

WorkerPool::WorkerPool(std::size_t threads) {
  threads_.reserve(threads);
  try {
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // The system gives no more threads: work with those it gave, or none.
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Queued jobs are dropped; jobs already running finish before join returns.
    jobs_.clear();
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::submit(std::function<void()> job) {
  if (threads_.empty()) {  // no thread to hand it to: the caller does it
    try {
      job();
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

void WorkerPool::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
  if (failure_) {
    std::exception_ptr failure = std::exchange(failure_, nullptr);
    std::rethrow_exception(failure);
  }
}

void WorkerPool::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Checked before the queue, so no queued job starts once destruction has begun.
    if (stopping_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    ++running_;
    lock.unlock();
    try {
      job();
    } catch (...) {
      lock.lock();
      if (!failure_) failure_ = std::current_exception();
      lock.unlock();
    }
    // The job is destroyed before running_ drops, so whatever it captured is released before
    // wait() can return.
    job = nullptr;
    lock.lock();
    --running_;
    if (jobs_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace vxe
