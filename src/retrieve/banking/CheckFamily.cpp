/*
 * Runs one member of the check family. It builds the row layout from the member's export type,
 * runs its query with the search panel's choices, and turns each transaction into grid rows. The
 * header, account, reference number, payee address and currency cells are set once per
 * transaction. In header mode that row is added as it stands; otherwise addSideBySideRows pairs
 * expense and item lines onto rows. An exception skips fillEnd and goes to reportRoutineError.
 */
#include "retrieve/banking/CheckFamily.h"

#include <array>

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "retrieve/purchases/PurchaseItemCells.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/PayeeAddressCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/SideBySideLines.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The account and reference captions are the member's own.
constexpr CellSpec kHeaderCells[] = {
    {"TxnId", "TxnID"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Payee", "PayeeEntityRef.FullName"},
    {"Amount", "Amount", CellKind::Amount},
    // Checks only.
    {"To be printed", "IsToBePrinted", CellKind::Boolean, Column::Optional},
    {"Memo", "Memo"},
};

// The expense cells under the member's prefix ("TxnExpLine Account", ...).
struct ExpenseCaptions {
  // Makes the member's seven expense captions in the order of kParts, e.g. "ExpLine" gives
  // "ExpLine Account", "ExpLine Amount" and so on.
  explicit ExpenseCaptions(const std::string& prefix) {
    static constexpr const char* kParts[] = {" Account",         " Amount", " Memo",          " Customer",
                                             " Billable Status", " Class",  " Sales Tax Code"};
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = prefix + kParts[i];
  }
  std::array<std::string, 7> captions;
};

// Index i of the captions must match kParts[i], since each caption is paired with a field by
// position.
std::array<CellSpec, 7> expenseCells(const ExpenseCaptions& names) {
  const auto& c = names.captions;
  return {{
      {c[0], "AccountRef.FullName", CellKind::Account},
      {c[1], "Amount", CellKind::Amount},
      {c[2], "Memo"},
      {c[3], "CustomerRef.FullName"},
      {c[4], "BillableStatus", CellKind::BillableStatus},
      {c[5], "ClassRef.FullName"},
      {c[6], "SalesTaxCodeRef.FullName", CellKind::Text, Column::Optional},
  }};
}

// Ref No and Date ask for every transaction; only "Since Last Export"
// passes the paid status the user chose.
TxnSearch familySearch(const RetrievalContext& context) { return selectTxnSearch(context, context.search.option == 2); }

}  // namespace

void retrieveCheckFamily(RetrievalContext& context, const CheckFamilyRoutine& routine) {
  Procedure proc(routineErrorTitle(routine.name));
  try {
    // In header mode, "Suppress Transaction Lines" chooses the suppressed layout, and no line
    // cells are made.
    const bool lines = !headerMode(context);
    RowBuilder row(columnsFor(routine.exportType, lines ? LayoutMode::Line : LayoutMode::Suppressed, context.layout));
    const RecordCells header(row, kHeaderCells);
    // These captions differ by member, so they are looked up by name rather than listed in
    // kHeaderCells.
    const int account = row.requireSlot(routine.accountCaption), refNumber = row.requireSlot(routine.refCaption);
    const PayeeAddressCells address(row, "");
    const CurrencyCells currency(row);
    // The currency comes from the name tables when the member requires it or when the edition
    // keeps currencies there.
    const bool tableCurrency =
        routine.currency == CheckFamilyRoutine::Currency::NameTables || editionsOf(context).tableCurrency;

    // The line cells exist only in the line layout.
    const ExpenseCaptions expenseNames(routine.expensePrefix);
    const std::array<CellSpec, 7> expenseSpecs = expenseCells(expenseNames);
    // Both optionals are empty in header mode. The lambdas below dereference them, so they may
    // only run from addSideBySideRows, which is reached only when lines is true.
    const std::optional<RecordCells> expense =
        lines ? std::optional<RecordCells>(std::in_place, row, expenseSpecs) : std::nullopt;
    const std::optional<PurchaseItemCells> item =
        lines ? std::optional<PurchaseItemCells>(std::in_place, row) : std::nullopt;

    const SideBySideLines lineCells{
        .expenseCells = [&](RowBuilder& r, const qb::Record& line) { expense->set(r, line, context); },
        .itemCells = [&](RowBuilder& r, const qb::Record& line) { item->set(r, line, context); },
        // The currency is a header cell here, written once per transaction.
        .rowEnd = {},
    };

    // The member pointer picks which collection of the library this member queries.
    qb::QueryCollection& query = (context.library.*routine.collection)();
    runTxnSearch(context, query, familySearch(context), false);

    Grid& fg = context.window.fg;
    forEachRecord(context, query, [&](const qb::Record& txn) {
      row.beginRecord();
      header.set(row, txn, context);
      // The account text goes through accountCell before it is placed in the row.
      row.set(account, accountCell(context, textCell(txn.text("AccountRef.FullName"))));
      row.set(refNumber, textCell(txn.text("RefNumber")));
      address.set(row, txn.address("Address"));
      if (context.layout.multiCurrency) {
        // With name-table currencies, the currency is looked up from the payee's full name;
        // otherwise it is read from the transaction.
        if (tableCurrency)
          currency.set(row, nameTableCurrency(textCell(txn.text("PayeeEntityRef.FullName")), context), txn,
                       context.locale);
        else
          currency.set(row, txn, context.locale);
      }
      // Header mode: one row per transaction, and the return moves on to the next record.
      if (!lines) {
        row.addTo(fg);
        return;
      }
      addSideBySideRows(fg, row, txn.expenseLines(), txn.itemLines(), lineCells);
    });

    // Reached only when every record was walked without an exception.
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
