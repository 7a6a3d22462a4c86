#include "platform/files/LockFileHolder.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/RegularFile.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace vxe {
namespace {

// A lock file is a few short lines; anything longer is no lock.
constexpr std::size_t kLongestLock = 4096;

// The lines of bytes that end in a line break, each without it; nothing
// when the last line has none.
std::optional<std::vector<std::string_view>> linesOf(std::string_view bytes) {
  if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// A process id as the lock writes it: decimal digits, no sign, no leading
// zero, within the system's range of ids.
std::optional<long long> processIdOf(std::string_view text) {
  if (text.empty() || text.front() == '0') return std::nullopt;
  long long id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || id <= 0 || id > INT_MAX) return std::nullopt;
  return id;
}

}  // namespace

std::optional<LockHolder> readLockHolder(std::string_view bytes, const std::string& program) {
  if (bytes.size() > kLongestLock || bytes.find('\0') != std::string_view::npos) return std::nullopt;
  const std::optional<std::vector<std::string_view>> lines = linesOf(bytes);
  if (!lines || lines->size() < 3 || lines->size() > 5) return std::nullopt;
  const std::optional<long long> process = processIdOf((*lines)[0]);
  if (!process) return std::nullopt;
  const std::string_view named = (*lines)[1];
  if (named.empty() || (!program.empty() && named != program)) return std::nullopt;
  LockHolder holder;
  holder.process = *process;
  holder.program = named;
  holder.host = (*lines)[2];
  if (lines->size() > 3) holder.machineId = (*lines)[3];
  if (lines->size() > 4) holder.bootId = (*lines)[4];
  return holder;
}

bool onThisMachine(const LockHolder& holder, const ThisMachine& machine) {
  if (!holder.machineId.empty() && !machine.machineId.empty()) return holder.machineId == machine.machineId;
  return holder.host.empty() || holder.host == machine.host;
}

bool holderHasEnded(const LockHolder& holder, const ThisMachine& machine) {
  if (!onThisMachine(holder, machine)) return false;
  if (!holder.bootId.empty() && holder.bootId != machine.bootId) return true;
  if (!machine.processState) return false;
  return machine.processState(holder.process, holder.program) != ProcessState::RunsThisProgram;
}

LockFileLook lookAtLockFile(const std::string& path, const ThisMachine& machine) {
  using State = LockFileLook::State;
  LockFileLook look;
  OpenedFile file = openRegularFile(path, FileOpening::Read);
  if (!file) {
    // No lock there, or no folder to hold one (which the write itself
    // then reports).
    if (file.error() == std::errc::no_such_file_or_directory || file.error() == std::errc::not_a_directory) return look;
    look.state = State::Unreadable;
    look.why = isNotRegularFile(file.error()) ? whatStandsAt(path, file.error()) : file.error().message();
    return look;
  }
  std::FILE* in = toStream(std::move(file), "rb");
  if (!in) {
    look.state = State::Unreadable;
    look.why = std::generic_category().message(errno);
    return look;
  }
  char buffer[kLongestLock + 1];
  const std::size_t got = std::fread(buffer, 1, sizeof buffer, in);
  const bool failed = std::ferror(in) != 0;
  const int error = errno;
  std::fclose(in);
  if (failed) {
    look.state = State::Unreadable;
    look.why = std::generic_category().message(error);
    return look;
  }
  look.bytes.assign(buffer, got);
  if (look.bytes.empty()) {
    look.state = State::Empty;
    return look;
  }
  const std::optional<LockHolder> holder = readLockHolder(look.bytes, machine.program);
  if (!holder) {
    look.state = State::NotALock;
    return look;
  }
  look.holder = *holder;
  look.state = holderHasEnded(*holder, machine) ? State::HolderEnded : State::HolderRuns;
  return look;
}

std::string lockHolderText(const LockHolder& holder) {
  return "process " + std::to_string(holder.process) + " (" + holder.program + ") on host \"" + holder.host + "\"";
}

std::string processProgramHere(long long process) {
#ifdef _WIN32
  static_cast<void>(process);
  return {};
#else
  const std::string link = "/proc/" + std::to_string(process) + "/exe";
  std::string target(PATH_MAX, '\0');
  const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return {};
  target.resize(static_cast<std::size_t>(length));
  // The file the process was started from may have been replaced since.
  constexpr std::string_view kDeleted = " (deleted)";
  if (target.ends_with(kDeleted)) target.resize(target.size() - kDeleted.size());
  const std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? target : target.substr(slash + 1);
#endif
}

ProcessState processStateHere(long long process, const std::string& program) {
#ifdef _WIN32
  static_cast<void>(process);
  static_cast<void>(program);
  return ProcessState::RunsThisProgram;
#else
  if (::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH) return ProcessState::Gone;
  // Without /proc the program a process runs cannot be told: any process
  // with the id is taken for the holder.
  if (::access("/proc/self/exe", F_OK) != 0) return ProcessState::RunsThisProgram;
  return processProgramHere(process) == program ? ProcessState::RunsThisProgram : ProcessState::RunsAnotherProgram;
#endif
}

}  // namespace vxe
