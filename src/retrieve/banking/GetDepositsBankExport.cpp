/*
 * Fills the "Deposit ABA" grid with one row per deposit line: the payer's routing and account
 * numbers from its customer custom fields, the line amount and the payer's name. The four slots
 * are required before the query runs. PayerBankDetails caches each payer's lookup, so a payer with
 * many lines is fetched once. After all lines are added, the grid is sorted on its first column
 * and finished.
 */
#include "retrieve/banking/GetDepositsBankExport.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/CustomFields.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The bank details of each payer, read from the company once however many
// lines the payer has.
class PayerBankDetails {
 public:
  explicit PayerBankDetails(RetrievalContext& context) : context_(context) {}

  // On a miss, the two custom fields are fetched in kFields order and stored, so index 0 is the
  // routing number and index 1 the account number. The returned reference stays valid while the
  // map lives, because unordered_map keeps element references across rehashing.
  const std::vector<std::string>& of(const std::string& payer) {
    auto known = details_.find(payer);
    if (known == details_.end()) {
      static const std::vector<std::string> kFields{"ABA Routing Number", "Bank Account Number"};
      known =
          details_
              .emplace(payer, GetCustomFieldValuesCustomer(payer, kFields, context_.library, context_.window.dialogs))
              .first;
    }
    return known->second;
  }

 private:
  RetrievalContext& context_;
  // Keyed by the payer's full name; an empty name is cached like any other.
  std::unordered_map<std::string, std::vector<std::string>> details_;
};

}  // namespace

void GetDepositsBankExport(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetDepositsBankExport"));
  try {
    RowBuilder row(columnsFor("Deposit ABA", LayoutMode::Line, context.layout));
    const int routing = row.requireSlot("ABA Routing Number"), account = row.requireSlot("Bank Account Number"),
              amount = row.requireSlot("Amount"), receiver = row.requireSlot("Receiver Name");

    qb::QueryCollection& deposits = context.library.DepositQuery();
    runTxnSearch(context, deposits, selectDateSearch(context), false);

    PayerBankDetails bank(context);
    Grid& fg = context.window.fg;
    forEachRecord(context, deposits, [&](const qb::Record& deposit) {
      const qb::LineList lines = deposit.lines({"DepositLineRet"});
      for (int j = 1; j <= lines.Count(); ++j) {
        const qb::Record line = lines.Item(j);
        const std::string payer = textCell(line.text("EntityRef.FullName"));
        const std::vector<std::string>& details = bank.of(payer);
        // A record is begun per line, not per deposit: each line is a row of its own, with no
        // deposit-level cells.
        row.beginRecord();
        row.set(routing, details[0]);
        row.set(account, details[1]);
        row.set(amount, numberCell(line.amount("Amount"), context.locale));
        row.set(receiver, payer);
        row.addTo(fg);
      }
    });

    sortOnFirstColumn(fg);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
