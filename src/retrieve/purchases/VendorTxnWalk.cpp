/*
 * Walks bills, item receipts or vendor credits into grid rows. The cell writers and the vendor
 * address cache are built once, before the record loop. Each record writes its header cells and
 * its vendor's address. In header mode it then adds one row with its currency cells. Otherwise its
 * expense and item lines go to the side-by-side writer, which receives the currency callback.
 */
#include "retrieve/purchases/VendorTxnWalk.h"

#include <optional>

#include "retrieve/purchases/VendorAddresses.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/PayeeAddressCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/SideBySideLines.h"

namespace vxe {

std::string ownCurrency(const qb::Record& txn) { return textCell(txn.text("CurrencyRef.FullName")); }

void walkVendorTransactions(RetrievalContext& context, qb::QueryCollection& transactions, RowBuilder& row,
                            const VendorTxnWalk& walk) {
  const PayeeAddressCells address(row, "");
  const CurrencyCells currency(row);
  // When the layout has no Currency column, the walk's currencyName callback is never called and
  // an empty name is used instead.
  const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
  std::optional<PurchaseLineCells> lines;
  // Line cells exist only outside header mode, and lines is dereferenced only in that branch.
  if (!walk.header) lines.emplace(row);
  VendorAddresses vendors(context.library);
  Grid& fg = context.window.fg;

  forEachRecord(context, transactions, [&](const qb::Record& txn) {
    const std::string vendor = textCell(txn.text("VendorRef.FullName"));
    row.beginRecord();
    walk.headerCells.set(row, txn, context);
    address.set(row, vendors.of(vendor));
    const std::string currencyName = currencyColumns ? walk.currencyName(txn, vendor) : std::string();
    // Captures currencyName by reference, so every row this transaction adds gets its currency
    // cells.
    const auto currencyCells = [&](RowBuilder& r) { currency.set(r, currencyName, txn, context.locale); };
    if (walk.header) {
      currencyCells(row);
      row.addTo(fg);
      return;
    }
    addSideBySideRows(fg, row, txn.expenseLines(), txn.itemLines(), lines->sideBySide(context, currencyCells));
  });
}

}  // namespace vxe
