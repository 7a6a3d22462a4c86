/*
 * Sets the context's error flag, then shows the procedure's report through the window's dialogs.
 */
#include "toolkit/RoutineError.h"

namespace vxe {

void reportRoutineError(RetrievalContext& context, const Procedure& proc) {
  context.errorReported = true;
  proc.report(context.window.dialogs);
}

}  // namespace vxe
