#include "platform/parallel/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/parallel/MachineThreads.h"

namespace vxe {

namespace {

// The pieces of one forEach(). Threads that come to it after every piece was
// taken find nothing to do: they hold this state, never the caller's.
struct Pieces {
  Pieces(std::size_t n, const std::function<void(std::size_t, std::size_t)>& p) : count(n), piece(&p) {}

  // Takes pieces until none is left. A piece after one that failed is
  // skipped; one before it still runs, so the failure raised is always that
  // of the lowest piece that fails.
  void work(std::size_t worker) {
    for (std::size_t i = next++; i < count; i = next++) {
      std::exception_ptr error;
      if (i < lowestFailed) {
        try {
          (*piece)(i, worker);
        } catch (...) {
          error = std::current_exception();
        }
      }
      // The failure changes hands under the lock, and a worker lets go of
      // its own there too: the exception is then dropped on the caller's
      // thread, after everything a worker did to it.
      std::lock_guard<std::mutex> lock(mutex);
      if (error && i < lowestFailed) {
        failure = std::move(error);
        lowestFailed = i;
      }
      error = nullptr;
      if (++ended == count) allEnded.notify_all();
    }
  }

  const std::size_t count;
  const std::function<void(std::size_t, std::size_t)>* piece;  // not called once every piece is taken
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> lowestFailed{std::numeric_limits<std::size_t>::max()};  // written under the mutex
  std::mutex mutex;
  std::condition_variable allEnded;
  std::size_t ended = 0;
  std::exception_ptr failure;
};

}  // namespace

std::size_t WorkerPool::defaultThreads() { return std::max<std::size_t>(2, machineThreads()) - 1; }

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

void WorkerPool::forEach(std::size_t count, const std::function<void(std::size_t)>& piece) {
  forEach(count, [&piece](std::size_t i, std::size_t) { piece(i); });
}

std::size_t WorkerPool::workersFor(std::size_t count) const {
  return count == 0 ? 0 : std::min(threads_.size(), count - 1) + 1;
}

void WorkerPool::forEach(std::size_t count, const std::function<void(std::size_t, std::size_t)>& piece) {
  if (count == 0) return;
  const auto pieces = std::make_shared<Pieces>(count, piece);
  try {
    for (std::size_t worker = 1; worker < workersFor(count); ++worker)
      submit([pieces, worker] { pieces->work(worker); });
  } catch (const std::exception&) {
    // No memory to hand a piece over: the caller does what no thread took.
  }
  pieces->work(0);
  std::exception_ptr failure;
  {
    std::unique_lock<std::mutex> lock(pieces->mutex);
    pieces->allEnded.wait(lock, [&] { return pieces->ended == count; });
    failure = std::move(pieces->failure);
  }
  if (failure) std::rethrow_exception(failure);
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
    job = nullptr;
    lock.lock();
    --running_;
    if (jobs_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace vxe
