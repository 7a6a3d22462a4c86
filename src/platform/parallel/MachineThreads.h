#pragma once
// How many threads the machine runs at once, and how many of them a piece
// of work is worth. The one place the machine is asked: every count of
// threads in the program follows from it.

#include <cstddef>

namespace vxe {

// The threads the machine runs at once (its cores), at least one.
std::size_t machineThreads();

// How many threads `items` are worth when each should get at least `least`
// of them: at least one, at most one per machine thread.
std::size_t threadsFor(std::size_t items, std::size_t least);

}  // namespace vxe
