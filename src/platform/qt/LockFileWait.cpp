#include "platform/qt/LockFileWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <chrono>
#include <thread>

#include "platform/files/LockFileHolder.h"

namespace vxe {
namespace {

// QSettings holds its lock only while it writes the file out: a few
// seconds are more than any write of a run that is alive takes.
constexpr std::chrono::seconds kLongestWait{3};
constexpr std::chrono::milliseconds kPause{100};

// This machine as the toolkit's lock names it in the files it writes.
ThisMachine machineHere() {
  ThisMachine machine;
  machine.program = processProgramHere(QCoreApplication::applicationPid());
  machine.host = QSysInfo::machineHostName().toStdString();
  machine.machineId = QSysInfo::machineUniqueId().toStdString();
  machine.bootId = QSysInfo::bootUniqueId().toStdString();
  machine.processState = processStateHere;
  return machine;
}

// With no stale time the toolkit's lock deletes a lock file only when its
// holder has ended, as judged the same way as here; taken, it is let go at
// once (deleting the file it made) for QSettings to take.
bool takeOver(const std::string& lockPath) {
  QLockFile lock(QFile::decodeName(QByteArray::fromStdString(lockPath)));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0)) return false;
  lock.unlock();
  return true;
}

}  // namespace

std::string LockFileWait::refusal(const std::string& lockPath) {
  using State = LockFileLook::State;
  // What names this machine and program stays for the process's life: read
  // at the first write, not at each.
  if (!machine_) machine_ = machineHere();
  const ThisMachine& machine = *machine_;
  const std::string lockFile = "its lock file " + lockPath;
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (true) {
    const LockFileLook look = lookAtLockFile(lockPath, machine);
    switch (look.state) {
      case State::Missing: return {};
      case State::Unreadable:
        return lockFile + " cannot be read (" + look.why +
               "), so whether a run holds it cannot be told; it was left as it is";
      case State::NotALock: return lockFile + " holds no lock of this program's (other text); it was left as it is";
      case State::HolderEnded:
        if (takeOver(lockPath)) return {};
        break;
      case State::Empty:
      case State::HolderRuns: break;
    }
    const bool waitedOnBefore = look.state == State::HolderRuns && look.bytes == waitedOn_;
    if (waitedOnBefore || std::chrono::steady_clock::now() >= deadline) {
      const std::string holder = lockHolderText(look.holder);
      switch (look.state) {
        case State::HolderRuns:
          waitedOn_ = look.bytes;
          return onThisMachine(look.holder, machine)
                     ? lockFile + " is held by " + holder + ", which still runs"
                     : lockFile + " is held by " + holder +
                           ", another machine, where whether it still runs cannot be told";
        case State::HolderEnded: return lockFile + ", left by " + holder + ", which has ended, could not be taken over";
        default: return lockFile + " is an empty file, no lock of this program's; it was left as it is";
      }
    }
    std::this_thread::sleep_for(kPause);
  }
}

}  // namespace vxe
