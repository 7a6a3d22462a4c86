#pragma once
// The retrieval of the export type "Quendle Bill".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the bills of the reference range, those modified between the
// From date and the end of the To date, or those modified since the last
// export (whatever the paid status), to the grid laid out for "Bill", with
// a last column "TimeModified" added; then one "DELETED" row for each bill
// deleted in the modified range searched (under Ref No, between the two
// dates). The system that reads these files reads them by position: a bill
// row's cells follow their own fixed order from the first column (no due
// date, currency, sales tax code or optional cell; its time modified last),
// whatever the captions above them; a deleted row fills every column.
// Errors are reported as "Error in frmMain: Function GetBillsQuendle"; the
// rows added before stay. A last-export time that names no day or lies
// ahead of the present stops it as it does every search since the last
// export.
void GetBillsQuendle(RetrievalContext& context);

}  // namespace vxe
