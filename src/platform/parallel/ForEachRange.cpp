#include "platform/parallel/ForEachRange.h"

#include "platform/parallel/WorkerPool.h"

namespace vxe {

void forEachRange(std::size_t from, std::size_t to, std::size_t ranges,
                  const std::function<void(std::size_t number, std::size_t begin, std::size_t end)>& range) {
  if (ranges <= 1) return range(0, from, to);
  const std::size_t size = to - from;
  auto bound = [&](std::size_t number) { return from + size * number / ranges; };
  // As many threads as ranges, so that each range has one to itself.
  WorkerPool pool(ranges - 1);
  pool.forEach(ranges, [&](std::size_t number) { range(number, bound(number), bound(number + 1)); });
}

}  // namespace vxe
