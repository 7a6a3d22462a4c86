#pragma once
// A file read through once from its start, a stretch at a time, the next
// stretch read on a thread of its own while the caller works on this one:
// copying a large file out of the system's cache then costs the caller
// nothing.
//
// The caller says how much of the text it was given it has not used yet;
// that much comes again at the start of the next text, followed by the
// next stretch, however long it has grown.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/parallel/ComputedAhead.h"

namespace vxe {

class ReadAheadFile {
 public:
  // Raises std::system_error when the file cannot be read.
  ReadAheadFile(int fd, std::size_t stretch);
  ReadAheadFile(const ReadAheadFile&) = delete;
  ReadAheadFile& operator=(const ReadAheadFile&) = delete;

  // The last `unused` bytes of the previous text and the next stretch.
  std::string_view next(std::size_t unused);
  // Whether the last text returned runs to the file's end.
  bool atEnd() const { return atEnd_; }
  // Where in the file the last text returned starts.
  std::uint64_t offset() const { return offset_; }

 private:
  void readNext();

  int fd_;
  std::size_t stretch_;
  std::size_t room_;  // kept in front of each stretch for what the caller did not use
  std::vector<char> buffers_[2];
  int current_ = 0;
  std::uint64_t readTo_ = 0;  // where the next read starts
  std::uint64_t offset_ = 0;
  std::string_view text_;
  bool atEnd_ = false;
  // The next stretch, read into the other buffer; last, so that the read
  // has ended before the buffers go.
  ComputedAhead<std::size_t> pending_;
};

}  // namespace vxe
