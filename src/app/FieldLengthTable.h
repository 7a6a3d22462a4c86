#pragma once
// The field-type file "fields.vxe" in the program folder: one line per export
// type and column caption with the column's data-type code, separated by ","
// (no trimming, no quoting). Lines end with CR LF and nowhere else.

#include <optional>
#include <string>
#include <vector>

#include "layout/LayoutContext.h"
#include "platform/Dialogs.h"

namespace vxe {

using FieldLengthTable = std::optional<std::vector<FieldTypeRow>>;

enum class FieldLengthResult {
  Read,     // every line stored
  Missing,  // the file is not there: the program cannot run
  Failed,   // reported in the error box; the lines before the failure stay
};

// Reads the file into `table`. The table is made (one empty row per line)
// only once the whole file was read; an empty line stores nothing, so it ends
// the table for every reader. A line with a fourth field fails at that field
// with error 9, after its first three were stored.
//
// A missing file shows the critical box that asks for a reinstall, titled
// `applicationTitle`; any other failure shows the error box.
FieldLengthResult ReadFieldLengths(const std::string& programFolder, const std::string& sTextFile,
                                   FieldLengthTable& table, Dialogs& dialogs, const std::string& applicationTitle);

}  // namespace vxe
