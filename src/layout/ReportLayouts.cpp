// Layouts of the report types. Their retrievals rebuild the grid from a
// QuickBooks report; the layout gives the captions and the search panel.
// A report is asked for a period (or, the payroll report, for employees by
// name); its rows have no modified times to search from the last export, so
// none offers "Since Last Export".

#include "layout/LayoutTableParts.h"

namespace vxe::layout_parts {

namespace {

using C = LayoutTarget::Ctl;

// The journal and the transaction detail are always laid out suppressed:
// ticking the box runs a nested layout, which is why their panel comes first.
// Their retrievals read the date range, so "Date" is enabled as well as
// selected.
std::vector<PanelStep> datedReportPanel() {
  return {selectDate(), disable(C::optFilter0), enable(C::optFilter1), tickSuppress(), disable(C::chkSuppress)};
}

LayoutTable payrollDetail() {
  LayoutTable t;
  t.exportType = "Payroll Detail Report";
  t.base = {always({"", "Date", "Num", "Type", "Source Name", "Payroll Item", "Wage Base", "Split", "Amount",
                    "Payroll Item Expense Account", "Payroll Item Liability Account"})};
  t.panel = {enable(C::optFilter0), enable(C::optFilter1), disable(C::chkSuppress)};
  t.offersSinceLastExport = false;
  t.firstLine = 1911;
  t.lastLine = 1925;
  return t;
}

LayoutTable journalReport() {
  LayoutTable t;
  t.exportType = "Journal Report";
  t.base = {
      always({"", "Trans #", "Type", "Date", "Num", "Name", "Memo", "Class", "Account", "Debit", "Credit", "1", "2"})};
  t.panel = datedReportPanel();
  t.panelBeforeColumns = true;
  t.offersSinceLastExport = false;
  t.firstLine = 1926;
  t.lastLine = 1945;
  return t;
}

LayoutTable transactionDetail() {
  LayoutTable t;
  t.exportType = "Transaction Detail Report";
  t.base = {always({"TxnId", "Type", "Date", "Num", "Name", "Memo", "Account", "Class", "Clr", "Split", "Debit",
                    "Credit", "Balance"})};
  t.panel = datedReportPanel();
  t.panelBeforeColumns = true;
  t.offersSinceLastExport = false;
  t.firstLine = 1946;
  t.lastLine = 1965;
  return t;
}

}  // namespace

std::vector<LayoutTable> reportLayouts() { return {payrollDetail(), journalReport(), transactionDetail()}; }

}  // namespace vxe::layout_parts
