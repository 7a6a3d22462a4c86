// A map file of any bytes read onto a field map: the reader never throws, a
// file it refuses changes no row, and a map saved from what it read, with the
// lines it kept, reads back the same.

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/files/OldTextEncoding.h"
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

// The rows as the dialog has them after reading a file's bytes, and the
// lines it keeps.
std::vector<FieldMapEntry> readMap(std::string bytes, std::vector<KeptMapLine>& kept) {
  std::vector<FieldMapEntry> rows = freshRows();
  if (readMapFileBytes(rows, std::move(bytes), &kept)) {
    fuzz::require(rows == freshRows(), "a refused map changes no row");
    fuzz::require(kept.empty(), "a refused map keeps no line");
  }
  return rows;
}

std::vector<std::string> textsOf(const std::vector<KeptMapLine>& kept) {
  std::vector<std::string> texts;
  for (const KeptMapLine& line : kept) texts.push_back(line.text);
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::text(data, size);
  std::vector<KeptMapLine> kept;
  const std::vector<FieldMapEntry> read = readMap(bytes, kept);
  // A map read by position keeps its lines past the rows as they were; what
  // they say once they follow named rows is the user's to read, so only a
  // versioned map's kept lines must come back as they went.
  if (!mapFileBody(utf8FromFileBytes(bytes)).versioned) kept.clear();
  // The file a save writes: its text and the line end the writer adds.
  const std::string saved = mapFileText(read, kept) + "\r\n";
  std::vector<KeptMapLine> keptAgain;
  fuzz::require(readMap(saved, keptAgain) == read, "a saved map reads back the same", saved);
  fuzz::require(textsOf(keptAgain) == textsOf(kept), "a saved map keeps the same lines", saved);
  return 0;
}
