#pragma once
// Every layout an export type can have: each line mode, a tax-code edition
// and the US one, with every capability a company can have and every column
// switch on. What a column of the type may be called, whatever company,
// mode or command line a run has: the field-type file lists these captions,
// and a field map's line that names none of them names no column at all.

#include <string>
#include <string_view>
#include <vector>

#include "qb/lookups/CustomFieldDef.h"

namespace vxe {

// Columns that depend on the command line and the company rather than on
// the catalogue.
struct LayoutExtras {
  int userDefinedColumns = 0;  // "User Defined 1" to this many
  bool customFieldsLoaded = false;
  std::vector<CustomFieldDef> customFields;
};

// The captions of each of the type's layouts, each list in the order its
// layout lays the columns out: the line layout of a tax-code edition, of the
// US edition, then the same for the layout with lines suppressed.
std::vector<std::vector<std::string>> everyLayoutCaptions(std::string_view exportType, const LayoutExtras& extras = {});

}  // namespace vxe
