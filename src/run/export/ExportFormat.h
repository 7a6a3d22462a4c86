#pragma once
// The export formats of the "Export Format" options and what each means for
// the save dialog and the writer.

#include <string>

#include "platform/forms/OptionGroup.h"

namespace vxe {

// The index of each option in optExport.
enum class ExportFormat { CSV = 0, Tab = 1, Excel = 2, Pipe = 3 };

// Options 0, 1 and 3 are tested in that order; any other state (Excel, or
// no option selected) writes a workbook.
ExportFormat exportFormatOf(const OptionGroup& optExport);

// The save dialog's filter text for the format.
std::string saveDialogFilter(ExportFormat format);

// The column and row separators of a pipe-delimited file, for the grid's
// ClipSeparators.
inline constexpr const char* kPipeSeparators = "|\r";

}  // namespace vxe
