#pragma once
// The search a retrieval of an export type runs with. Every retrieval lays
// its type out afresh first: the layout enables or disables the "Ref No"
// (or "Name") and "Date" options for the type, some layouts select "Date"
// whatever was chosen, and "Since Last Export" is enabled only once the type
// has a stored last-export time, and never for a type that does not offer
// it (whose layout puts that selection on "Date").

#include <array>
#include <string_view>

namespace vxe {

struct SearchAfterLayout {
  int selected = 0;  // the option the retrieval reads: 0 Ref No, 1 Date, 2 Since Last Export
  std::array<bool, 3> enabled{true, true, true};

  // The search reads the date range: "Date" is selected and enabled. A list
  // greys "Date" and, left selected, still searches its names.
  bool readsDates() const { return selected == 1 && enabled[1]; }
};

// The search after the type's layout, from the option selected before it.
SearchAfterLayout searchAfterLayout(std::string_view exportType, int selected, bool lastExportStored);

}  // namespace vxe
