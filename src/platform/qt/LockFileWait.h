#pragma once
// Before QSettings writes the settings file it takes its lock file beside
// it (QLockFile), waiting for ever on one it finds until it judges it stale,
// then deleting it: a file there it cannot read hung the run for ever, and
// a file of other text cost each write half a minute and was then lost.
// So the lock file is looked at first, and only a lock of the program's
// own is left to QSettings:
// - none there: QSettings takes it;
// - a lock whose holder has ended (a killed run on this machine): taken
//   over at once, by the toolkit's lock with no stale time, which deletes
//   nothing but such a lock;
// - a lock whose holder runs (or may, on another machine): waited on for
//   a few seconds, then refused naming the holder; a holder waited on to
//   the end once is not waited on again by this store;
// - anything else (a file that cannot be read, an empty file that stays
//   empty, other text): refused at once, naming it, and left as it is.

#include <optional>
#include <string>

#include "platform/files/LockFileHolder.h"

namespace vxe {

class LockFileWait {
 public:
  // "" when QSettings may take the lock at `lockPath` now; else why not, as
  // a failed settings write says it.
  std::string refusal(const std::string& lockPath);

 private:
  std::string waitedOn_;  // what the lock file held whose holder was waited on to the end
  std::optional<ThisMachine> machine_;
};

}  // namespace vxe
