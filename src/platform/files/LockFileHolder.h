#pragma once
// Who holds a lock file of the program's, and whether that holder still
// runs. The settings store's lock file beside the settings file is made by
// the toolkit's lock (QLockFile) whenever the file is written, and holds
//
//   process id \n program name \n host name \n [machine id \n [boot id \n]]
//
// A lock file in that form whose holder has ended (a killed run) may be
// taken over; one whose holder runs is waited on. Anything else standing at
// the lock's path (a file that cannot be read, or one of other text) was
// not written by the program as its lock: it tells nothing of a holder, and
// is never taken over, for taking over deletes it.
//
//   const LockFileLook look = lookAtLockFile(path, thisMachine());
//   switch (look.state) { ... }

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vxe {

// The holder a lock file names.
struct LockHolder {
  long long process = 0;
  std::string program;  // the name of its executable, as the lock names it
  std::string host;
  std::string machineId;  // "" in the older form without it
  std::string bootId;     // "" in the older form without it
};

// What runs as a process now.
enum class ProcessState {
  Gone,                // no such process
  RunsThisProgram,     // the program the lock names runs as it (or what runs cannot be told)
  RunsAnotherProgram,  // the id was given again to another program, or one this user may not look at
};

// The machine the program runs on, and its processes.
struct ThisMachine {
  std::string program;  // this program's name, as its locks name it; "" when it cannot be told
  std::string host;
  std::string machineId;
  std::string bootId;
  // What runs as process `process`, for a lock that names `program`.
  std::function<ProcessState(long long process, const std::string& program)> processState;
};

// The holder named by the bytes of a lock file in the form above, naming
// `program` (any program when it is ""); nothing when the bytes are in
// another form, or empty.
std::optional<LockHolder> readLockHolder(std::string_view bytes, const std::string& program);

// Whether the holder runs on this machine: the same host name, or the same
// machine id where both are known.
bool onThisMachine(const LockHolder& holder, const ThisMachine& machine);

// Whether the holder has ended, judged as the toolkit's lock judges it, so
// that a lock taken over here is one the toolkit takes over too: on this
// machine, a holder of an earlier boot, or whose process is gone or now
// runs another program, has ended. On another machine nothing can be told:
// the holder is taken to run.
bool holderHasEnded(const LockHolder& holder, const ThisMachine& machine);

// What stands at a lock file's path.
struct LockFileLook {
  enum class State {
    Missing,      // nothing: the lock is free
    Unreadable,   // a file that cannot be read (`why` says why)
    Empty,        // an empty file: a lock being written, or none
    NotALock,     // a file of other text
    HolderEnded,  // a lock of a run that has ended
    HolderRuns,   // a lock of a run that runs, or may (on another machine)
  };
  State state = State::Missing;
  LockHolder holder;  // for HolderEnded and HolderRuns
  std::string why;    // for Unreadable
  std::string bytes;  // what the file holds, to tell whether it changed since
};

// Reads the regular file at `path` (never waiting on anything else there,
// which is Unreadable with its kind as `why`) and judges what it holds.
LockFileLook lookAtLockFile(const std::string& path, const ThisMachine& machine);

// "process 4242 (varnley-exporter) on host \"build-7\"".
std::string lockHolderText(const LockHolder& holder);

// What this system says of its processes: gone when none has the id, else
// the name of its executable (/proc/<id>/exe) compared with `program`.
ProcessState processStateHere(long long process, const std::string& program);

// The name of the executable process `process` runs ("" when it cannot be
// told), as the toolkit's lock names it: without its folder.
std::string processProgramHere(long long process);

}  // namespace vxe
