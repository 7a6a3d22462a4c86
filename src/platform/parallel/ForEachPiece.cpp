#include "platform/parallel/ForEachPiece.h"

#include <algorithm>

#include "platform/parallel/WorkerPool.h"

namespace vxe {

void forEachPiece(std::size_t count, std::size_t threads,
                  const std::function<void(std::size_t piece, std::size_t worker)>& piece) {
  // No more threads than pieces: one would find nothing to do.
  WorkerPool pool(std::min(threads, count) > 1 ? std::min(threads, count) - 1 : 0);
  pool.forEach(count, piece);
}

}  // namespace vxe
