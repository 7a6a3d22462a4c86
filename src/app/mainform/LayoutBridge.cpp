// The main window as the grid layouts see it: the result grid and the search
// panel, and the handlers that run a layout.

#include "app/mainform/MainForm.h"
#include "layout/GridLayout.h"
#include "layout/SearchPanel.h"
#include "platform/RuntimeError.h"

namespace vxe {
namespace {

// Every setter below ends here when the control has no branch for the property asked, so the
// layout code gets a runtime error rather than a silent no-op.
[[noreturn]] void notSupported() { throw RuntimeError(438, "Object doesn't support this property or method"); }

}  // namespace

// A grid laid out anew is shown from its first row and column.
void MainForm::lstTxn_Click() {
  // The handler's work is done by the free function of the same name, which gets this window as
  // its target and the shared layout flags; the grid is scrolled back only after it returns.
  vxe::lstTxn_Click(*this, layout);
  fg.showFirstCell();
}

void MainForm::chkSuppress_Click() {
  vxe::chkSuppress_Click(*this, layout);
  fg.showFirstCell();
}

// The confirmation flag is passed along so the free handler can read and update whether including
// account numbers was already confirmed.
void MainForm::chkIncludeAcctNo_Click() {
  vxe::chkIncludeAcctNo_Click(*this, layout, gIncludeAcctNoConfirmed);
  fg.showFirstCell();
}

// Unlike the three handlers above, a change of search leaves the grid's scroll position as it was.
void MainForm::optFilter_Click(int index) { vxe::optFilter_Click(*this, layout, index); }

// These getters let the layout code read the window's current choices without touching its
// controls directly.
bool MainForm::IsTaxCodeEdition() { return isTaxCodeEdition(layout); }

std::string MainForm::selectedExportType() { return lstTxn.text(); }

int MainForm::suppressValue() { return chkSuppress.value(); }

int MainForm::includeAcctNoValue() { return chkIncludeAcctNo.value(); }

int MainForm::selectedSearchOption() { return optFilter.selected(); }

// Clearing alone keeps the old size; shrinking to one row and one column leaves row 0, the caption
// row that columnCaption and setColumnCaption use, as the only cell.
void MainForm::clearGrid() {
  fg.Clear();
  fg.setRows(1);
  fg.setCols(1);
}

int MainForm::cols() { return fg.Cols(); }

void MainForm::setCols(int count) { fg.setCols(count); }

// Column captions live in the grid's row 0, so reading one never touches data rows.
std::string MainForm::columnCaption(int col) { return fg.TextMatrix(0, col); }

void MainForm::setColumnCaption(int col, const std::string& caption) { fg.setTextMatrix(0, col, caption); }

void MainForm::setColKey(int col, const std::string& key) { fg.setColKey(col, key); }

void MainForm::setColDataType(int col, int dataType) { fg.setColDataType(col, dataType); }

void MainForm::autoSize() {
  // With no columns, the last index would be -1, so the resize is skipped rather than given the
  // range 0 to -1.
  if (fg.Cols() > 0) fg.AutoSize(0, fg.Cols() - 1);
}

void MainForm::redrawOn() { fg.setRedraw(true); }

void MainForm::refreshGrid() { fg.Refresh(); }

void MainForm::repaintForm() { frm.repaint(); }

void MainForm::setStatus(const std::string& text) { sta.setSimpleText(text); }

void MainForm::showFirstFilterTab() { tabFilter.setCurrentTab(0); }

// The three optFilter values address buttons 0, 1 and 2 of one option group; any value the switch
// does not list falls through to the error.
void MainForm::setVisible(Ctl control, bool visible) {
  switch (control) {
    case Ctl::chkIncludeAcctNo: chkIncludeAcctNo.setVisible(visible); return;
    case Ctl::lblCustAcctNo: lblCustAcctNo.setVisible(visible); return;
    case Ctl::optFilter0: optFilter.setVisible(0, visible); return;
    case Ctl::optFilter1: optFilter.setVisible(1, visible); return;
    case Ctl::optFilter2: optFilter.setVisible(2, visible); return;
    case Ctl::chkSuppress: chkSuppress.setVisible(visible); return;
    case Ctl::lblRefNoFrom: lblRefNoFrom.setVisible(visible); return;
    case Ctl::lblRefNoTo: lblRefNoTo.setVisible(visible); return;
    case Ctl::lblLastDate: lblLastDate.setVisible(visible); return;
    case Ctl::txtRefNoFrom: txtRefNoFrom.setVisible(visible); return;
    case Ctl::txtRefNoTo: txtRefNoTo.setVisible(visible); return;
    case Ctl::dtpFrom: dtpFrom.setVisible(visible); return;
    case Ctl::dtpTo: dtpTo.setVisible(visible); return;
    case Ctl::chkUseDateModified: chkUseDateModified.setVisible(visible); return;
  }
  notSupported();
}

void MainForm::setEnabled(Ctl control, bool enabled) {
  switch (control) {
    case Ctl::chkIncludeAcctNo: chkIncludeAcctNo.setEnabled(enabled); return;
    case Ctl::lblCustAcctNo: lblCustAcctNo.setEnabled(enabled); return;
    case Ctl::optFilter0: optFilter.setEnabled(0, enabled); return;
    case Ctl::optFilter1: optFilter.setEnabled(1, enabled); return;
    case Ctl::optFilter2: optFilter.setEnabled(2, enabled); return;
    case Ctl::chkSuppress: chkSuppress.setEnabled(enabled); return;
    case Ctl::lblRefNoFrom: lblRefNoFrom.setEnabled(enabled); return;
    case Ctl::lblRefNoTo: lblRefNoTo.setEnabled(enabled); return;
    case Ctl::lblLastDate: lblLastDate.setEnabled(enabled); return;
    case Ctl::txtRefNoFrom: txtRefNoFrom.setEnabled(enabled); return;
    case Ctl::txtRefNoTo: txtRefNoTo.setEnabled(enabled); return;
    case Ctl::dtpFrom: dtpFrom.setEnabled(enabled); return;
    case Ctl::dtpTo: dtpTo.setEnabled(enabled); return;
    case Ctl::chkUseDateModified: chkUseDateModified.setEnabled(enabled); return;
  }
  notSupported();
}

// Text boxes and date pickers have no caption, so their cases break out of the switch and raise
// the error, as an unlisted value does.
void MainForm::setCaption(Ctl control, const std::string& caption) {
  switch (control) {
    case Ctl::chkIncludeAcctNo: chkIncludeAcctNo.setCaption(caption); return;
    case Ctl::lblCustAcctNo: lblCustAcctNo.setCaption(caption); return;
    case Ctl::optFilter0: optFilter.setCaption(0, caption); return;
    case Ctl::optFilter1: optFilter.setCaption(1, caption); return;
    case Ctl::optFilter2: optFilter.setCaption(2, caption); return;
    case Ctl::chkSuppress: chkSuppress.setCaption(caption); return;
    case Ctl::lblRefNoFrom: lblRefNoFrom.setCaption(caption); return;
    case Ctl::lblRefNoTo: lblRefNoTo.setCaption(caption); return;
    case Ctl::lblLastDate: lblLastDate.setCaption(caption); return;
    case Ctl::chkUseDateModified: chkUseDateModified.setCaption(caption); return;
    case Ctl::txtRefNoFrom:
    case Ctl::txtRefNoTo:
    case Ctl::dtpFrom:
    case Ctl::dtpTo: break;
  }
  notSupported();
}

void MainForm::setBackColor(Ctl control, LayoutTarget::SystemColor color) {
  // Only ButtonFace keeps its meaning; every other layout colour becomes the window background.
  const vxe::SystemColor systemColor = color == LayoutTarget::SystemColor::ButtonFace
                                           ? vxe::SystemColor::ButtonFace
                                           : vxe::SystemColor::WindowBackground;
  // Only the two Ref No boxes take a back colour; any other control raises the error.
  switch (control) {
    case Ctl::txtRefNoFrom: txtRefNoFrom.setBackColor(systemColor); return;
    case Ctl::txtRefNoTo: txtRefNoTo.setBackColor(systemColor); return;
    default: break;
  }
  notSupported();
}

void MainForm::tickSuppress() { chkSuppress.setValue(CheckBox::Checked); }

// Option 1 is the Date search, the same index Init selects for /FILTER=DATE.
void MainForm::selectDateOption() { optFilter.select(1); }

void MainForm::untickIncludeAcctNo() { chkIncludeAcctNo.setValue(CheckBox::Unchecked); }

}  // namespace vxe
