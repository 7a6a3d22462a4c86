#pragma once
// Run locks kept as files in one folder (the settings folder): the lock of a
// kind is an advisory lock (flock) on the file named after it. The system
// drops such a lock with the last descriptor of its open file, so a run that
// was killed leaves its file behind but never its lock; the file staying on
// disk does no harm. The lock belongs to one open of the file, not to the
// process: two locks of one kind taken in one process conflict as two
// processes would.

#include <string>

#include "platform/RunLocks.h"

namespace vxe {

class FolderRunLocks : public RunLocks {
 public:
  explicit FolderRunLocks(std::string folder);
  // Makes the folder when it is missing (a first run has no settings yet).
  RunLockAttempt tryLock(const std::string& kind) override;
  std::string lockFileOf(const std::string& kind) const override;

  // The file of a kind: "export-" + the kind + ".lock", every byte of the
  // kind but ASCII letters, digits, "-" and "_" written as %XX, so that any
  // kind (blanks, "/", "..") makes one plain file name of its own.
  static std::string fileNameFor(const std::string& kind);

 private:
  std::string folder_;
};

}  // namespace vxe
