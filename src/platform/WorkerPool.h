#pragma once
// A few threads that run jobs handed to them, at most one job a thread at a
// time, so that work split into many pieces never runs more of them at
// once than the machine has cores (each piece may hold megabytes).
//
// A job that throws stores its exception; wait() rethrows the first one,
// after every job handed over has ended. Callers sharing one pool hand
// over their jobs with async() and wait for their own futures instead.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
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
  // The job's result (or what it threw), for this caller alone.
  template <typename F>
  auto async(F job) -> std::future<std::invoke_result_t<F>> {
    using Result = std::invoke_result_t<F>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    submit([task] { (*task)(); });
    return result;
  }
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
