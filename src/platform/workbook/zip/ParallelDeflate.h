#pragma once
// One raw deflate stream (what a zip entry holds) made from pieces that are
// written and compressed on several threads at once.
//
// Each piece but the last ends with a sync flush, which closes its deflate
// blocks on a byte boundary, so the compressed pieces join into one stream.
// A piece starts without the previous piece's last 32 KB as its dictionary,
// which costs a few bytes per piece of megabytes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vxe {

struct DeflatedPiece {
  std::string bytes;       // raw deflate data
  std::uint32_t crc = 0;   // CRC-32 of the uncompressed piece
  std::uint64_t size = 0;  // uncompressed bytes
};

// The CRC-32 and size of a stream, piece by piece.
struct StreamSum {
  std::uint32_t crc = 0;
  std::uint64_t size = 0;
  void add(const DeflatedPiece& piece);
};

// Makes each of `count` pieces with make(index, out) (out comes empty) and
// deflates it at `level` (zlib's 0-9, or -1 for its default) on `threads`
// threads (0: one per core), two pieces a thread in the works at most, and
// hands the pieces to take(index, piece) in order on the calling thread. An
// exception from make or take ends the work and reaches the caller once the
// pieces being made are done.
void deflatePieces(std::size_t count, const std::function<void(std::size_t, std::string&)>& make,
                   const std::function<void(std::size_t, DeflatedPiece&)>& take, int level, unsigned threads = 0);

}  // namespace vxe
