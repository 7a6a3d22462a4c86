#pragma once
// The names a field map gives the columns of the result grid: a map line
// names its row by them.

#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "layout/EveryLayout.h"

namespace vxe {

// The names of the columns under these captions, in their order: each its
// caption, but the invoice-like layouts have two "Class" columns, and the
// last of several is named "Class1" so that a map file can tell them apart.
std::vector<std::string> fieldMapNames(std::span<const std::string> captions);

// Every name a row of the export type's field map can have, in any line
// mode, in either edition, with any capability of the company and any column
// switch (everyLayoutCaptions), with the extras given.
std::unordered_set<std::string> everyFieldMapName(std::string_view exportType, const LayoutExtras& extras);

}  // namespace vxe
