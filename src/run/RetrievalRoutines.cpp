/*
 * Finds a registered routine by exact name, giving nullptr when none is set.
 */
#include "run/RetrievalRoutines.h"

namespace vxe {

const RetrievalRoutine* RetrievalRoutines::find(const std::string& name) const {
  const auto it = routines_.find(name);
  return it == routines_.end() ? nullptr : &it->second;
}

}  // namespace vxe
