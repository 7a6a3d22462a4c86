/*
 * Fills the "Bill Payment" grid from both kinds of bill payment, checks and credit-card payments.
 * Both are queried with the same transaction search and merged into one date order. In header mode
 * each payment gives a single row with its currency cells; otherwise each bill the payment was
 * applied to gives a row with that bill's figures, its discount account and, when
 * gBillPayUseBillMemo is set, the bill's own memo. The edition decides whether the currency comes
 * from the vendor's table or from the payment, and bill memos are fetched lazily through a cache
 * that lasts one call.
 */
#include "retrieve/purchases/GetBillPayments.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/values/TextCase.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The payment cells written on every row, in both modes.
constexpr CellSpec kPaymentCells[] = {
    {"TxnID", "TxnID"},
    {"AP Account", "APAccountRef.FullName", CellKind::Account},
    {"Bank Account", "BankAccountRef.FullName", CellKind::Account},
    {"Credit Card Account", "CreditCardAccountRef.FullName", CellKind::Account},
    {"RefNumber", "RefNumber"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Payee", "PayeeEntityRef.FullName"},
    {"Payment Amount", "Amount", CellKind::Amount},
};

// The cells of one bill the payment pays; besides these the discount
// account, and the memo.
constexpr CellSpec kAppliedBillCells[] = {
    {"Bill TxnDate", "TxnDate", CellKind::Date},
    {"Applied to Bill Ref Number", "RefNumber"},
    {"Amount", "Amount", CellKind::Amount},
    {"Balance Remaining", "BalanceRemaining", CellKind::Amount},
    {"Discount Amount", "DiscountAmount", CellKind::Amount},
};

// The payments of both kinds, in date order; a check comes before a
// credit-card payment of the same day.
std::vector<qb::Record> paymentsInDateOrder(qb::QueryCollection& checks, qb::QueryCollection& cards) {
  // Each payment's date read once, not at every comparison of the sort.
  std::vector<std::pair<Date, qb::Record>> dated;
  // Room for both queries' payments, so the vector never grows while it is filled.
  dated.reserve(static_cast<std::size_t>(checks.Count() + cards.Count()));
  for (qb::QueryCollection* query : {&checks, &cards}) {
    for (int i = 1; i <= query->Count(); ++i) {
      qb::Record payment = query->Item(i);
      // A payment without a date sorts as a default Date{}.
      const Date date = payment.date("TxnDate").value_or(Date{});
      dated.emplace_back(date, std::move(payment));
    }
  }
  // stable_sort keeps each query's own order among equal dates; because checks were appended
  // before cards, that yields the same-day rule.
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<qb::Record> payments;
  payments.reserve(dated.size());
  // Records are moved out, as the dated pairs are not used again.
  for (auto& [date, payment] : dated) payments.push_back(std::move(payment));
  return payments;
}

const char* paymentMethod(const qb::Record& payment) {
  // The method is chosen from the record's element name, not from the query it came from.
  if (payment.element() == "BillPaymentCheckRet") return "Check";
  if (payment.element() == "BillPaymentCreditCardRet") return "Credit Card";
  // Any other element gives an empty method cell.
  return "";
}

// The memos of the bills the payments pay, each bill asked for once; Null
// for a transaction that is no bill of the company.
class BillMemos {
 public:
  explicit BillMemos(qb::QueryCollection& bills) : bills_(bills) {}
  // The returned reference points into memos_, and an unordered_map keeps references to its
  // elements valid through later inserts, so it holds as long as this BillMemos lives.
  const std::optional<std::string>& of(const std::string& txnId) {
    if (auto it = memos_.find(txnId); it != memos_.end()) return it->second;
    std::optional<std::string> memo;
    // A miss is cached as well, so a transaction that is not a bill is looked up only once.
    if (const std::optional<qb::Record> bill = bills_.FindByTxnID(txnId, false)) memo = textCell(bill->text("Memo"));
    return memos_.emplace(txnId, std::move(memo)).first->second;
  }

 private:
  qb::QueryCollection& bills_;
  std::unordered_map<std::string, std::optional<std::string>> memos_;
};

}  // namespace

void GetBillPayments(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetBillPayments"));
  try {
    const bool header = headerMode(context);
    const bool vendorTableCurrency = editionsOf(context).tableCurrency;
    RowBuilder row(columnsFor("Bill Payment", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const RecordCells paymentCells(row, kPaymentCells);
    const int method = row.requireSlot("Payment Method");
    const int memo = row.requireSlot("Memo");
    const CurrencyCells currency(row);
    // Without currency columns the currency name is never computed, which avoids a vendor lookup
    // for every payment.
    const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
    std::optional<RecordCells> appliedCells;
    int discountAccount = RowBuilder::kNoColumn;
    // The applied-bill cells and the discount account are bound only in line mode; in header mode
    // they stay unbound and are never read.
    if (!header) {
      appliedCells.emplace(row, kAppliedBillCells);
      discountAccount = row.requireSlot("Discount Account");
    }
    // A single cache serves every payment, so a bill paid by several payments has its memo fetched
    // only once.
    BillMemos billMemos(context.library.BillQuery());

    const TxnSearch search = selectTxnSearch(context, false);
    qb::QueryCollection& checks = context.library.BillPaymentCheckQuery();
    qb::QueryCollection& cards = context.library.BillPaymentCreditCardQuery();
    runTxnSearch(context, checks, search, false);
    // Each runTxnSearch overwrites context.queryTime, so the first query's value is copied before
    // the second runs and restored after it.
    const std::optional<qb::QbDateTime> queried = context.queryTime;
    runTxnSearch(context, cards, search, false);
    // The data reaches up to the first of the two queries.
    context.queryTime = queried;

    const std::vector<qb::Record> payments = paymentsInDateOrder(checks, cards);
    Grid& fg = context.window.fg;
    fg.setRedraw(false);
    const int count = static_cast<int>(payments.size());
    LoadingProgress progress(context.window, count);
    for (int i = 1; i <= count; ++i) {
      progress.at(i);
      // The loop counts from 1 for the progress text, so the vector index is i - 1.
      const qb::Record& payment = payments[static_cast<std::size_t>(i - 1)];
      row.beginRecord();
      paymentCells.set(row, payment, context);
      row.set(method, paymentMethod(payment));
      // Kept so that line rows can fall back to it when a bill has no memo.
      const std::string paymentMemo = textCell(payment.text("Memo"));
      row.set(memo, paymentMemo);
      // With no currency columns the name is empty. When the edition keeps currency in the vendor
      // table, the payee's currency is looked up there; otherwise the payment's own CurrencyRef is
      // used.
      const std::string currencyName = !currencyColumns ? std::string()
                                       : vendorTableCurrency
                                           ? GetVendorCurrency(textCell(payment.text("PayeeEntityRef.FullName")),
                                                               context.lookups, context.window.dialogs)
                                           : textCell(payment.text("CurrencyRef.FullName"));
      // In header mode the applied bills are never read, so a payment gives exactly one row.
      if (header) {
        currency.set(row, currencyName, payment, context.locale);
        row.addTo(fg);
        continue;
      }
      // In line mode, a payment applied to no bill gives no row.
      const qb::LineList applied = payment.lines({"AppliedToTxnRet"});
      for (int j = 1; j <= applied.Count(); ++j) {
        const qb::Record bill = applied.Item(j);
        row.beginLine();
        appliedCells->set(row, bill, context);
        row.set(discountAccount, discountAccountCell(context, textCell(bill.text("DiscountAccountRef.FullName"))));
        if (context.gBillPayUseBillMemo) {
          // When the memo is Null the payment's memo is written instead; with the flag off, the
          // memo cell is not set per line.
          const std::optional<std::string>& billMemo = billMemos.of(textCell(bill.text("TxnID")));
          row.set(memo, billMemo ? *billMemo : paymentMemo);
        }
        // The currency cells are set on every line, each from the same payment.
        currency.set(row, currencyName, payment, context.locale);
        row.addTo(fg);
      }
    }
    // Reached only when every payment is written; an error skips it.
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
