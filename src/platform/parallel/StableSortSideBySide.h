#pragma once
// A stable sort of many items on threads borrowed for the call (see
// WorkerPool.h).

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/parallel/ForEachPiece.h"
#include "platform/parallel/MachineThreads.h"

namespace vxe {

// Sorts the items as std::stable_sort(items.begin(), items.end(), less)
// does -- items equal under less keep their order -- on up to one thread a
// core when there are tens of thousands of them: consecutive runs of the
// items are sorted side by side, then merged two by two, each merge taking
// the earlier run's item first among equals, until one run is left. less
// is called from several threads at once, so it must only read.
template <class T, class Less>
void stableSortSideBySide(std::vector<T>& items, Less less) {
  constexpr std::size_t kLeastPerRun = 32768;
  const std::size_t runs = threadsFor(items.size(), kLeastPerRun);
  if (runs <= 1) {
    std::stable_sort(items.begin(), items.end(), less);
    return;
  }
  // Run i is items[bounds[i], bounds[i + 1]).
  std::vector<std::size_t> bounds(runs + 1);
  for (std::size_t i = 0; i <= runs; ++i) bounds[i] = items.size() * i / runs;
  forEachPiece(runs, runs, [&](std::size_t run, std::size_t) {
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(bounds[run]),
                     items.begin() + static_cast<std::ptrdiff_t>(bounds[run + 1]), less);
  });
  std::vector<T> merged(items.size());
  while (bounds.size() > 2) {
    const std::size_t count = bounds.size() - 1;
    const std::size_t pairs = (count + 1) / 2;  // a last run without a partner is copied as it is
    forEachPiece(pairs, pairs, [&](std::size_t pair, std::size_t) {
      const auto at = [&](std::size_t run) { return static_cast<std::ptrdiff_t>(bounds[std::min(run, count)]); };
      const auto from = std::make_move_iterator(items.begin());
      std::merge(from + at(2 * pair), from + at(2 * pair + 1), from + at(2 * pair + 1), from + at(2 * pair + 2),
                 merged.begin() + at(2 * pair), less);
    });
    items.swap(merged);
    std::vector<std::size_t> joined;
    for (std::size_t run = 0; run < count; run += 2) joined.push_back(bounds[run]);
    joined.push_back(bounds.back());
    bounds = std::move(joined);
  }
}

}  // namespace vxe
