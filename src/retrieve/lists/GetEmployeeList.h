#pragma once
// The retrievals of the export type "Employee List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per employee the search panel selects: identity, type, social
// security number (only where the company's SSN preference allows it),
// birth date, gender, address, contacts, names, pay frequency, hire and
// release dates, check name and notes, then the employee custom fields.
// Errors are reported as "Error in frmMain: Function GetEmployeeList"; the
// rows added before stay.
void GetEmployeeList(RetrievalContext& context);

// The same rows over every employee, active or inactive, whose name lies in
// the From..To range of the search panel.
void GetEmployeeListActiveInactive(RetrievalContext& context);

}  // namespace vxe
