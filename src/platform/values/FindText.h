#pragma once
// Finding a short text in a long one, as memmem does, for the scans that
// look for one tag in megabytes of XML: the C library's memmem took longer
// over a company's text than stopping at every '<' did.

#include <cstddef>
#include <string_view>
#include <vector>

namespace vxe {

// Where `what` (not empty) first stands in `text` at or after `from`;
// std::string_view::npos when nowhere.
std::size_t findText(std::string_view text, std::string_view what, std::size_t from = 0);

// The ways findText can search, one per set of instructions this machine
// runs (the widest is the one it uses), so that each can be held to the
// same answers.
using FindTextForm = std::size_t (*)(std::string_view text, std::string_view what, std::size_t from);
std::vector<FindTextForm> findTextForms();

}  // namespace vxe
