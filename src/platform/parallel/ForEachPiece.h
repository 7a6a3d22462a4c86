#pragma once
// Work in pieces on threads borrowed for the call (see WorkerPool.h).

#include <cstddef>
#include <functional>

namespace vxe {

// Runs piece(0, worker) .. piece(count - 1, worker) on `threads` threads
// at once, the caller's among them, each taking the next piece as it ends
// one, and returns once every piece has ended; the failure of the
// lowest-numbered piece that failed is then rethrown, and the pieces not
// yet started when it failed are skipped. `worker` tells which thread runs
// the piece, from 0 (always the caller, so only it may report progress) to
// fewer than `threads`, so each thread may fill state of its own. The
// other threads are started for the call and have ended when it returns;
// with `threads` at most one, every piece runs on the caller's.
void forEachPiece(std::size_t count, std::size_t threads,
                  const std::function<void(std::size_t piece, std::size_t worker)>& piece);

}  // namespace vxe
