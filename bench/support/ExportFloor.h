#pragma once
// The floor an export is measured against: the least work that turns the
// snapshot into the export's file, on one thread -- read the snapshot,
// parse it once in place with pugixml (the flags the library reads qbXML
// with) and write the bytes the export wrote (read before the clock).

#include <cstddef>
#include <string>
#include <string_view>

namespace vxe::bench {

struct FloorSample {
  double seconds = 0;
  double peakBytes = 0;  // the child's peak resident size
  // The records of the export's file: row ends outside double quotes, for a
  // quoted cell may hold line breaks of its own.
  double records = 0;
};

// The records of delimited text written by the grid (CSV, tab or pipe text,
// cells holding a quote, separator or line break in double quotes).
std::size_t delimitedRecords(std::string_view text);

// The floor for the export that wrote `exported` from `snapshot`, measured
// in a fresh child process, which writes `floorOut` (removed afterwards).
// Cold: the first run, every page touched on the clock. Warm: the child
// runs the floor twice, freed memory kept, and times the second, which
// finds its own peak's pages touched already.
FloorSample measureFloor(const std::string& snapshot, const std::string& exported, const std::string& floorOut,
                         bool warm);

}  // namespace vxe::bench
