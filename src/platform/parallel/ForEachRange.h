#pragma once
// A stretch of indexes worked through in ranges side by side, on threads
// borrowed for the call (see WorkerPool.h).

#include <cstddef>
#include <functional>

namespace vxe {

// Splits [from, to) into `ranges` consecutive ranges of about equal size
// (some empty when there are fewer indexes than ranges) and runs
// range(number, begin, end) for each, all at once, each on a thread of its
// own: the caller's and ranges - 1 started for the call. Returns once every
// range has ended, then rethrows the failure of the lowest-numbered range
// that failed; a range not yet begun when one before it failed is skipped. With `ranges` at most one, [from, to) is
// range 0 on the caller's thread and no thread is started.
void forEachRange(std::size_t from, std::size_t to, std::size_t ranges,
                  const std::function<void(std::size_t number, std::size_t begin, std::size_t end)>& range);

}  // namespace vxe
