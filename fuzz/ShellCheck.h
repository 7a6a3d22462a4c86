#pragma once
// The property every start of the program keeps, whatever its command line
// or settings: only https pages and mailto addresses reach the shell.

#include <string>

#include "FuzzInput.h"
#include "support/FakeShell.h"

namespace vxe::fuzz {

inline void requireOnlySafeAddresses(const test::FakeShell& shell) {
  for (const test::FakeShell::Call& call : shell.calls) {
    if (call.action != test::FakeShell::Action::OpenUrl) continue;
    require(call.target.starts_with("https://") || call.target.starts_with("mailto:"),
            "only https and mailto addresses reach the shell", call.target);
  }
}

}  // namespace vxe::fuzz
