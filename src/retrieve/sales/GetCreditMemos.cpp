#include "retrieve/sales/GetCreditMemos.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentHeader.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The cells a credit memo writes once and every row of it carries.
class CreditMemoCells {
 public:
  CreditMemoCells(const RowBuilder& row, const LayoutContext& layout)
      : header_(row),
        accountNumber_(row.requireSlot("Customer Account Number")),
        memo_(row.requireSlot("Memo")),
        salesTaxPercentage_(row.requireSlot("SalesTaxPercentage")),
        salesTaxTotal_(row.requireSlot("SalesTaxTotal")),
        other_(row.requireSlot("Other")),
        subtotal_(row.requireSlot("SubTotal")),
        customerFields_(row, layout, "Customer"),
        currency_(row),
        currencyColumns_(row.slot("Currency") != RowBuilder::kNoColumn),
        email_(row.slot("Customer Email")),
        toBePrinted_(row.slot("To Be Printed")),
        toBeEmailed_(row.slot("To Be E-Mailed")),
        template_(row.slot("Template Name")) {}

  void set(RowBuilder& row, const qb::Record& memo, RetrievalContext& context, bool tableCurrency) const {
    const Locale& locale = context.locale;
    Dialogs& dialogs = context.window.dialogs;
    const std::string customer = textCell(memo.text("CustomerRef.FullName"));
    header_.set(row, memo, customer, context);
    row.set(accountNumber_, GetCustomerAccountNumber(customer, context.lookups, dialogs));
    row.set(memo_, textCell(memo.text("Memo")));
    // Credit memos carry their plain sales tax figures on every edition.
    row.set(salesTaxPercentage_, numberCell(memo.percent("SalesTaxPercentage"), locale));
    row.set(salesTaxTotal_, numberCell(memo.amount("SalesTaxTotal"), locale));
    row.set(other_, textCell(memo.text("Other")));
    row.set(subtotal_, numberCell(memo.amount("Subtotal"), locale));
    customerFields_.set(row, memo);
    if (currencyColumns_) {
      // A table-currency edition shows the customer's currency from the
      // customer table.
      const std::string name = tableCurrency ? GetCustomerCurrency(customer, context.lookups, dialogs)
                                             : textCell(memo.text("CurrencyRef.FullName"));
      currency_.set(row, name, memo, locale);
    }
    if (email_ != RowBuilder::kNoColumn) row.set(email_, GetCustomerEmail(customer, context.lookups, dialogs));
    if (toBePrinted_ != RowBuilder::kNoColumn) row.set(toBePrinted_, booleanCell(memo.boolean("IsToBePrinted"), locale));
    if (toBeEmailed_ != RowBuilder::kNoColumn) row.set(toBeEmailed_, booleanCell(memo.boolean("IsToBeEmailed"), locale));
    row.set(template_, textCell(memo.text("TemplateRef.FullName")));
  }

 private:
  SalesDocumentHeader header_;
  int accountNumber_, memo_, salesTaxPercentage_, salesTaxTotal_, other_, subtotal_;
  CustomFieldCells customerFields_;
  CurrencyCells currency_;
  bool currencyColumns_;
  int email_, toBePrinted_, toBeEmailed_, template_;
};

}  // namespace

void GetCreditMemos(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetCreditMemos"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
    const bool taxEdition = isTaxEdition(version);
    const bool tableCurrency = isTableCurrencyEdition(version);
    RowBuilder row(columnsFor("Credit Memo", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const CreditMemoCells memoCells(row, context.layout);
    const SalesLineCells lineCells(row, context.layout);

    proc.at(2);
    qb::QueryCollection& memos = context.library.CreditMemoQuery();
    runTxnSearch(context, memos, selectTxnSearch(context, false), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, memos, [&](const qb::Record& memo) {
      proc.at(4);
      row.beginRecord();
      memoCells.set(row, memo, context, tableCurrency);
      if (header) {
        proc.at(5);
        row.addTo(fg);
        return;
      }
      proc.at(6);
      // Group lines are written like any other line, with the group's own
      // name and total.
      const qb::LineList lines = memo.itemLines();
      const int count = lines.Count();
      for (int j = 1; j <= count; ++j) {
        proc.at(7);
        row.beginLine();
        lineCells.set(row, lines.Item(j), context, taxEdition);
        row.addTo(fg);
      }
    });

    proc.at(8);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
