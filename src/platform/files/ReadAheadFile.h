#pragma once
// A file read through once from its start, a stretch at a time, the next
// stretch read on a thread of its own while the caller works on this one:
// copying a large file out of the system's cache then costs the caller
// nothing.
//
// The caller says how much of the text it was given it has not used yet;
// that much comes again at the start of the next text, followed by the
// next stretch, however long it has grown.
//
// A check the caller gives looks at each stretch on the reading thread as
// it is read, so that a look at every byte (which characters a document
// holds) costs the caller's thread nothing either.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/parallel/ComputedAhead.h"

namespace vxe {

// What a check refused in a stretch: where in the file, and why.
struct ReadFault {
  std::uint64_t offset = 0;
  std::string what;
};

class ReadAheadFile {
 public:
  // Called with each block of the file as it is read (a stretch comes in
  // several), where it starts and whether the file ends with it, once, in
  // the file's order, on the reading thread.
  using Check = std::function<std::optional<ReadFault>(std::string_view stretch, std::uint64_t offset, bool last)>;

  // Raises std::system_error when the file cannot be read.
  ReadAheadFile(int fd, std::size_t stretch, Check check = {});
  ReadAheadFile(const ReadAheadFile&) = delete;
  ReadAheadFile& operator=(const ReadAheadFile&) = delete;

  // The last `unused` bytes of the previous text and the next stretch.
  std::string_view next(std::size_t unused);
  // Whether the last text returned runs to the file's end.
  bool atEnd() const { return atEnd_; }
  // Where in the file the last text returned starts.
  std::uint64_t offset() const { return offset_; }
  // What the check refused first in the stretch the last text returned ends
  // with.
  const std::optional<ReadFault>& fault() const { return fault_; }

 private:
  struct Read {
    std::size_t size = 0;
    std::optional<ReadFault> fault;
  };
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
  Check check_;
  std::optional<ReadFault> fault_;
  // The next stretch, read into the other buffer; last, so that the read
  // has ended before the buffers and the check go.
  ComputedAhead<Read> pending_;
};

}  // namespace vxe
