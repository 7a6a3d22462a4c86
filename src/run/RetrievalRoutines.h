#pragma once
// The retrieval routines by name, as the dispatch table names them. A name
// without a routine retrieves nothing: the grid keeps its caption row. The
// program's own routines are registered by the composition root
// (app/StandardRoutines.h), so the run depends on no routine.

#include <functional>
#include <map>
#include <string>

#include "toolkit/RetrievalContext.h"

namespace vxe {

using RetrievalRoutine = std::function<void(RetrievalContext& context)>;

class RetrievalRoutines {
 public:
  void set(const std::string& name, RetrievalRoutine routine) { routines_[name] = std::move(routine); }
  // Nullptr when the name has no routine.
  const RetrievalRoutine* find(const std::string& name) const;

 private:
  std::map<std::string, RetrievalRoutine, std::less<>> routines_;
};

}  // namespace vxe
