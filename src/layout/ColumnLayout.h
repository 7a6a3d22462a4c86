#pragma once
// The columns an export type's layout lays out, as a list: what a retrieval
// asks to know which cell stands under which caption, without a grid.
//
// The list comes from the same tables and the same engine as the grid layout,
// so captions and cells cannot drift apart.

#include <string>
#include <string_view>
#include <vector>

#include "layout/LayoutContext.h"
#include "layout/LayoutTable.h"

namespace vxe {

enum class ColumnSource { Base, Optional, CustomField, UserDefined };

struct LayoutColumn {
  std::string caption;  // as the layout writes it into row 0
  // Unique within one layout: the caption for base and optional columns,
  // `customFieldColumnId` for custom-field columns, the caption for the
  // "User Defined" columns. A caption that occurs again gets "#2", "#3"...
  // (the invoice-like layouts have "Class" and "Class#2").
  std::string id;
  ColumnSource source = ColumnSource::Base;
  std::string owner;  // custom-field columns: the owner word
};

std::string customFieldColumnId(const std::string& owner, const std::string& name);

struct ColumnList {
  std::vector<LayoutColumn> columns;

  // The index of the column with that id, or -1.
  int indexOf(std::string_view id) const;
  std::vector<std::string> captions() const;
  std::size_t size() const { return columns.size(); }
};

// The columns of the type in that mode (ignored by single-layout types),
// including the "User Defined" columns, exactly as the grid layout lays them
// out under the same context. A text that names no layout gives the one
// uncaptioned column the grid is left with. Asks the connection like the
// layout does; its failures travel to the caller.
ColumnList columnsFor(std::string_view exportType, LayoutMode mode, const LayoutContext& context);

}  // namespace vxe
