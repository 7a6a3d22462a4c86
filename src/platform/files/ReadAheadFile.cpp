#include "platform/files/ReadAheadFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace vxe {

namespace {

// Reads up to size bytes at offset: fewer only at the end of the file.
std::size_t readAt(int fd, char* out, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::system_error(errno, std::generic_category(), "read");
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

ReadAheadFile::ReadAheadFile(int fd, std::size_t stretch, Check check)
    : fd_(fd), stretch_(stretch), room_(stretch / 4), check_(std::move(check)) {
  for (auto& b : buffers_) b.resize(room_ + stretch_);
  readNext();
}

void ReadAheadFile::readNext() {
  char* into = buffers_[1 - current_].data() + room_;
  const std::uint64_t from = readTo_;
  pending_ = ComputedAhead<Read>([fd = fd_, into, size = stretch_, from, check = &check_] {
    Read read;
    if (!*check) {
      read.size = readAt(fd, into, size, from);
      return read;
    }
    // Checked a block at a time, each as soon as it is read, while it is
    // still in the processor's cache: read again from memory, a stretch
    // took as long to check as to read.
    constexpr std::size_t kBlock = 256 << 10;
    while (read.size < size) {
      const std::size_t asked = std::min(kBlock, size - read.size);
      const std::size_t got = readAt(fd, into + read.size, asked, from + read.size);
      auto fault = (*check)(std::string_view(into + read.size, got), from + read.size, got < asked);
      if (!read.fault) read.fault = std::move(fault);
      read.size += got;
      if (got < asked) break;
    }
    return read;
  });
}

std::string_view ReadAheadFile::next(std::size_t unused) {
  const std::size_t asked = stretch_;  // what the pending read asked for
  Read read = pending_.get();
  const std::size_t got = read.size;
  fault_ = std::move(read.fault);
  const int n = 1 - current_;
  const std::string_view tail = text_.substr(text_.size() - unused);
  if (unused > room_) {
    // More left over than the room in front of a stretch: make room for it,
    // and read on in longer stretches, so that a long construct is whole
    // after a few reads rather than many.
    const std::size_t room = unused;
    stretch_ = std::max(stretch_, unused);
    std::vector<char> grown(room + stretch_);
    std::memcpy(grown.data() + room - unused, tail.data(), unused);
    std::memcpy(grown.data() + room, buffers_[n].data() + room_, got);
    buffers_[n] = std::move(grown);
    buffers_[current_].assign(room + stretch_, '\0');
    room_ = room;
  } else if (unused > 0) {
    std::memcpy(buffers_[n].data() + room_ - unused, tail.data(), unused);
  }
  offset_ = readTo_ - unused;
  text_ = std::string_view(buffers_[n].data() + room_ - unused, unused + got);
  readTo_ += got;
  current_ = n;
  atEnd_ = got < asked;
  if (!atEnd_) readNext();
  return text_;
}

}  // namespace vxe
