#pragma once
// Threads in this program, and the pool that keeps a few of them.
//
// Who owns the threads:
//  - A loaded company keeps a pool of one thread fewer than the machine's
//    (the caller works too) for as long as it is loaded: it indexes the
//    records while the file is read and parses the records each query
//    answers. Queries come one after the other, many of them small, so the
//    threads are started once, not per query.
//  - Everything else that works side by side borrows threads for its own
//    duration and joins them before it returns: a grid counting its column
//    widths, sorting or rebuilding its rows (forEachRange, forEachPiece,
//    stableSortSideBySide), a workbook surveying its cells (forEachRange)
//    and compressing its sheet (deflatePieces, a pool of its own for the
//    one save), a retrieval building the rows of its records
//    (forEachRecordSideBySide, a pool of its own for the walk). Each takes
//    up to one thread per core, and only for work of hundreds of rows or
//    more, so starting the threads costs little beside it.
//  - A value computed ahead (the next stretch of a file, the next slab of a
//    grid's memory, the next page of a query) gets one thread of its own,
//    which its owner joins before it lets go of what the thread reads
//    (ComputedAhead).
// Nothing else starts a thread, and machineThreads() is the one place the
// machine's count is read. No thread outlives what it reads: every way of
// handing work over here waits for it before the caller can leave.
//
// The pool runs jobs handed to it, at most one job a thread at a time, so
// that work split into many pieces never runs more of them at once than
// the pool has threads (each piece may hold megabytes).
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
  // One fewer than the machine's threads (the caller works too), at least
  // one: what a loaded company keeps.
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
  // The same, telling each piece which of the threads working on this call
  // runs it: 0 is always the caller, the others count from 1 up to fewer
  // than workersFor(count), so each may keep state of its own.
  void forEach(std::size_t count, const std::function<void(std::size_t piece, std::size_t worker)>& piece);
  // How many threads, the caller's among them, a forEach() over `count`
  // pieces works on at most.
  std::size_t workersFor(std::size_t count) const;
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
