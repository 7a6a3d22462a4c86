/*
 * Retrieves "Item Receipt" rows the same way bills are retrieved, through walkVendorTransactions.
 * It passes false to selectTxnSearch. The currency source depends on both the header mode and the
 * edition.
 */
#include "retrieve/purchases/GetItemReceipts.h"

#include "qb/QBGlobals.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/purchases/VendorTxnWalk.h"
#include "toolkit/Editions.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// Besides these, every row carries the vendor's address after "Vendor".
constexpr CellSpec kItemReceiptCells[] = {
    {"TxnId", "TxnID"},
    {"RefNumber", "RefNumber"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Vendor", "VendorRef.FullName"},
    {"Memo", "Memo"},
    {"AP Account", "APAccountRef.FullName", CellKind::Account},
};

}  // namespace

void GetItemReceipts(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetItemReceipts"));
  try {
    const bool header = headerMode(context);
    // True only in header mode on a table-currency edition. On such an edition in line mode this
    // is false, so the line rows use the receipt's own currency.
    const bool vendorTableCurrency = header && editionsOf(context).tableCurrency;
    RowBuilder row(columnsFor("Item Receipt", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const RecordCells receiptCells(row, kItemReceiptCells);

    qb::QueryCollection& receipts = context.library.ItemReceiptQuery();
    // Fills the receipt query before the walk reads it.
    runTxnSearch(context, receipts, selectTxnSearch(context, false), false);

    walkVendorTransactions(context, receipts, row,
                           VendorTxnWalk{.headerCells = receiptCells,
                                         .header = header,
                                         .currencyName = [&](const qb::Record& receipt, const std::string& vendor) {
                                           // Called once per receipt with its vendor's name. The
                                           // vendor-table lookup also needs the lookups and
                                           // dialogs.
                                           return vendorTableCurrency ? GetVendorCurrency(vendor, context.lookups,
                                                                                          context.window.dialogs)
                                                                      : ownCurrency(receipt);
                                         }});
    // Skipped when anything throws; the rows already added stay.
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
