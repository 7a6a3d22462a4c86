#pragma once

#include <string>

namespace vxe {

// One custom-field definition of the company: the owner word ("Customer",
// "Vendor", "Employee" or "Item") and the field's name as QuickBooks defines
// it. The definitions are held grouped by owner in that order; the first
// entry with an empty owner word ends the list.
struct CustomFieldDef {
  std::string owner;
  std::string name;
};

}  // namespace vxe
