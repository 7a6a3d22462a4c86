/*
 * Retrieves purchase orders as one row per order or one row per item line, handing group lines to
 * PurchaseOrderItemGroup when group display is on. Each row gets the order's cells, the vendor
 * custom fields, the line cells in line mode, and the currency last. After all orders, spreadPairs
 * walks the whole grid from row 1, not just this run's rows, and moves key/value pairs found in
 * cells into the columns their keys caption. columnCaptioned is its lookup from key to column.
 */
#include "retrieve/purchases/GetPurchaseOrders.h"

#include <optional>
#include <string_view>

#include "platform/RuntimeError.h"
#include "platform/values/TextCase.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "retrieve/purchases/PurchaseOrderItemGroup.h"
#include "retrieve/purchases/PurchaseOrderLineCells.h"
#include "retrieve/sales/SalesLine.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// Besides these, every row carries the order's vendor custom fields and its
// currency.
constexpr CellSpec kPurchaseOrderCells[] = {
    {"TxnId", "TxnID"},
    {"Terms", "TermsRef.FullName"},
    {"RefNumber", "RefNumber"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Vendor", "VendorRef.FullName"},
    {"Vendor Address Line 1", "VendorAddress.Addr1"},
    {"Vendor Address Line2", "VendorAddress.Addr2"},
    {"Vendor Address Line3", "VendorAddress.Addr3"},
    {"Vendor Address Line4", "VendorAddress.Addr4"},
    {"Vendor Address City", "VendorAddress.City"},
    {"Vendor Address State", "VendorAddress.State"},
    {"Vendor Address Postal Code", "VendorAddress.PostalCode"},
    {"Vendor Address Country", "VendorAddress.Country"},
    {"Ship To Entity", "ShipToEntityRef.FullName"},
    {"Ship To Line1", "ShipAddress.Addr1"},
    {"Ship To Line2", "ShipAddress.Addr2"},
    {"Ship To Line3", "ShipAddress.Addr3"},
    {"Ship To Line4", "ShipAddress.Addr4"},
    {"Ship To City", "ShipAddress.City"},
    {"Ship To State", "ShipAddress.State"},
    {"Ship To Postal Code", "ShipAddress.PostalCode"},
    {"Ship To Country", "ShipAddress.Country"},
    {"Class", "ClassRef.FullName"},
    {"Due Date", "DueDate", CellKind::Date},
    {"Expected Date", "ExpectedDate", CellKind::Date},
    {"FOB", "FOB"},
    {"Is Fully Received", "IsFullyReceived", CellKind::Boolean},
    {"Is Manually Closed", "IsManuallyClosed", CellKind::Boolean},
    {"Is To Be Printed", "IsToBePrinted", CellKind::Boolean},
    {"Memo", "Memo"},
    {"Ship Method", "ShipMethodRef.FullName"},
    {"Total Amount", "TotalAmount", CellKind::Amount},
    {"Vendor Message", "VendorMsg"},
    {"Other1", "Other1"},
    {"Other2", "Other2"},
    {"Template Name", "TemplateRef.FullName", CellKind::Text, Column::Optional},
};

// The pass looks at the cells from this column on.
constexpr int kFirstPairColumn = 51;
// Both separators are stepped over by their size() rather than by one, so a multi-byte encoding of
// either stays correct.
constexpr std::string_view kPairSeparator = "\u0081";
constexpr std::string_view kKeySeparator = "\u20AC";

// Returns the first column whose row-0 caption, trimmed of blanks, equals key, or -1. It is a
// linear scan, run once per pair.
int columnCaptioned(const Grid& fg, std::string_view key) {
  for (int c = 0; c < fg.Cols(); ++c)
    if (trimBlanks(fg.TextMatrix(0, c)) == key) return c;
  return -1;
}

}  // namespace

// Row 0 holds the captions, so rows start at 1.
void spreadPairs(Grid& fg) {
  const int rows = fg.Rows();
  for (int r = 1; r < rows; ++r) {
    const int cols = fg.Cols();
    for (int c = kFirstPairColumn; c < cols; ++c) {
      // Most cells hold no pair: looked at without a copy.
      if (fg.cellView(r, c).find(kPairSeparator) == std::string_view::npos) continue;
      // Copied because the cell itself may be cleared below while its pairs are still being
      // parsed.
      const std::string text = fg.TextMatrix(r, c);
      std::size_t start = 0;
      // Each pass takes the text up to the next pair separator, or to the end. For "A€1" + U+0081
      // + "B€2" the passes give A = 1, then B = 2; then start moves past the text and the loop
      // stops.
      while (start <= text.size()) {
        const std::size_t end = std::min(text.find(kPairSeparator, start), text.size());
        const std::string_view element = std::string_view(text).substr(start, end - start);
        // An empty element, from a doubled or trailing separator, ends the parse of this cell;
        // anything after it is ignored.
        if (element.empty()) break;
        const std::size_t separator = element.find(kKeySeparator);
        if (separator == std::string_view::npos)
          throw RuntimeError(err::InvalidProcedureCall, "Invalid procedure call or argument: the pair \"" +
                                                            std::string(element) + "\" has no key separator");
        const std::string_view key = element.substr(0, separator);
        const std::string_view value = element.substr(separator + kKeySeparator.size());
        // Clears the source cell on its first pair. Later pairs find no key separator there unless
        // a value was written back into this same column, and that value is kept.
        if (fg.TextMatrix(r, c).find(kKeySeparator) != std::string::npos) fg.setTextMatrix(r, c, "");
        const int target = columnCaptioned(fg, key);
        // Thrown after the source cell was already cleared; cells changed before keep their new
        // texts.
        if (target < 0)
          throw RuntimeError(err::SubscriptOutOfRange,
                             "Subscript out of range: no column \"" + std::string(key) + "\" for a pair's value");
        fg.setTextMatrix(r, target, value);
        start = end + kPairSeparator.size();
      }
    }
  }
}

void GetPurchaseOrders(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetPurchaseOrders"));
  try {
    const bool header = headerMode(context);
    RowBuilder row(columnsFor("Purchase Order", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const RecordCells orderCells(row, kPurchaseOrderCells);
    // The vendor custom fields, filled from the order in both modes.
    const CustomFieldCells vendorFields(row, context.layout, "Vendor");
    const CurrencyCells currency(row);
    std::optional<PurchaseOrderLineCells> lineCells;
    if (!header) lineCells.emplace(row, context.layout);

    qb::QueryCollection& orders = context.library.PurchaseOrderQuery();
    // Set on every run, so that no earlier retrieval's choice carries over.
    orders.SetIncludeCustomFields(context.layout.customFieldsLoaded);
    // The search fills the order query before the loop reads it.
    runTxnSearch(context, orders, selectTxnSearch(context, false), true);

    Grid& fg = context.window.fg;
    forEachRecord(context, orders, [&](const qb::Record& order) {
      row.beginRecord();
      orderCells.set(row, order, context);
      vendorFields.set(row, order);
      if (header) {
        // In header mode the currency ends the single row of the order.
        currency.set(row, order, context.locale);
        row.addTo(fg);
        return;
      }
      const qb::LineList lines = order.itemLines();
      // The line list is 1-based.
      for (int j = 1; j <= lines.Count(); ++j) {
        const qb::Record line = lines.Item(j);
        // A group line is expanded only when group display is on; otherwise it gets one row like
        // any other line.
        if (context.gShowGroup && namesGroupItem(line)) {
          // The helper adds its own rows, so the ordinary line row is skipped.
          PurchaseOrderItemGroup(context, row, order, line, *lineCells, currency);
          continue;
        }
        // beginRecord runs once per order and beginLine once per line, so the order's cells set
        // above repeat on every line row.
        row.beginLine();
        lineCells->set(row, line, context);
        currency.set(row, order, context.locale);
        row.addTo(fg);
      }
    });
    // Runs after every order is in the grid. A throw from it skips fillEnd but keeps all rows.
    spreadPairs(fg);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
