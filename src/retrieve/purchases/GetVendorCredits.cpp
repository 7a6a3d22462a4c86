/*
 * Retrieves "Vendor Credit" rows through walkVendorTransactions. It passes false to
 * selectTxnSearch, and a credit's currency is always its own.
 */
#include "retrieve/purchases/GetVendorCredits.h"

#include "qb/QBGlobals.h"
#include "retrieve/purchases/VendorTxnWalk.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// Besides these, every row carries the vendor's address after "Vendor".
constexpr CellSpec kVendorCreditCells[] = {
    {"TxnId", "TxnID"},
    {"RefNumber", "RefNumber"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Vendor", "VendorRef.FullName"},
    {"Amount", "CreditAmount", CellKind::Amount},
    {"Open Amount", "OpenAmount", CellKind::Amount},
    {"Memo", "Memo"},
    {"AP Account", "APAccountRef.FullName", CellKind::Account},
};

}  // namespace

void GetVendorCredits(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetVendorCredits"));
  try {
    const bool header = headerMode(context);
    RowBuilder row(columnsFor("Vendor Credit", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    // Binds the credit's cells to the layout chosen by header mode.
    const RecordCells creditCells(row, kVendorCreditCells);

    qb::QueryCollection& credits = context.library.VendorCreditQuery();
    // Fills the credit query before the walk reads it.
    runTxnSearch(context, credits, selectTxnSearch(context, false), false);

    walkVendorTransactions(context, credits, row,
                           VendorTxnWalk{.headerCells = creditCells,
                                         .header = header,
                                         .currencyName = [](const qb::Record& credit, const std::string&) {
                                           return ownCurrency(credit);
                                         }});
    // Skipped when anything throws; the rows already added stay.
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
