/*
 * Counts the handlers running inside one another on each thread.
 */
#include "platform/forms/HandlerCall.h"

#include "platform/RuntimeError.h"

namespace vxe {

namespace {
thread_local int depth = 0;
}

int nestedHandlerDepth() { return depth; }

namespace detail {

HandlerDepthGuard::HandlerDepthGuard() {
  // Throws before counting, so the 257th nested handler is refused.
  if (depth >= kMaxNestedHandlers) throw RuntimeError(kOutOfStackSpace, "Out of stack space");
  ++depth;
}

HandlerDepthGuard::~HandlerDepthGuard() { --depth; }

}  // namespace detail
}  // namespace vxe
