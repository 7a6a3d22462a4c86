#pragma once
// Run locks in memory: a kind is busy while a lock of it is held, or when
// the test marks it busy (another process holding it) or failing (its lock
// cannot be tried). Every kind asked for is recorded.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/RunLocks.h"

namespace vxe::test {

class FakeRunLocks : public RunLocks {
 public:
  RunLockAttempt tryLock(const std::string& kind) override {
    asked.push_back(kind);
    RunLockAttempt attempt;
    attempt.where = lockFileOf(kind);
    if (const auto failing = failures.find(kind); failing != failures.end()) {
      attempt.cause = failing->second;
    } else if (busy.contains(kind) || held_.contains(kind)) {
      attempt.outcome = RunLockAttempt::Outcome::Busy;
    } else {
      attempt.outcome = RunLockAttempt::Outcome::Taken;
      attempt.lock = std::make_unique<Lock>(*this, kind);
    }
    return attempt;
  }

  std::string lockFileOf(const std::string& kind) const override { return folder + "/" + kind + ".lock"; }

  // The kinds whose locks are held now.
  const std::multiset<std::string>& held() const { return held_; }

  std::string folder = "/fake/locks";           // where the lock files are said to be
  std::set<std::string> busy;                   // held by another process
  std::map<std::string, std::string> failures;  // kind -> cause
  std::vector<std::string> asked;

 private:
  class Lock : public RunLock {
   public:
    Lock(FakeRunLocks& owner, std::string kind) : owner_(owner), kind_(std::move(kind)) { owner_.held_.insert(kind_); }
    ~Lock() override { owner_.held_.erase(owner_.held_.find(kind_)); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    FakeRunLocks& owner_;
    std::string kind_;
  };

  std::multiset<std::string> held_;
};

}  // namespace vxe::test
