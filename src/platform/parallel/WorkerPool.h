#pragma once
// A few threads that run jobs handed to them, at most one job a thread at a
// time, so that work split into many pieces never runs more of them at
// once than the machine has cores (each piece may hold megabytes).
//
// Work split into pieces goes through forEach(), which returns only once
// every piece has ended, so no piece still reads what the caller is about
// to let go of, and then rethrows the first failure. Callers sharing one
// pool may each call it at the same time.
//
// A job handed over with submit() that throws stores its exception; wait()
// rethrows the first one, after every job handed over has ended. Only the
// pool's one user can wait() that way.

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
  // Runs piece(0) .. piece(count - 1) on the pool's threads and on the
  // caller's, and returns once every one of them has ended. Once a piece
  // fails, the pieces not yet started are skipped; the failure of the
  // lowest-numbered piece that failed is rethrown. The caller takes pieces
  // too, so it finishes them alone when every thread is busy with another
  // caller's work.
  void forEach(std::size_t count, const std::function<void(std::size_t)>& piece);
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
