#pragma once
// The program's retrieval routines, registered under the names the dispatch
// table gives them.

#include "run/RetrievalRoutines.h"

namespace vxe {

RetrievalRoutines standardRetrievalRoutines();

}  // namespace vxe
