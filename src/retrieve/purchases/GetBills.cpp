/*
 * Retrieves "Bill" rows for two entry points that differ only in where a bill's currency name
 * comes from. retrieveBills picks the layout by header mode, binds the bill's cells to it, runs
 * the chosen search on the bill query, hands each bill to walkVendorTransactions with a currency
 * callback, and finishes with fillEnd. Bills pass true to selectTxnSearch, where item receipts and
 * vendor credits pass false.
 */
#include "retrieve/purchases/GetBills.h"

#include "qb/QBGlobals.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/purchases/VendorTxnWalk.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// Besides these, every row carries the vendor's address after "Vendor".
constexpr CellSpec kBillCells[] = {
    {"TxnId", "TxnID"},
    {"Terms", "TermsRef.FullName"},
    {"RefNumber", "RefNumber"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Vendor", "VendorRef.FullName"},
    {"Amount", "AmountDue", CellKind::Amount},
    {"Open Amount", "OpenAmount", CellKind::Amount},
    {"Memo", "Memo"},
    {"AP Account", "APAccountRef.FullName", CellKind::Account},
    {"Due Date", "DueDate", CellKind::Date},
};

// vendorTableCurrency picks the currency source: GetBills passes false and reads the bill's own
// currency, GetBills_NON_US passes true and looks it up through the vendor.
void retrieveBills(RetrievalContext& context, bool vendorTableCurrency) {
  // Built before the try so that the catch block can still report under its title.
  Procedure proc(routineErrorTitle("GetBills"));
  try {
    const bool header = headerMode(context);
    // Header mode binds the suppressed layout, so no line slots exist; line mode binds the line
    // layout. The RowBuilder must exist before any RecordCells, which bind to its slots.
    RowBuilder row(columnsFor("Bill", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const RecordCells billCells(row, kBillCells);

    qb::QueryCollection& bills = context.library.BillQuery();
    // Fills the bill query before the walk reads it.
    runTxnSearch(context, bills, selectTxnSearch(context, true), false);

    walkVendorTransactions(context, bills, row,
                           VendorTxnWalk{.headerCells = billCells,
                                         .header = header,
                                         .currencyName = [&](const qb::Record& bill, const std::string& vendor) {
                                           // Called once per bill with the bill's vendor name. The
                                           // lambda captures context by reference, so it is only
                                           // valid while this call runs.
                                           return vendorTableCurrency ? GetVendorCurrency(vendor, context.lookups,
                                                                                          context.window.dialogs)
                                                                      : ownCurrency(bill);
                                         }});
    // Reached only when nothing threw; an exception skips it and goes to the report, leaving the
    // rows already added in the grid.
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace

void GetBills(RetrievalContext& context) { retrieveBills(context, false); }

void GetBills_NON_US(RetrievalContext& context) { retrieveBills(context, true); }

}  // namespace vxe
