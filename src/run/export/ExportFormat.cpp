/*
 * Maps the selected export option to a format, and a format to the save dialog's filter text.
 */
#include "run/export/ExportFormat.h"

namespace vxe {

ExportFormat exportFormatOf(const OptionGroup& optExport) {
  if (optExport.value(0)) return ExportFormat::CSV;
  if (optExport.value(1)) return ExportFormat::Tab;
  // Option 2 is never tested. It falls through to Excel, as no selection does.
  if (optExport.value(3)) return ExportFormat::Pipe;
  return ExportFormat::Excel;
}

std::string saveDialogFilter(ExportFormat format) {
  switch (format) {
    case ExportFormat::CSV: return "Comma Delimited Text (*.csv)|*.csv";
    case ExportFormat::Tab: return "Tab Delimited Text (*.tab)|*.tab";
    case ExportFormat::Pipe: return "Pipe Delimited Text (*.txt)|*.txt|All Files (*.*)|*.*";
    case ExportFormat::Excel: break;
  }
  return "Microsoft Office Excel (*.xlsx)|*.xlsx";
}

}  // namespace vxe
