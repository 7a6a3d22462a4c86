#pragma once
// Where a company snapshot's text is read from once it is open: the file
// itself, read a stretch at a time as records are asked for (the system
// keeps it in its cache; this process holds only what it is parsing), or a
// text held in memory.
//
// A file that changes after it was opened can no longer answer for the
// outline taken of it: reading then raises the snapshot error, naming the
// file, rather than handing out parts of another file.
//
// A company written in another encoding than UTF-8 is decoded once, when it
// is opened, and read from its UTF-8 text after that: every later read
// (records, reports) is then a read of bytes, as for any other company.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/ReadAheadFile.h"
#include "platform/values/TextDecoder.h"

namespace vxe::qb {

struct ByteSpan {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
  std::uint64_t size() const { return end - begin; }
};

class SnapshotBytes {
 public:
  virtual ~SnapshotBytes() = default;
  // The text of each span, one after another, into out (which holds their
  // sizes added up).
  virtual void read(const std::vector<ByteSpan>& spans, char* out) const = 0;
  // Raises the snapshot error when the text is no longer the one outlined.
  virtual void checkUnchanged() const {}

  // The file at path, open for reading: its descriptor, size and time are
  // kept. Raises "company not open" when it cannot be opened.
  static std::unique_ptr<SnapshotBytes> openFile(const std::string& path);
  static std::unique_ptr<SnapshotBytes> ofText(std::string text);
  // The bytes of source from `from` on (past a byte-order mark), decoded
  // into UTF-8 (an encoding of a known byte order, not UTF-8) a block at a
  // time: held in memory when the source is, else in a temporary file that
  // has no name and goes when the bytes go, so that a large company is not
  // held twice. Each block of the text is handed to `check` as it is
  // decoded (where it starts in the text, whether the text ends with it):
  // where the check refuses one, the text ends with that block, whose
  // reader finds the fault again and names its line, and the rest of a
  // company of gigabytes is never decoded. A byte sequence that is no
  // character in the encoding ends the text before it, and `fault` says
  // what it is (unless the check refused a character before it). `name`
  // names the company in errors; a temporary file that cannot be made or
  // written raises "company not open", naming its folder and about how much
  // room the text needs there.
  static std::unique_ptr<SnapshotBytes> decode(const SnapshotBytes& source, TextEncoding encoding, std::uint64_t from,
                                               const std::string& name, const ReadAheadFile::Check& check,
                                               std::optional<std::string>& fault);

  // How many bytes the text has.
  virtual std::uint64_t size() const = 0;
  // For a file: its descriptor, to read it through once from the start.
  virtual int descriptor() const { return -1; }
  // For a text: the text.
  virtual std::string_view text() const { return {}; }
};

}  // namespace vxe::qb
