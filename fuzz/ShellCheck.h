#pragma once
// The property every start of the program keeps, whatever its command line
// or settings: only https pages and mailto addresses reach the shell. A
// scheme is the same in any case ("HTTPS://" is an https page), as the shell
// reads it.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "support/FakeShell.h"

namespace vxe::fuzz {

inline bool hasScheme(std::string_view address, std::string_view scheme) {
  return address.size() >= scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), address.begin(),
                    [](char s, char a) { return std::tolower(static_cast<unsigned char>(a)) == s; });
}

inline void requireOnlySafeAddresses(const test::FakeShell& shell) {
  for (const test::FakeShell::Call& call : shell.calls) {
    if (call.action != test::FakeShell::Action::OpenUrl) continue;
    require(hasScheme(call.target, "https://") || hasScheme(call.target, "mailto:"),
            "only https and mailto addresses reach the shell", call.target);
  }
}

}  // namespace vxe::fuzz
