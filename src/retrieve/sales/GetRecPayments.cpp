/*
 * Queries received payments and writes their rows through one RowBuilder. PaymentCells writes the
 * payment's cells after beginRecord. In line mode, AppliedToCells adds one row for each applied
 * transaction of a listed kind. Both writers bind their slots before the loop. After the loop the
 * grid is sorted on its first column and fillEnd runs, while proc.at marks the step an error
 * report names.
 */
#include "retrieve/sales/GetRecPayments.h"

#include <optional>
#include <string_view>

#include "platform/values/TextCase.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The kinds of transaction a payment is applied to that give a row of their
// own; anything else the payment lists gives none.
bool givesAppliedRow(const std::string& txnType) {
  // Only these three type names qualify. In line mode, a payment whose applied transactions are
  // all of other kinds gives no row.
  return txnType == "Invoice" || txnType == "Charge" || txnType == "JournalEntry";
}

// The cells a payment writes once and every row of it carries, besides
// the customer's lookups and its currency.
constexpr CellSpec kPaymentCells[] = {
    {"TxnID", "TxnID"},
    {"Customer", "CustomerRef.FullName"},
    {"Date", "TxnDate", CellKind::Date},
    {"AR Account", "ARAccountRef.FullName", CellKind::Account},
    {"RefNumber", "RefNumber"},
    {"Payment Method", "PaymentMethodRef.FullName"},
    {"Payment Amount", "TotalAmount", CellKind::Amount},
    {"Deposit To Account", "DepositToAccountRef.FullName", CellKind::Account},
    {"Memo", "Memo"},
};

class PaymentCells {
 public:
  // Optional columns give kNoColumn through slot. Whether currency columns exist is decided once
  // here, not per payment.
  explicit PaymentCells(const RowBuilder& row)
      : cells_(row, kPaymentCells),
        email_(row.slot("Customer Email")),
        accountNumber_(row.slot("Customer Account Number")),
        currency_(row),
        currencyColumns_(row.slot("Currency") != RowBuilder::kNoColumn) {}

  void set(RowBuilder& row, const qb::Record& payment, RetrievalContext& context, bool tableCurrency) const {
    Dialogs& dialogs = context.window.dialogs;
    // The customer's full name is read once and keys the e-mail, account number and currency
    // lookups below.
    const std::string customer = textCell(payment.text("CustomerRef.FullName"));
    cells_.set(row, payment, context);
    // The e-mail and the account number come as a pair under the e-mail switch.
    if (email_ != RowBuilder::kNoColumn) {
      row.set(email_, GetCustomerEmail(customer, context.lookups, dialogs));
      row.set(accountNumber_, GetCustomerAccountNumber(customer, context.lookups, dialogs));
    }
    // tableCurrency is passed on to documentCurrency, which picks the currency from the payment
    // and customer.
    if (currencyColumns_)
      currency_.set(row, documentCurrency(context, payment, customer, tableCurrency), payment, context.locale);
  }

 private:
  RecordCells cells_;
  int email_, accountNumber_;
  CurrencyCells currency_;
  bool currencyColumns_;
};

// The cells of one transaction the payment is applied to, besides its
// discount account.
constexpr CellSpec kAppliedToCells[] = {
    {"Applied to Invoice Ref", "RefNumber"},
    {"Applied to Invoice Amount", "Amount", CellKind::Amount},
    {"Applied to Invoice Disc Amount", "DiscountAmount", CellKind::Amount},
};

class AppliedToCells {
 public:
  // requireSlot demands the discount account column. GetRecPayments builds this writer only in
  // line mode.
  explicit AppliedToCells(const RowBuilder& row)
      : cells_(row, kAppliedToCells), discountAccount_(row.requireSlot("Applied to Invoice Disc Account")) {}

  void set(RowBuilder& row, const qb::Record& applied, RetrievalContext& context) const {
    cells_.set(row, applied, context);
    // The discount account is written through discountAccountCell with the context, apart from the
    // table-driven cells.
    row.set(discountAccount_, discountAccountCell(context, textCell(applied.text("DiscountAccountRef.FullName"))));
  }

 private:
  RecordCells cells_;
  int discountAccount_;
};

}  // namespace

void GetRecPayments(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetRecPayments"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    // qbxmlVersion may be unset, in which case an empty version text is passed on.
    const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
    const bool tableCurrency = isTableCurrencyEdition(version);
    RowBuilder row(columnsFor("Receive Payment", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const PaymentCells paymentCells(row);
    std::optional<AppliedToCells> appliedCells;
    // Only line mode builds the applied-to writer, so the suppressed layout is never asked for its
    // required column.
    if (!header) appliedCells.emplace(row);

    proc.at(2);
    qb::QueryCollection& payments = context.library.ReceivePaymentQuery();
    runTxnSearch(context, payments, selectTxnSearch(context, false), false);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, payments, [&](const qb::Record& payment) {
      proc.at(4);
      row.beginRecord();
      paymentCells.set(row, payment, context, tableCurrency);
      if (header) {
        proc.at(5);
        row.addTo(fg);
        return;
      }
      proc.at(6);
      // Applied transactions are the payment's AppliedToTxnRet entries, numbered from 1.
      const qb::LineList applied = payment.lines({"AppliedToTxnRet"});
      const int count = applied.Count();
      if (count == 0) {
        // A payment applied to nothing (an unapplied credit) still shows.
        proc.at(7);
        // No beginLine runs before this row, so it carries the payment's cells alone.
        row.addTo(fg);
        return;
      }
      for (int j = 1; j <= count; ++j) {
        proc.at(8);
        const qb::Record txn = applied.Item(j);
        // A skipped entry calls no beginLine and writes nothing, so the next qualifying row starts
        // clean.
        if (!givesAppliedRow(textCell(txn.text("TxnType")))) continue;
        row.beginLine();
        appliedCells->set(row, txn, context);
        row.addTo(fg);
      }
    });

    proc.at(9);
    // The sort runs once, after every payment is added, so all rows with the same first-column
    // value end up next to each other.
    sortOnFirstColumn(fg);
    proc.at(10);
    fillEnd(context);
  } catch (...) {
    // An error skips the sort and fillEnd, and the rows already added stay.
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
