#pragma once
// A value computed on a thread of its own while its owner does other work,
// and taken once it is needed: the next stretch of a file, the next slab of
// memory, the next page of records (see WorkerPool.h for who owns threads).
//
// The thread is joined before a ComputedAhead lets go of it: when it is
// destroyed or assigned another, it first waits for the computation. What
// the computation reads must therefore outlive only the ComputedAhead; an
// owner that holds its ComputedAhead after what it hands the computation
// (declared later) is safe. When the system starts no thread, the value is
// computed by get() on the caller's thread instead.

#include <exception>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace vxe {

template <class T>
class ComputedAhead {
 public:
  ComputedAhead() = default;
  // Starts compute() on a thread of its own.
  template <class Compute>
  explicit ComputedAhead(Compute&& compute)
      : task_(std::make_shared<std::packaged_task<T()>>(std::forward<Compute>(compute))), result_(task_->get_future()) {
    try {
      thread_ = std::thread([task = task_] { (*task)(); });
      task_ = nullptr;
    } catch (const std::system_error&) {
      // Kept for get().
    }
  }
  ComputedAhead(ComputedAhead&&) noexcept = default;
  // Waits for the computation this one held (the thread is joined first).
  ComputedAhead& operator=(ComputedAhead&& other) noexcept {
    if (this != &other) {
      join();
      task_ = std::move(other.task_);
      result_ = std::move(other.result_);
      thread_ = std::move(other.thread_);
    }
    return *this;
  }
  ComputedAhead(const ComputedAhead&) = delete;
  ComputedAhead& operator=(const ComputedAhead&) = delete;
  ~ComputedAhead() { join(); }

  // Whether a value is to be had from get().
  bool valid() const { return result_.valid(); }
  // The value, once computed, or what the computation raised; once only.
  T get() {
    if (task_) std::exchange(task_, nullptr)->operator()();
    join();
    return result_.get();
  }

 private:
  void join() noexcept {
    if (thread_.joinable()) thread_.join();
  }

  std::shared_ptr<std::packaged_task<T()>> task_;  // set only while it has no thread
  std::future<T> result_;
  std::thread thread_;
};

}  // namespace vxe
