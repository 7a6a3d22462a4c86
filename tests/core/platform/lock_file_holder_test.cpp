// A lock file of the program's names its holder in a few lines; only such a
// lock, on this machine, whose holder has ended may be taken over (deleted).
// Any other bytes there are no lock of the program's; a holder that runs,
// or on another machine may, is waited on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/files/LockFileHolder.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using State = LockFileLook::State;

constexpr const char* kProgram = "varnley-exporter";

// This machine with processes 100 (this program), 200 (another program);
// every other process is gone.
ThisMachine machine() {
  ThisMachine here;
  here.program = kProgram;
  here.host = "desk";
  here.machineId = "m1";
  here.bootId = "b1";
  here.processState = [](long long process, const std::string& program) {
    if (process == 100) return program == kProgram ? ProcessState::RunsThisProgram : ProcessState::RunsAnotherProgram;
    if (process == 200) return ProcessState::RunsAnotherProgram;
    return ProcessState::Gone;
  };
  return here;
}

TEST(LockFileHolder, OnlyTheFormTheProgramWritesNamesAHolder) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<LockHolder> holder;
  };
  const Case cases[] = {
      {"the form with machine and boot", "4242\nvarnley-exporter\ndesk\nm1\nb1\n",
       LockHolder{4242, kProgram, "desk", "m1", "b1"}},
      {"the older form", "4242\nvarnley-exporter\ndesk\n", LockHolder{4242, kProgram, "desk", "", ""}},
      {"machine id only", "4242\nvarnley-exporter\ndesk\nm1\n", LockHolder{4242, kProgram, "desk", "m1", ""}},
      {"no host name", "4242\nvarnley-exporter\n\n", LockHolder{4242, kProgram, "", "", ""}},
      {"empty", "", std::nullopt},
      {"other text", "Invoice,1001,Acme\r\n", std::nullopt},
      {"a CSV of three lines", "Ref,Name\n1,A\n2,B\n", std::nullopt},
      {"the id alone", "4242\n", std::nullopt},
      {"no host line", "4242\nvarnley-exporter\n", std::nullopt},
      {"no line break at the end", "4242\nvarnley-exporter\ndesk", std::nullopt},
      {"line breaks of two bytes", "4242\r\nvarnley-exporter\r\ndesk\r\n", std::nullopt},
      {"a sixth line", "4242\nvarnley-exporter\ndesk\nm1\nb1\nmore\n", std::nullopt},
      {"another program", "4242\nsomething-else\ndesk\n", std::nullopt},
      {"no program", "4242\n\ndesk\n", std::nullopt},
      {"a signed id", "+4242\nvarnley-exporter\ndesk\n", std::nullopt},
      {"a negative id", "-4242\nvarnley-exporter\ndesk\n", std::nullopt},
      {"id 0", "0\nvarnley-exporter\ndesk\n", std::nullopt},
      {"a leading zero", "04242\nvarnley-exporter\ndesk\n", std::nullopt},
      {"an id past the system's", "99999999999\nvarnley-exporter\ndesk\n", std::nullopt},
      {"blanks about the id", " 4242\nvarnley-exporter\ndesk\n", std::nullopt},
      {"a NUL byte", "4242\nvarnley-exporter\nde\0sk\n"s, std::nullopt},
      {"too long to be a lock", "4242\nvarnley-exporter\n" + std::string(5000, 'h') + "\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<LockHolder> holder = readLockHolder(c.bytes, kProgram);
    ASSERT_EQ(holder.has_value(), c.holder.has_value());
    if (!holder) continue;
    EXPECT_EQ(holder->process, c.holder->process);
    EXPECT_EQ(holder->program, c.holder->program);
    EXPECT_EQ(holder->host, c.holder->host);
    EXPECT_EQ(holder->machineId, c.holder->machineId);
    EXPECT_EQ(holder->bootId, c.holder->bootId);
  }
  // Where this program's name cannot be told, any program's lock is read.
  ASSERT_TRUE(readLockHolder("4242\nsomething-else\ndesk\n", "").has_value());
}

TEST(LockFileHolder, AHolderHasEndedOnlyWhenThisMachineSaysSo) {
  struct Case {
    const char* what;
    LockHolder holder;
    bool ended;
  };
  const Case cases[] = {
      {"its process runs this program", {100, kProgram, "desk", "m1", "b1"}, false},
      {"its process is gone", {300, kProgram, "desk", "m1", "b1"}, true},
      {"its id runs another program now", {200, kProgram, "desk", "m1", "b1"}, true},
      {"an earlier boot, its id running this program", {100, kProgram, "desk", "m1", "b0"}, true},
      {"the older form, gone", {300, kProgram, "desk", "", ""}, true},
      {"the older form, running", {100, kProgram, "desk", "", ""}, false},
      {"no host name, gone", {300, kProgram, "", "", ""}, true},
      // Nothing of another machine's processes can be seen from here.
      {"another host, an id gone here", {300, kProgram, "laptop", "", ""}, false},
      {"another machine of the same host name", {300, kProgram, "desk", "m2", "b9"}, false},
      // The machine id tells more than the name, which may have changed.
      {"this machine renamed since, gone", {300, kProgram, "old-name", "m1", "b1"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(holderHasEnded(c.holder, machine()), c.ended);
  }
}

// What stands at the path, read from the disk.
TEST(LockFileHolder, TheLookAtALockFileSaysWhatStandsThere) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    State state;
    const char* why = "";
  };
  const auto file = [](std::string bytes) {
    return [bytes](const std::string& path) { test::writeFileBytes(path, bytes); };
  };
  const Case cases[] = {
      {"nothing", [](const std::string&) {}, State::Missing},
      {"an empty file", file(""), State::Empty},
      {"other text", file("hello\n"), State::NotALock},
      {"a lock of a run that ended", file("300\nvarnley-exporter\ndesk\nm1\nb1\n"), State::HolderEnded},
      {"a lock of a run that runs", file("100\nvarnley-exporter\ndesk\nm1\nb1\n"), State::HolderRuns},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, State::Unreadable,
       "a FIFO"},
      {"a folder", [](const std::string& path) { fs::create_directory(path); }, State::Unreadable, "a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    const std::string path = dir.file("KWT_VXE7.ini.lock");
    c.make(path);
    const LockFileLook look = lookAtLockFile(path, machine());
    EXPECT_EQ(look.state, c.state);
    EXPECT_EQ(look.why, c.why);
  }
  // A lock in a folder that is not there is free (the write then says why).
  test::ScratchDir dir;
  EXPECT_EQ(lookAtLockFile(dir.file("gone/KWT_VXE7.ini.lock"), machine()).state, State::Missing);
}

// The system's own word on processes: this test runs, a child that was
// reaped is gone, and a process runs its own program, not this one.
TEST(LockFileHolder, ThisSystemTellsARunningProgramFromAnEndedOne) {
  const std::string self = processProgramHere(::getpid());
  ASSERT_FALSE(self.empty());
  EXPECT_EQ(processStateHere(::getpid(), self), ProcessState::RunsThisProgram);
  EXPECT_EQ(processStateHere(::getpid(), self + "-other"), ProcessState::RunsAnotherProgram);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_EQ(processStateHere(child, self), ProcessState::Gone);
}

}  // namespace
}  // namespace vxe
