// Opening a file named by a path: a regular file (also through a link) is
// opened, ready to read or write as any file; anything else in its place is
// refused at once, named, and never waited on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/RegularFile.h"
#include "support/InterruptAfter.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

// A descriptor the test keeps open for as long as it lives.
struct Held {
  std::vector<int> fds;
  ~Held() {
    for (const int fd : fds) ::close(fd);
  }
};

void makeSocket(const std::string& path, Held& held) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  held.fds.push_back(fd);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
}

TEST(RegularFile, OnlyARegularFileIsOpenedAnythingElseIsRefusedAtOnce) {
  using Make = std::function<void(const std::string& path, const test::ScratchDir&, Held&)>;
  const std::error_code opened;
  const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
  struct Case {
    const char* what;
    Make make;
    std::error_code toRead;
    std::error_code toWrite;  // appended to, or replaced
  };
  const Case cases[] = {
      {"a regular file", [](const std::string& p, const test::ScratchDir&, Held&) { test::writeFileBytes(p, "x"); },
       opened, opened},
      {"nothing", [](const std::string&, const test::ScratchDir&, Held&) {}, missing, opened},
      {"a folder", [](const std::string& p, const test::ScratchDir&, Held&) { fs::create_directory(p); },
       NotRegularFile::Folder, NotRegularFile::Folder},
      // Opened the ordinary way, a FIFO waits for its other end for ever.
      {"a FIFO", [](const std::string& p, const test::ScratchDir&, Held&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       NotRegularFile::Fifo, NotRegularFile::Fifo},
      // With a reader at the other end, a write would go into the pipe.
      {"a FIFO someone reads",
       [](const std::string& p, const test::ScratchDir&, Held& held) {
         ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         held.fds.push_back(::open(p.c_str(), O_RDONLY | O_NONBLOCK));
       },
       NotRegularFile::Fifo, NotRegularFile::Fifo},
      {"a device", [](const std::string& p, const test::ScratchDir&, Held&) { fs::create_symlink("/dev/null", p); },
       NotRegularFile::CharacterDevice, NotRegularFile::CharacterDevice},
      {"a socket", [](const std::string& p, const test::ScratchDir&, Held& held) { makeSocket(p, held); },
       NotRegularFile::Socket, NotRegularFile::Socket},
      // A link is followed: what it leads to counts.
      {"a link to a regular file",
       [](const std::string& p, const test::ScratchDir& dir, Held&) {
         test::writeFileBytes(dir.file("target"), "x");
         fs::create_symlink(dir.file("target"), p);
       },
       opened, opened},
      {"a link to a FIFO",
       [](const std::string& p, const test::ScratchDir& dir, Held&) {
         ASSERT_EQ(::mkfifo(dir.file("target").c_str(), 0600), 0);
         fs::create_symlink(dir.file("target"), p);
       },
       NotRegularFile::Fifo, NotRegularFile::Fifo},
      // A link that leads nowhere is the user's name for a file that is not
      // there to read, no missing file; nothing is made through it either.
      {"a link that leads nowhere",
       [](const std::string& p, const test::ScratchDir& dir, Held&) { fs::create_symlink(dir.file("gone/target"), p); },
       NotRegularFile::DanglingLink, NotRegularFile::DanglingLink},
      {"a link to itself", [](const std::string& p, const test::ScratchDir&, Held&) { fs::create_symlink(p, p); },
       NotRegularFile::DanglingLink, NotRegularFile::DanglingLink},
  };
  for (const Case& c : cases) {
    for (const FileOpening how : {FileOpening::Read, FileOpening::Append, FileOpening::Replace}) {
      SCOPED_TRACE(std::string(c.what) + (how == FileOpening::Read ? ", to read" : ", to write"));
      test::ScratchDir dir;
      Held held;
      const std::string path = dir.file("s");  // short: a socket's path has little room
      c.make(path, dir, held);

      std::optional<OpenedFile> file;
      {
        const test::InterruptAfter waited(10);
        file.emplace(openRegularFile(path, how));
      }
      const std::error_code expected = how == FileOpening::Read ? c.toRead : c.toWrite;
      EXPECT_EQ(file->error(), expected) << file->error().message();
      EXPECT_EQ(static_cast<bool>(*file), !expected);
      if (!*file) continue;
      // Ready for the ordinary blocking reads and writes, and no program the
      // run starts inherits it.
      EXPECT_EQ(::fcntl(file->descriptor(), F_GETFL) & O_NONBLOCK, 0);
      EXPECT_NE(::fcntl(file->descriptor(), F_GETFD) & FD_CLOEXEC, 0);
    }
  }
}

// A refusal names what stands in the file's place, and where a link there
// leads; a name where only the program's own file may stand is looked at
// without following a link or opening anything.
TEST(RegularFile, TheRefusalSaysWhatStandsThereAndWhereALinkLeads) {
  test::ScratchDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  test::writeFileBytes(dir.file("file"), "x");
  fs::create_directory(dir.file("folder"));
  const std::string gone = dir.file("gone/map.dat");
  fs::create_symlink(gone, dir.file("nowhere"));
  fs::create_symlink(fifo, dir.file("to fifo"));
  fs::create_symlink(dir.file("file"), dir.file("to file"));
  struct Case {
    std::string name;
    std::string refusal;     // on opening it, "" when it opens
    std::error_code itself;  // lookWithoutFollowing
    std::string itselfSaid;  // whatStandsAt for that
  };
  const Case cases[] = {
      {"fifo", "it is a FIFO, not a regular file", NotRegularFile::Fifo, "a FIFO"},
      {"folder", "it is a folder, not a regular file", NotRegularFile::Folder, "a folder"},
      {"nowhere", "it is a link that leads nowhere (to \"" + gone + "\")", NotRegularFile::DanglingLink,
       "a link that leads nowhere (to \"" + gone + "\")"},
      {"to fifo", "it is a link to a FIFO (\"" + fifo + "\"), not a regular file", NotRegularFile::Fifo,
       "a link to a FIFO (\"" + fifo + "\")"},
      {"to file", "", NotRegularFile::Link, "a link (to \"" + dir.file("file") + "\")"},
      {"file", "", {}, ""},
      {"missing", "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.name);
    const test::InterruptAfter waited(10);
    const std::error_code opening = openRegularFile(path, FileOpening::Read).error();
    EXPECT_EQ(isNotRegularFile(opening) ? notRegularFileText(path, opening) : std::string(), c.refusal);
    const std::error_code itself = lookWithoutFollowing(path);
    EXPECT_EQ(itself, c.itself) << itself.message();
    if (itself) {
      EXPECT_EQ(whatStandsAt(path, itself), c.itselfSaid);
    }
  }
}

}  // namespace
}  // namespace vxe
