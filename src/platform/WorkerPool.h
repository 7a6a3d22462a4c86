#pragma once
// A few threads that run jobs handed to them, at most one job a thread at a
// time, so that work split into many pieces never runs more of them at
// once than the machine has cores (each piece may hold megabytes).
//
// A job that throws stores its exception; wait() rethrows the first one,
// after every job handed over has ended.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vxe {

class WorkerPool {
 public:
  // threads 0: no thread, every job done by submit() itself.
  explicit WorkerPool(std::size_t threads = defaultThreads());
  // One fewer than the machine's cores (the caller works too), at least one.
  static std::size_t defaultThreads();
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void submit(std::function<void()> job);
  // Waits until every job handed over has ended; rethrows the first failure.
  void wait();
  std::size_t threads() const { return threads_.size(); }

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable ready_, idle_;
  std::deque<std::function<void()>> jobs_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace vxe
