// How a replaced file is treated: its protection, its links, its mode, the
// temporary files a killed writer leaves, and the causes a failed write names.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/files/AtomicFile.h"
#include "support/GridTables.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

// Returns the names in the folder sorted, so a listing equals a sorted expected vector whatever
// order the directory iterator yields; a temporary file left behind shows up as an extra name.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs one whole replacement in the order the tests need: open, then write, then commit; a
// RuntimeError from any of them reaches the caller, which is how the refusal tests see it.
void writeAtomically(const std::string& path, const std::string& bytes) {
  AtomicFile file(path);
  file.open();
  file.write(bytes);
  file.commit();
}

TEST(AtomicFileReplace, ARegularTargetKeepsItsPermissions) {
  // Three modes, from owner-only to readable by all, each in a fresh folder so no case inherits a
  // file from the one before; the new file must end with exactly the old file's mode.
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                               fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
    test::ScratchDir dir;
    const std::string path = dir.file("out.csv");
    test::writeFileBytes(path, "old");
    fs::permissions(path, mode);
    writeAtomically(path, "new");
    EXPECT_EQ(test::readFileBytes(path), "new");
    // The mode is printed as a number beside a failure so the failing case can be told apart.
    EXPECT_EQ(fs::status(path).permissions(), mode) << static_cast<int>(mode);
  }
}

TEST(AtomicFileReplace, ALargeFileWrittenInPiecesArrivesWhole) {
  // Tens of megabytes, sent to the disk in stretches while they are
  // written: pieces that end a stretch exactly, cross one, or hold several.
  struct Case {
    const char* what;
    std::vector<std::size_t> pieces;
  };
  const std::size_t mb = 1 << 20;
  // Sizes: 25 MiB and 3 bytes in one call; twenty calls of 1 MiB each; and seven uneven calls that
  // add up to 28 MiB and 19 bytes, among them writes of 1, 3 and 0 bytes.
  const Case cases[] = {
      {"one piece of many stretches", {25 * mb + 3}},
      {"pieces of a megabyte", std::vector<std::size_t>(20, mb)},
      {"pieces that cross the stretches unevenly", {1, 8 * mb - 1, 7 * mb + 5, 3, 9 * mb, 0, 4 * mb + 11}},
  };
  // Each case starts from a file holding old and builds the expected bytes piece by piece as it
  // writes them.
  for (const Case& c : cases) {
    test::ScratchDir dir;
    const std::string path = dir.file("big.csv");
    test::writeFileBytes(path, "old");
    std::string expected;
    AtomicFile file(path);
    file.open();
    for (const std::size_t size : c.pieces) {
      std::string piece(size, '\0');
      // Each byte comes from its offset in the whole stream modulo 23, so a piece lost, repeated
      // or put at the wrong offset changes the bytes; a mebibyte leaves remainder 6 modulo 23, so
      // even equal pieces start on different letters.
      for (std::size_t i = 0; i < size; ++i) piece[i] = static_cast<char>('a' + (expected.size() + i) % 23);
      file.write(piece);
      expected += piece;
    }
    // However much has been written, the target still holds its old bytes until commit.
    EXPECT_EQ(test::readFileBytes(path), "old") << c.what << ": replaced before the commit";
    file.commit();
    // EXPECT_TRUE on the comparison keeps a mismatch from printing two strings of tens of
    // megabytes; only the case name is reported.
    EXPECT_TRUE(test::readFileBytes(path) == expected) << c.what;
    // After the commit only the target is left in the folder; no temporary file remains beside it.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"big.csv"}) << c.what;
  }
}

TEST(AtomicFileReplace, AReadOnlyTargetIsRefusedAndKept) {
  // Refused even for a user whose rights would let the rename through.
  test::ScratchDir dir;
  const std::string path = dir.file("out.csv");
  test::writeFileBytes(path, "old contents");
  // Owner and group may only read; the write must fail with PermissionDenied and a description
  // that names the path.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  try {
    writeAtomically(path, "new");
    // Reached only when no error was thrown.
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::PermissionDenied);
    EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
  }
  // Contents, read-only mode and folder listing must all be as before, so the refusal left no
  // temporary file either.
  EXPECT_EQ(test::readFileBytes(path), "old contents");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.csv"});
}

TEST(AtomicFileReplace, ALinkIsFollowedAndStaysALink) {
  struct Case {
    const char* what;
    // Makes the link at `link` in dir and returns the file it names.
    std::function<fs::path(const test::ScratchDir& dir, const fs::path& link)> make;
  };
  // Three ways to reach the real file: an absolute link across folders, a relative chain of two
  // links resolved from the link's own folder, and a link whose file does not exist yet but whose
  // folder does.
  const Case cases[] = {
      {"absolute link to another folder",
       [](const test::ScratchDir& dir, const fs::path& link) {
         fs::create_directories(dir.path() / "real");
         const fs::path file = dir.path() / "real" / "data.csv";
         test::writeFileBytes(file.string(), "old");
         fs::create_symlink(file, link);
         return file;
       }},
      {"relative link through a second link",
       [](const test::ScratchDir& dir, const fs::path& link) {
         fs::create_directories(dir.path() / "real");
         const fs::path file = dir.path() / "real" / "data.csv";
         test::writeFileBytes(file.string(), "old");
         fs::create_symlink("real/data.csv", dir.path() / "middle.csv");
         fs::create_symlink("middle.csv", link);
         return file;
       }},
      {"link to a file not there yet",
       [](const test::ScratchDir& dir, const fs::path& link) {
         fs::create_directories(dir.path() / "real");
         const fs::path file = dir.path() / "real" / "data.csv";
         fs::create_symlink(file, link);
         return file;
       }},
  };
  for (const Case& c : cases) {
    test::ScratchDir dir;
    const fs::path link = dir.path() / "out.csv";
    const fs::path file = c.make(dir, link);
    // The write goes through the link's path, never through the file's.
    writeAtomically(link.string(), "new");
    // The link must stay a link rather than be replaced by a regular file, the new bytes must land
    // in the file it leads to, and that file's folder must hold nothing else afterwards.
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
    EXPECT_EQ(test::readFileBytes(file.string()), "new") << c.what;
    EXPECT_EQ(filesIn(file.parent_path()), std::vector<std::string>{"data.csv"}) << c.what;
  }
}

TEST(AtomicFileReplace, ATargetThatIsNoRegularFileIsRefusedAndKept) {
  // A pipe, a socket or a device (as root, /dev/null) must not be renamed
  // over, nor a link that leads nowhere turned into a file.
  struct Case {
    const char* what;
    std::function<void(const fs::path& target)> make;
    fs::file_type type;  // what the target stays
    const char* cause;   // said after the path
  };
  // Each case gives the type the target must keep, with links judged as links, and the cause
  // expected in parentheses after the path.
  const Case cases[] = {
      {"a FIFO", [](const fs::path& target) { ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); }, fs::file_type::fifo,
       "is a FIFO"},
      {"a socket",
       [](const fs::path& target) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(fd, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // sun_path is a fixed array; the strict length check keeps strcpy inside it with room for
         // the terminating byte.
         ASSERT_LT(target.string().size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, target.c_str());
         // Binding creates the socket file at the target path; closing the descriptor leaves that
         // file in place, which is all the case needs.
         ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       },
       fs::file_type::socket, "is a socket"},
      {"a link to a FIFO",
       [](const fs::path& target) {
         // The FIFO is named pipe beside the target and the link reaches it by a relative name, so
         // the cause is the type found at the end of the link, not the link itself.
         ASSERT_EQ(::mkfifo((target.parent_path() / "pipe").c_str(), 0600), 0);
         fs::create_symlink("pipe", target);
       },
       fs::file_type::symlink, "is a FIFO"},
      {"a link to itself", [](const fs::path& target) { fs::create_symlink(target.filename(), target); },
       fs::file_type::symlink, "too many levels of links"},
      {"a folder", [](const fs::path& target) { fs::create_directory(target); }, fs::file_type::directory,
       "is a folder"},
      {"a link to a device", [](const fs::path& target) { fs::create_symlink("/dev/null", target); },
       fs::file_type::symlink, "is a device"},
      {"two links to each other",
       [](const fs::path& target) {
         // out.csv points to other.csv and other.csv back to out.csv, both by relative names, so
         // following them never ends.
         fs::create_symlink("other.csv", target);
         fs::create_symlink(target.filename(), target.parent_path() / "other.csv");
       },
       fs::file_type::symlink, "too many levels of links"},
  };
  for (const Case& c : cases) {
    test::ScratchDir dir;
    const fs::path target = dir.path() / "out.csv";
    c.make(target);
    // The listing taken after setup is the baseline: a refused write must add nothing to it.
    const std::vector<std::string> before = filesIn(dir.path());
    try {
      writeAtomically(target.string(), "new");
      ADD_FAILURE() << c.what << ": replaced";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::PathFileAccessError) << c.what;
      // The whole description is compared, for example "Path/File access error: " then the scratch
      // path of out.csv, then " (is a FIFO)".
      EXPECT_EQ(e.description(), "Path/File access error: " + target.string() + " (" + c.cause + ")") << c.what;
    }
    // symlink_status does not follow links, so a link case passes only if the link itself is still
    // there.
    EXPECT_EQ(fs::symlink_status(target).type(), c.type) << c.what;
    EXPECT_EQ(filesIn(dir.path()), before) << c.what;
  }
}

// Where the temporary file cannot be made, the message says what stands in
// the way rather than leave the user with a bare "Permission denied" for a
// file he may write, or "Path not found" for a path he never typed.
TEST(AtomicFileReplace, ATemporaryFileThatCannotBeMadeSaysWhy) {
  struct Case {
    const char* what;
    // Makes what stands in the way in dir and returns the target.
    std::function<fs::path(const fs::path& dir)> make;
    int number;
    // Said after the target's path; "{dir}" stands for the scratch folder.
    std::string cause;
    bool asUser;  // permissions do not hold for root
  };
  // The 256-byte name is 252 letters plus .csv, one byte past the 255 the expected cause names as
  // the folder's limit.
  const Case cases[] = {
      {"a link into a missing folder",
       [](const fs::path& dir) {
         // The folder gone is never made, so the absolute link leads nowhere.
         fs::create_symlink(dir / "gone" / "feed.csv", dir / "out.csv");
         return dir / "out.csv";
       },
       err::PathNotFound, "is a link that leads nowhere (to \"{dir}/gone/feed.csv\")", false},
      {"a relative link into a missing folder",
       [](const fs::path& dir) {
         // The expected cause quotes the link's text exactly as stored, here relative, not
         // resolved against the folder.
         fs::create_symlink("gone/feed.csv", dir / "out.csv");
         return dir / "out.csv";
       },
       err::PathNotFound, "is a link that leads nowhere (to \"gone/feed.csv\")", false},
      {"a name of 256 bytes", [](const fs::path& dir) { return dir / (std::string(252, 'n') + ".csv"); },
       err::PathFileAccessError, "the name is too long: 256 bytes, where the folder takes at most 255", false},
      {"a writable file in a folder the user may not write",
       [](const fs::path& dir) {
         fs::create_directory(dir / "locked");
         test::writeFileBytes((dir / "locked" / "feed.csv").string(), "old");
         // The owner may still list and enter the folder but not create in it, so the old file
         // stays writable while nothing new can be made beside it.
         fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return dir / "locked" / "feed.csv";
       },
       err::PermissionDenied, "the folder \"{dir}/locked\" refuses the temporary file that replaces it", true},
      {"a link to a writable file in a folder the user may not write",
       [](const fs::path& dir) {
         fs::create_directory(dir / "locked");
         test::writeFileBytes((dir / "locked" / "feed.csv").string(), "old");
         fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         // The link lies in the writable scratch folder, yet the expected cause names the locked
         // folder, where the file it leads to lives.
         fs::create_symlink(dir / "locked" / "feed.csv", dir / "out.csv");
         return dir / "out.csv";
       },
       err::PermissionDenied, "the folder \"{dir}/locked\" refuses the temporary file that replaces it", true},
      {"a new file in a folder the user may not write",
       [](const fs::path& dir) {
         fs::create_directory(dir / "locked");
         fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         // No file exists yet, so the expected cause speaks of the new file rather than of a
         // temporary one.
         return dir / "locked" / "feed.csv";
       },
       err::PermissionDenied, "the folder \"{dir}/locked\" refuses the new file", true},
  };
  for (const Case& c : cases) {
    if (c.asUser && ::geteuid() == 0) continue;  // root writes anywhere; the end-to-end run drops to a user
    test::ScratchDir dir;
    const fs::path target = c.make(dir.path());
    const std::vector<std::string> before = filesIn(dir.path());
    std::string cause = c.cause;
    // Only the first {dir} is replaced, by the scratch folder's path; 5 is the length of "{dir}",
    // and no cause holds it more than once.
    if (const auto at = cause.find("{dir}"); at != std::string::npos) cause.replace(at, 5, dir.path().string());
    try {
      writeAtomically(target.string(), "new");
      ADD_FAILURE() << c.what << ": written";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.number) << c.what;
      // standardErrorDescription gives the error number's usual text; the path and the cause in
      // parentheses follow it.
      EXPECT_EQ(e.description(), standardErrorDescription(c.number) + ": " + target.string() + " (" + cause + ")")
          << c.what;
    }
    EXPECT_EQ(filesIn(dir.path()), before) << c.what;
    // The folder that refused keeps what it held: the old file, or nothing.
    const fs::path locked = dir.path() / "locked";
    // Only the cases that built locked reach this: the folder gets full owner rights back, then
    // must hold feed.csv with old where the case made one, and nothing where it did not.
    if (fs::exists(locked)) {
      fs::permissions(locked, fs::perms::owner_all);
      const bool old = fs::exists(locked / "feed.csv");
      EXPECT_EQ(filesIn(locked), old ? std::vector<std::string>{"feed.csv"} : std::vector<std::string>{}) << c.what;
      if (old) {
        EXPECT_EQ(test::readFileBytes((locked / "feed.csv").string()), "old") << c.what;
      }
    }
  }
}

// Names of 255 bytes, the limit of the usual file systems, in characters of
// one to four bytes.
std::string repeated(std::string_view piece, std::size_t times, std::string_view end) {
  std::string name;
  for (std::size_t i = 0; i < times; ++i) name += piece;
  return name.append(end);
}

// Byte counts: 251 letters and .csv make 255; 125 two-byte characters and x.csv make 255; 83
// three-byte ones and xx.csv make 255; 62 four-byte ones and abc.csv make 255.
const std::string kLongNames[] = {
    std::string(238, 'a'),
    repeated("n", 251, ".csv"),
    repeated("\xC3\xA9", 125, "x.csv"),           // é
    repeated("\xE2\x82\xAC", 83, "xx.csv"),       // €
    repeated("\xF0\x9F\x93\x84", 62, "abc.csv"),  // a page facing up
};

TEST(AtomicFileReplace, ANameAtTheFileSystemsLimitIsWritten) {
  for (const std::string& name : kLongNames) {
    // The trace shows the name's length in bytes, so a failure tells the names apart without
    // printing them.
    SCOPED_TRACE(name.size());
    // Each name is written once as a new file and once over an old one.
    for (const bool existing : {false, true}) {
      test::ScratchDir dir;
      const std::string path = dir.file(name);
      if (existing) test::writeFileBytes(path, "old");
      AtomicFile file(path);
      file.open();
      // No longer than the target's name, and cut between characters.
      const std::string temp = fs::path(file.tempPath()).filename().string();
      ASSERT_LE(temp.size(), name.size()) << temp;
      // The temporary name is read as one leading byte, a prefix of the target's name, and a
      // 17-byte tail, the length of a tail such as .0123456789ab.tmp used further down.
      const std::string part = temp.substr(1, temp.size() - 18);
      EXPECT_TRUE(name.starts_with(part)) << temp;
      // A byte whose top two bits are 10 is a UTF-8 continuation byte; if the first byte the
      // prefix leaves out were one, the cut fell inside a character.
      EXPECT_NE(static_cast<unsigned char>(name[part.size()]) & 0xC0, 0x80) << "a character cut in two: " << temp;
      file.write("new");
      file.commit();
      EXPECT_EQ(test::readFileBytes(path), "new");
      EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{name});
    }
  }
}

TEST(AtomicFileReplace, TemporaryFilesOfAKilledWriterAreSweptByTheNext) {
  // Three names: a short one, one of 100 bytes, and the 255-byte one from kLongNames.
  for (const std::string& name : {std::string("out.csv"), std::string(100, 'm'), kLongNames[1]}) {
    SCOPED_TRACE(name.size());
    test::ScratchDir dir;
    const std::string path = dir.file(name);
    test::writeFileBytes(path, "old");

    // A writer killed halfway: the process ends without cleaning up.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens a writer on the heap and leaves with _exit, which runs no destructors and no
    // exit handlers, so its temporary file stays as a killed run would leave it; fflush empties
    // the stdio buffers first because _exit does not.
    if (child == 0) {
      auto* file = new AtomicFile(path);  // never destroyed, as in a killed run
      file->open();
      file->write(std::string(100000, 'x'));
      std::fflush(nullptr);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<std::string> left = filesIn(dir.path());
    // The target and exactly one temporary file must remain; whichever sorted name is not the
    // target is the killed writer's.
    ASSERT_EQ(left.size(), 2u) << "the killed writer left no temporary file";
    const std::string killed = left[0] == name ? left[1] : left[0];
    // One that a version keeping the whole name in it left, where it fits.
    const std::string wholeName = "." + name + ".0123456789ab.tmp";
    // For the 255-byte name this file would be 273 bytes long, over the limit, so it is made only
    // for the two shorter names; the sweep must remove it too.
    if (wholeName.size() <= 255) test::writeFileBytes(dir.file(wholeName), "dead");

    // Others that must stay: a live writer's, another target's, names of another shape.
    AtomicFile live(path);
    // The live writer stays open through the sweep, and its temporary file is aged with all the
    // rest below, yet the expected listing keeps it.
    live.open();
    // Names that must survive: another target's in the same shape, one with a shorter middle part,
    // and one without the leading dot.
    for (const char* other : {".other.csv.0123456789ab.tmp", ".out.csv.xyz.tmp", "out.csv.tmp"})
      test::writeFileBytes(dir.file(other), "keep");
    // Old enough to count as stale, every one of them.
    for (const auto& entry : fs::directory_iterator(dir.path()))
      fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(2));
    const std::string liveTemp = fs::path(live.tempPath()).filename().string();

    // Replacing the target does the sweep: the killed writer's file and the whole-name file must
    // go, every other name stay, and the target hold the new bytes.
    writeAtomically(path, "new");

    std::vector<std::string> expected = {".other.csv.0123456789ab.tmp", ".out.csv.xyz.tmp", liveTemp, name,
                                         "out.csv.tmp"};
    // Sorted to match the order filesIn returns.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dir.path()), expected) << "killed writer's file: " << killed;
    EXPECT_EQ(test::readFileBytes(path), "new");
  }
}

TEST(AtomicFileReplace, AWriteBeyondTheFileSizeLimitSaysTheFileIsTooLarge) {
  // In a child process: the limit and the ignored signal stay there.
  test::ScratchDir dir;
  // Both save kinds are tried, each in its own child and under its own file name in the one
  // scratch folder.
  for (const int kind : {savekind::CommaText, savekind::Workbook}) {
    const std::string path = dir.file(kind == savekind::Workbook ? "big.xlsx" : "big.csv");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of ending the
      // process, so the save has an error to report; the 4096-byte limit binds only this child.
      const rlimit limit{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      Grid grid;
      test::fillGrid(grid, {{"Memo"}});
      // Two thousand rows, each at least five bytes of text, carry the grid well past 4096 bytes.
      for (int i = 0; i < 2000; ++i) grid.AddItem(std::vector<std::string>{"row " + std::to_string(i * 7919)});
      // Exit codes carry the outcome to the parent: 0 when the error names both the cause and the
      // path, 2 when it does not, 1 when the save returned without an error.
      try {
        grid.SaveGrid(path, kind, "");
      } catch (const RuntimeError& e) {
        const bool named = e.description().find("file too large") != std::string::npos &&
                           e.description().find(path) != std::string::npos;
        ::_exit(named ? 0 : 2);
      }
      ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // WIFEXITED is false if the child was ended by a signal, as SIGXFSZ would end it if it were
    // not ignored.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "kind " << kind << ": 1 = written, 2 = cause not named";
    // The failed save must leave no file at the target's path.
    EXPECT_FALSE(fs::exists(path));
  }
}

}  // namespace
}  // namespace vxe
