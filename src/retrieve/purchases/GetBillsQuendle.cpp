/*
 * Retrieves bills by modification time into a fixed positional layout, then appends one row for
 * each bill deleted in the same time window. The search runs on a copy of the context with the
 * date-modified option forced. The row's columns come from billRowFields rather than the user's
 * layout, and the grid gets one extra "TimeModified" column. Each bill gets its cells, its
 * vendor's address, and either one row or side-by-side expense and item line rows. Last, a
 * deleted-transaction query adds rows filtered by type and by deletion time.
 */
#include "retrieve/purchases/GetBillsQuendle.h"

#include <array>
#include <string_view>

#include "platform/values/LocalTime.h"
#include "qb/DeletedTxnQuery.h"
#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/qbxml/QbValues.h"
#include "retrieve/purchases/PurchaseLineCells.h"
#include "retrieve/purchases/VendorAddresses.h"
#include "toolkit/CellText.h"
#include "toolkit/PayeeAddressCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/SideBySideLines.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The same text names the appended grid column, the last row field and the cell spec's slot, so
// all three must keep it.
constexpr std::string_view kTimeModified = "TimeModified";
// A bill's transaction type code.
constexpr int kBillTxnType = 23;

// A bill row's fields in the order its reader expects them, position by
// position; the line fields only in line mode.
constexpr std::array<std::string_view, 17> kHeaderFields{
    "TxnId",           "Terms",         "RefNumber",     "TxnDate",      "Vendor",        "Address Line 1",
    "Address Line2",   "Address Line3", "Address Line4", "Address City", "Address State", "Address Postal Code",
    "Address Country", "Amount",        "Open Amount",   "Memo",         "AP Account"};
constexpr std::array<std::string_view, 14> kLineFields{
    "TxnExpLine Account",          "TxnExpLine Amount", "TxnExpLine Memo",    "TxnExpLine Customer",
    "TxnExpLine Billable Status",  "TxnExpLine Class",  "TxnItemLine Item",   "TxnItemLine Description",
    "TxnItemLine Quantity",        "TxnItemLine Cost",  "TxnItemLine Amount", "TxnItemLine Customer",
    "TxnItemLine Billable Status", "TxnItemLine Class"};

constexpr CellSpec kQuendleBillCells[] = {
    {"TxnId", "TxnID"},
    {"Terms", "TermsRef.FullName"},
    {"RefNumber", "RefNumber"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Vendor", "VendorRef.FullName"},
    {"Amount", "AmountDue", CellKind::Amount},
    {"Open Amount", "OpenAmount", CellKind::Amount},
    {"Memo", "Memo"},
    {"AP Account", "APAccountRef.FullName", CellKind::Account},
    {kTimeModified, "TimeModified", CellKind::DateTime},
};

// Every column's caption and id are the field name. Header mode gives 17 + 1 = 18 fields; line
// mode gives 17 + 14 + 1 = 32, with TimeModified always last.
ColumnList billRowFields(bool header) {
  ColumnList fields;
  const auto add = [&](std::string_view name) {
    LayoutColumn column;
    column.caption = column.id = std::string(name);
    fields.columns.push_back(std::move(column));
  };
  for (std::string_view name : kHeaderFields) add(name);
  if (!header)
    for (std::string_view name : kLineFields) add(name);
  add(kTimeModified);
  return fields;
}

}  // namespace

void GetBillsQuendle(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetBillsQuendle"));
  try {
    const bool header = headerMode(context);
    // The Date search reads the days of the date pickers by date modified,
    // whatever "Use Date Modified" shows; Since Last Export reads from the
    // stored time, as every incremental export does.
    RetrievalContext byModified = context;
    // Changed on a copy, so the caller's context keeps its own choice; only the search selection
    // sees the forced value.
    byModified.search.useDateModified = 1;
    const TxnSearch search = selectTxnSearch(byModified, false);
    qb::QueryCollection& bills = context.library.BillQuery();
    runTxnSearch(context, bills, search, false);
    // The window of the deleted bills: the modified range searched, or under
    // Ref No the days of the date pickers.
    const bool byDate = search.kind == TxnSearch::Kind::DateRange;
    // A date-range search reuses its own bounds. Any other kind falls back to the start of the
    // From day and the end of the To day.
    const std::int64_t fromInstant = byDate ? qb::instantOf(search.from) : startOfLocalDay(context.search.dateFrom);
    const std::int64_t toInstant = byDate ? qb::instantOf(search.to) : endOfLocalDay(context.search.dateTo);

    Grid& fg = context.window.fg;
    fg.setRedraw(false);
    // Adds one column after those the grid already has, and captions it in row 0.
    fg.setCols(fg.Cols() + 1);
    fg.setTextMatrix(0, fg.Cols() - 1, kTimeModified);

    RowBuilder row(billRowFields(header));
    const RecordCells billCells(row, kQuendleBillCells);
    const PayeeAddressCells address(row, "");
    VendorAddresses vendors(context.library);
    std::optional<PurchaseLineCells> lines;
    // Line slots exist only in line mode (billRowFields adds the line fields only then), so the
    // line cells are built only then.
    if (!header) lines.emplace(row);

    forEachRecord(context, bills, [&](const qb::Record& bill) {
      row.beginRecord();
      billCells.set(row, bill, context);
      address.set(row, vendors.of(textCell(bill.text("VendorRef.FullName"))));
      if (header)
        row.addTo(fg);
      else
        addSideBySideRows(fg, row, bill.expenseLines(), bill.itemLines(), lines->sideBySide(context, {}));
    });

    // The bills deleted in that window.
    const int columns = fg.Cols();
    qb::DeletedTxnQuery deleted(context.library);
    deleted.Run(0);
    // Sized to the grid's final column count and filled with "DELETED". Only cells 0, 2 and the
    // last are overwritten per row, so the others stay "DELETED". With 18 columns, cell 0 takes
    // the TxnID, cell 2 the RefNumber (the third field) and cell 17 the deletion time.
    std::vector<std::string> cells(static_cast<std::size_t>(columns), "DELETED");
    // The collection is 1-based.
    for (int i = 1; i <= deleted.Count(); ++i) {
      const qb::DeletedTxnRecord& txn = deleted.Item(i);
      // Both ends of the window are inclusive. Deletions of other transaction types are skipped.
      if (txn.TxnType != kBillTxnType || txn.deletedAt < fromInstant || txn.deletedAt > toInstant) continue;
      cells.front() = txn.TxnID;
      cells[2] = txn.RefNumber;
      // The last column is the TimeModified column added above.
      cells.back() = dateTimeCell(txn.TimeDeleted, context.locale);
      fg.AddItem(std::span<const std::string>(cells));
    }
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
