#include "platform/parallel/MachineThreads.h"

#include <algorithm>
#include <thread>

namespace vxe {

std::size_t machineThreads() {
  // Zero when the system does not tell.
  return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

std::size_t threadsFor(std::size_t items, std::size_t least) {
  return std::clamp<std::size_t>(items / std::max<std::size_t>(least, 1), 1, machineThreads());
}

}  // namespace vxe
