#pragma once
// What a grid layout touches: the result grid and the search panel of the
// main window. The main form implements it over its grid and its controls.
//
// Setting a control's value from code raises that control's click handler at
// once when the value changes, and the handler runs to its end before the
// caller goes on. The layouts rely on it: `tickSuppress` runs a complete
// nested layout, `selectDateOption` runs `optFilter_Click(1)`,
// `untickIncludeAcctNo` runs `chkIncludeAcctNo_Click` again.

#include <string>

namespace vxe {

class LayoutTarget {
 public:
  // The controls of the search panel that the layouts and their handlers set.
  enum class Ctl {
    chkIncludeAcctNo,  // "Include Customer Acct No"
    lblCustAcctNo,     // its note
    optFilter0,        // "Ref No" or "Name"
    optFilter1,        // "Date"
    optFilter2,        // "Since Last Export"
    chkSuppress,       // "Suppress Transaction Lines"
    lblRefNoFrom,
    lblRefNoTo,
    lblLastDate,  // the last-export time of the selected type
    txtRefNoFrom,
    txtRefNoTo,
    dtpFrom,
    dtpTo,
    chkUseDateModified,  // "Use Date Modified"
  };
  enum class SystemColor { WindowBackground, ButtonFace };

  virtual ~LayoutTarget() = default;

  // The selected text of the export-type list.
  virtual std::string selectedExportType() = 0;
  // The value of "Suppress Transaction Lines": 0, 1 (ticked) or 2 (greyed).
  virtual int suppressValue() = 0;
  // The value of "Include Customer Acct No".
  virtual int includeAcctNoValue() = 0;
  // The search option selected: 0 "Ref No" (or "Name"), 1 "Date", 2 "Since
  // Last Export"; -1 when none is.
  virtual int selectedSearchOption() = 0;

  // The result grid. `clearGrid` empties it to one row and one column.
  // A layout sets a data type only where the field-type table names the
  // column, so the grid is expected to give the column that `clearGrid`
  // keeps and the columns that `setCols` adds its default data type and no
  // key: nothing carries over from an earlier layout.
  // Asking for a column that does not exist raises the grid's run-time error.
  virtual void clearGrid() = 0;
  virtual int cols() = 0;
  virtual void setCols(int count) = 0;
  virtual std::string columnCaption(int col) = 0;  // row 0
  virtual void setColumnCaption(int col, const std::string& caption) = 0;
  virtual void setColKey(int col, const std::string& key) = 0;
  virtual void setColDataType(int col, int dataType) = 0;
  virtual void autoSize() = 0;  // every column fitted to its caption
  virtual void redrawOn() = 0;
  virtual void refreshGrid() = 0;

  // The main window.
  virtual void repaintForm() = 0;
  virtual void setStatus(const std::string& text) = 0;
  virtual void showFirstFilterTab() = 0;  // "Search Filter"

  virtual void setVisible(Ctl control, bool visible) = 0;
  virtual void setEnabled(Ctl control, bool enabled) = 0;
  virtual void setCaption(Ctl control, const std::string& caption) = 0;
  virtual void setBackColor(Ctl control, SystemColor color) = 0;

  // Value setters that raise the control's click handler when the value
  // changes (see above).
  virtual void tickSuppress() = 0;         // chkSuppress to 1
  virtual void selectDateOption() = 0;     // optFilter(1) selected
  virtual void untickIncludeAcctNo() = 0;  // chkIncludeAcctNo to 0
};

}  // namespace vxe
