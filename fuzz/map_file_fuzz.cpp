// A map file of any bytes read onto a field map: the reader never throws, a
// file it refuses changes no row, and a map saved from what it read reads
// back the same.

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "run/fieldmap/MapFileFormat.h"
#include "run/fieldmap/MapFileRead.h"

namespace {

using namespace vxe;

std::vector<FieldMapEntry> freshRows() {
  std::vector<FieldMapEntry> rows;
  int order = 1;
  for (const char* name : {"TxnId", "Customer", "Memo", "Class", "Class1", "Amount"})
    rows.push_back({name, "True", name, "", std::to_string(order++)});
  return rows;
}

// The rows as the dialog has them after reading a file's bytes.
std::vector<FieldMapEntry> readMap(std::string bytes) {
  std::vector<FieldMapEntry> rows = freshRows();
  if (readMapFileBytes(rows, std::move(bytes))) fuzz::require(rows == freshRows(), "a refused map changes no row");
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<FieldMapEntry> read = readMap(fuzz::text(data, size));
  // The file a save writes: its text and the line end the writer adds.
  const std::string saved = mapFileText(read) + "\r\n";
  fuzz::require(readMap(saved) == read, "a saved map reads back the same", saved);
  return 0;
}
