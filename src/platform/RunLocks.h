#pragma once
// Locks that keep two runs of one kind apart, across processes: a run asks
// for the lock of its kind without waiting and holds it for as long as it
// keeps the lock it got. A lock whose holder ended, however it ended (killed
// too), is free again: nothing is left behind that blocks the next run.

#include <memory>
#include <string>

namespace vxe {

// A lock taken; released when destroyed.
class RunLock {
 public:
  virtual ~RunLock() = default;
};

struct RunLockAttempt {
  enum class Outcome {
    Taken,   // `lock` holds it
    Busy,    // another run holds it
    Failed,  // it could not be tried; `cause` says why
  };
  Outcome outcome = Outcome::Failed;
  std::unique_ptr<RunLock> lock;
  std::string where;  // what holds the lock (a file's path), for a message
  std::string cause;
};

class RunLocks {
 public:
  virtual ~RunLocks() = default;
  virtual RunLockAttempt tryLock(const std::string& kind) = 0;
  // The file that holds the lock of a kind, whether taken or not; "" when
  // locks are kept in no file.
  virtual std::string lockFileOf(const std::string& kind) const {
    static_cast<void>(kind);
    return {};
  }
};

}  // namespace vxe
