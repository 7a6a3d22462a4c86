#pragma once
// The one engine that runs a layout table's columns, over whatever receives
// them: the main window's grid (GridLayout.cpp) or a plain list
// (ColumnLayout.cpp). Internal to src/layout.

#include "layout/ColumnLayout.h"
#include "layout/LayoutContext.h"
#include "layout/LayoutTable.h"

namespace vxe::column_engine {

class ColumnSink {
 public:
  virtual ~ColumnSink() = default;
  virtual int suppressValue() = 0;
  virtual int cols() = 0;
  virtual void setCols(int count) = 0;
  virtual void write(int col, const LayoutColumn& column) = 0;
  // A numbered statement of the block begins.
  virtual void step() {}
};

// Base columns of the current mode (and edition), then the optional columns
// in table order, each appended after the last column.
void layOutColumns(const LayoutTable& table, const LayoutContext& context, ColumnSink& sink);

// "User Defined 1" ... "User Defined n" when the switch asks for them.
void appendUserDefinedColumns(const LayoutContext& context, ColumnSink& sink);

}  // namespace vxe::column_engine
