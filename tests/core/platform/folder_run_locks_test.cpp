// The export types' locks as flock'd files in the settings folder: one lock
// per type whoever holds it, free again once its holder lets go, never kept
// by a program the holder started, and a clear cause, at once, when it
// cannot be tried at all (anything but a regular file in its place).

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/FolderRunLocks.h"
#include "support/InterruptAfter.h"
#include "support/TestSupport.h"

extern char** environ;

namespace vxe {
namespace {

namespace fs = std::filesystem;
using Outcome = RunLockAttempt::Outcome;

TEST(FolderRunLocks, EveryTypeMakesAPlainFileNameOfItsOwn) {
  const std::pair<const char*, const char*> cases[] = {
      {"Invoice", "export-Invoice.lock"},         {"Sales Receipt", "export-Sales%20Receipt.lock"},
      {"A/R Aging", "export-A%2FR%20Aging.lock"}, {"..", "export-%2E%2E.lock"},
      {"A%2FR", "export-A%252FR.lock"},  // not the name of "A/R"
      {"Caf\xC3\xA9", "export-Caf%C3%A9.lock"},   {"", "export-.lock"},
  };
  for (const auto& [type, name] : cases) {
    SCOPED_TRACE(type);
    EXPECT_EQ(FolderRunLocks::fileNameFor(type), name);
  }
}

TEST(FolderRunLocks, ATypeIsLockedOnceUntilItsHolderLetsGo) {
  test::ScratchDir scratch;
  // A first run: the settings folder is not there yet.
  const fs::path folder = scratch.path() / "config" / "KWT_VXE7";
  FolderRunLocks first(folder.string());
  FolderRunLocks second(folder.string());
  const std::string invoiceFile = (folder / "export-Invoice.lock").string();

  RunLockAttempt held = first.tryLock("Invoice");
  ASSERT_EQ(held.outcome, Outcome::Taken) << held.cause;
  ASSERT_NE(held.lock, nullptr);
  EXPECT_EQ(held.where, invoiceFile);
  EXPECT_TRUE(fs::is_regular_file(invoiceFile));

  // Another open of the same file, as another process would make it.
  for (FolderRunLocks* locks : {&first, &second}) {
    const RunLockAttempt again = locks->tryLock("Invoice");
    EXPECT_EQ(again.outcome, Outcome::Busy);
    EXPECT_EQ(again.lock, nullptr);
    EXPECT_EQ(again.where, invoiceFile);
  }
  const RunLockAttempt otherType = second.tryLock("Sales Receipt");
  EXPECT_EQ(otherType.outcome, Outcome::Taken) << "another type runs side by side";

  held.lock.reset();
  EXPECT_TRUE(fs::exists(invoiceFile)) << "the file stays; only the lock counted";
  EXPECT_EQ(second.tryLock("Invoice").outcome, Outcome::Taken);
}

// A program the run starts (the text editor, say) outlives it; were the
// lock's descriptor handed down to it, the next run would find the type busy
// for as long as that program stays open.
TEST(FolderRunLocks, AProgramTheHolderStartsDoesNotKeepTheLock) {
  test::ScratchDir scratch;
  FolderRunLocks locks(scratch.path().string());
  RunLockAttempt held = locks.tryLock("Invoice");
  ASSERT_EQ(held.outcome, Outcome::Taken) << held.cause;

  // "cat" reading a pipe that stays open: it lives until the test closes it.
  int pipeFds[2];
  int echoFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  ASSERT_EQ(::pipe(echoFds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, echoFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawn_file_actions_addclose(&actions, echoFds[0]);
  char cat[] = "cat";
  char* argv[] = {cat, nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawnp(&child, "cat", &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  ::close(echoFds[1]);
  // The spawn returns once the child starts its program, a moment before the
  // system closes the descriptors it must not keep: a byte echoed back says
  // that "cat" runs, so what it holds now it would hold for its whole life.
  char echoed = 0;
  ASSERT_EQ(::write(pipeFds[1], "x", 1), 1);
  ASSERT_EQ(::read(echoFds[0], &echoed, 1), 1);
  ::close(echoFds[0]);

  held.lock.reset();
  const RunLockAttempt next = locks.tryLock("Invoice");

  ::close(pipeFds[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(next.outcome, Outcome::Taken) << "the started program still holds the lock";
}

TEST(FolderRunLocks, ALockThatCannotBeTriedSaysWhereAndWhyAtOnce) {
  struct Case {
    const char* name;
    const char* folder;  // under the scratch folder
    // Puts something in the way of the lock file (given its path), or of
    // the folder.
    std::function<void(const test::ScratchDir&, const fs::path& lockFile)> inTheWay;
    const char* cause;  // "" where the system's own words say it
  };
  const Case cases[] = {
      {"the settings folder is a file", "settings",
       [](const test::ScratchDir& scratch, const fs::path&) { test::writeFileBytes(scratch.file("settings"), "x"); },
       ""},
      {"the lock file is a folder", "settings",
       [](const test::ScratchDir&, const fs::path& lockFile) { fs::create_directories(lockFile); },
       "it is a folder, not a regular file"},
      // Opened to read, a FIFO waits for a writer: a run would hang unheard.
      {"the lock file is a FIFO", "settings",
       [](const test::ScratchDir&, const fs::path& lockFile) {
         fs::create_directories(lockFile.parent_path());
         ASSERT_EQ(::mkfifo(lockFile.c_str(), 0644), 0);
       },
       "it is a FIFO, not a regular file"},
      // A link is followed; what it leads to counts.
      {"the lock file links to a device", "settings",
       [](const test::ScratchDir&, const fs::path& lockFile) {
         fs::create_directories(lockFile.parent_path());
         fs::create_symlink("/dev/null", lockFile);
       },
       "it is a character device, not a regular file"},
      {"the lock file links to a folder", "settings",
       [](const test::ScratchDir& scratch, const fs::path& lockFile) {
         fs::create_directories(lockFile.parent_path());
         fs::create_directories(scratch.file("elsewhere"));
         fs::create_directory_symlink(scratch.file("elsewhere"), lockFile);
       },
       "it is a folder, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScratchDir scratch;
    const fs::path lockFile = fs::path(scratch.file(c.folder)) / "export-Invoice.lock";
    c.inTheWay(scratch, lockFile);
    FolderRunLocks locks(scratch.file(c.folder));

    RunLockAttempt attempt;
    {
      const test::InterruptAfter waited(10);
      attempt = locks.tryLock("Invoice");
    }

    EXPECT_EQ(attempt.outcome, Outcome::Failed);
    EXPECT_EQ(attempt.lock, nullptr);
    EXPECT_EQ(attempt.where, lockFile.string());
    if (*c.cause)
      EXPECT_EQ(attempt.cause, c.cause);
    else
      EXPECT_FALSE(attempt.cause.empty());
  }
  const RunLockAttempt noFolder = FolderRunLocks("").tryLock("Invoice");
  EXPECT_EQ(noFolder.outcome, Outcome::Failed);
  EXPECT_FALSE(noFolder.cause.empty());
}

// A link to a regular file serves as the file itself would: runs that go
// through it lock the file it names.
TEST(FolderRunLocks, ALinkToARegularFileServesAsTheLockFile) {
  test::ScratchDir scratch;
  const fs::path folder = scratch.path() / "settings";
  fs::create_directories(folder);
  test::writeFileBytes(scratch.file("shared.lock"), "");
  fs::create_symlink(scratch.file("shared.lock"), folder / "export-Invoice.lock");
  FolderRunLocks locks(folder.string());

  RunLockAttempt held = locks.tryLock("Invoice");
  ASSERT_EQ(held.outcome, Outcome::Taken) << held.cause;
  EXPECT_EQ(locks.tryLock("Invoice").outcome, Outcome::Busy);
}

}  // namespace
}  // namespace vxe
