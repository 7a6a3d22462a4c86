#pragma once
// The error report of a retrieval routine: the error box titled "Error in
// frmMain: Function " + the routine's title name, and a note in the context
// that the routine reported an error, so an unattended run does not pass
// its partial rows off as a good export. The rows added before the error
// stay; drawing stays off until the run turns it back on.
//
//   Procedure proc(routineErrorTitle("GetInvoices"));
//   try { ... } catch (...) { reportRoutineError(context, proc); }

#include <string>

#include "platform/ErrorBox.h"
#include "toolkit/RetrievalContext.h"

namespace vxe {

inline std::string routineErrorTitle(const std::string& name) { return "Error in frmMain: Function " + name; }

// Call inside a catch block.
void reportRoutineError(RetrievalContext& context, const Procedure& proc);

}  // namespace vxe
