#pragma once
// The grid as an Office Open XML workbook (.xlsx) of one worksheet, what
// SaveGrid kind 6 writes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vxe {

class Grid;

// How the worksheet is packed; the defaults are what SaveGrid uses.
struct WorkbookPacking {
  // Worksheet XML of about this many bytes (by an estimate from the grid's
  // texts) or more is written with the zip's 64-bit extensions.
  std::uint64_t zip64From = 3'000'000'000ull;
  // About this much XML (by the same estimate) goes into each piece
  // deflated on a thread of its own.
  std::uint64_t pieceBytes = 1u << 20;
};

// Writes the grid's rows (from row 1 without captions) to file, replacing it
// only once complete. progress(done, total) hears of every row written, on
// the calling thread. Grid::SaveGrid checks the sheet's limits first.
void writeWorkbook(const Grid& grid, const std::string& file, bool captions,
                   const std::function<void(std::size_t, std::size_t)>& progress, const WorkbookPacking& packing = {});

}  // namespace vxe
