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
  const std::error_code folderToWrite = std::make_error_code(std::errc::is_a_directory);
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
       NotRegularFile::Folder, folderToWrite},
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

}  // namespace
}  // namespace vxe
