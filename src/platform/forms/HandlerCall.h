#pragma once
// Runs a control's event handler the way the form's controls do: at once, on
// the caller's stack, to its end before the caller goes on. Handlers may set
// other controls (or their own), which runs those handlers nested inside.
//
// Nothing stops re-entry; only a runaway chain is cut off. Past
// kMaxNestedHandlers handlers running inside one another, the next one raises
// run-time error 28 ("Out of stack space") instead of overflowing the real
// stack; the handlers up the chain that trap error 28 end quietly, as they
// did when the original ran out of stack.

#include <utility>

namespace vxe {

inline constexpr int kOutOfStackSpace = 28;
inline constexpr int kMaxNestedHandlers = 256;

// How many handlers are running inside one another on this thread now.
int nestedHandlerDepth();

namespace detail {
class HandlerDepthGuard {
 public:
  HandlerDepthGuard();  // raises error 28 when the limit is reached
  ~HandlerDepthGuard();
  HandlerDepthGuard(const HandlerDepthGuard&) = delete;
  HandlerDepthGuard& operator=(const HandlerDepthGuard&) = delete;
};
}  // namespace detail

// Runs handler(args...) when a handler is set. Exceptions travel to the caller.
template <typename Handler, typename... Args>
void runHandler(const Handler& handler, Args&&... args) {
  if (!handler) return;
  // A copy, so that a handler that replaces its own control's handler
  // still runs to its end.
  const Handler running = handler;
  detail::HandlerDepthGuard guard;
  running(std::forward<Args>(args)...);
}

}  // namespace vxe
