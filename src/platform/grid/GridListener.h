#pragma once
// What a view of the grid hears about its changes.
//
// Row and column numbers are the grid's own (row 0 is the caption row). The
// grid tells every change, also while Redraw is off; a view may then hold its
// picture and catch up in one step when Redraw comes back on.

namespace vxe {

class GridListener {
 public:
  virtual ~GridListener() = default;

  // Rows first..last were added at the end (AddItem, a larger Rows).
  virtual void gridRowsAppended(int first, int last) = 0;
  // Rows first..last are about to go, and have gone (RemoveItem, a smaller Rows).
  virtual void gridRowsAboutToBeRemoved(int first, int last) = 0;
  virtual void gridRowsRemoved(int first, int last) = 0;
  // Anything may have changed: columns added, dropped or moved, rows sorted,
  // many rows removed at once, the grid cleared.
  virtual void gridReset() = 0;
  // Texts or formatting of the cells in the range changed.
  virtual void gridCellsChanged(int row1, int col1, int row2, int col2) = 0;
  // AutoSize fitted the widths of columns first..last.
  virtual void gridColumnWidthsChanged(int first, int last) = 0;
  virtual void gridRedrawChanged(bool on) = 0;
  // The selected rows were set from code.
  virtual void gridSelectionChanged() = 0;
  // The view is to show the first data row and the first column (once it
  // has caught up, when Redraw is off).
  virtual void gridShowFirstCell() = 0;
};

}  // namespace vxe
