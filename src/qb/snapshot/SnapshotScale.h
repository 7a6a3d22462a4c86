#pragma once
// How a company snapshot is cut up to be loaded and answered on several
// cores, and from which size it is. The defaults suit companies of
// megabytes to gigabytes: below them, threads would cost more time than
// they save. Tests and fuzzing shrink every size, so that a company of a
// few kilobytes takes the same threaded paths as a large one.

#include <cstddef>
#include <cstdint>

namespace vxe::qb {

struct SnapshotScale {
  // A company larger than this is indexed and parsed on worker threads.
  std::uint64_t threadsAbove = 8 << 20;
  // Records are indexed in groups of about this much text, each group on
  // whichever core is free.
  std::uint64_t indexGroupBytes = 4 << 20;
  // A query's records are parsed on several cores once they hold this much
  // text, in groups of about as much.
  std::uint64_t parseGroupBytes = 256 << 10;
  // A file is read for its outline this much at a time, the next stretch
  // on a thread of its own while this one is outlined.
  std::size_t readStretch = 8 << 20;
  // An iterator's next page is parsed while the client reads this one once
  // it holds this much text.
  std::uint64_t pageAheadBytes = 256 << 10;
  // A stored report is read this much at a time (a row longer than that in
  // several reads) and its rows parsed a read at a time.
  std::uint64_t reportPieceBytes = 4 << 20;
};

}  // namespace vxe::qb
