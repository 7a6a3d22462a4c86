#include "retrieve/sales/GetStatementCharge.h"

#include "platform/FileHelpers.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// Every search but "Since Last Export" is the date pickers' period; a charge
// has no lines and no paid status to ask for.
TxnSearch chargeSearch(const RetrievalContext& context) {
  TxnSearch search;
  if (context.search.option == 2) {
    search = selectTxnSearch(context, false);
  } else {
    RetrievalContext byDate = context;
    byDate.search.option = 1;
    search = selectTxnSearch(byDate, false);
  }
  search.includeLines = false;
  return search;
}

}  // namespace

void GetStatementCharge(RetrievalContext& context) {
  RowBuilder row(columnsFor("Statement Charge", LayoutMode::Suppressed, context.layout));
  const int txnId = row.requireSlot("TxnID"), customer = row.requireSlot("Customer"),
            refNumber = row.requireSlot("RefNumber"), item = row.requireSlot("Item"),
            description = row.requireSlot("Description"), quantity = row.requireSlot("Quantity"),
            rate = row.requireSlot("Rate"), amount = row.requireSlot("Amount"),
            billedDate = row.requireSlot("Billed Date"), dueDate = row.requireSlot("DueDate"),
            className = row.requireSlot("Class"), arAccount = row.requireSlot("AR Account");

  qb::QueryCollection& charges = context.library.ChargeQuery();
  runTxnSearch(context, charges, chargeSearch(context), false);

  Grid& fg = context.window.fg;
  const Locale& locale = context.locale;
  Dialogs& dialogs = context.window.dialogs;
  forEachRecord(context, charges, [&](const qb::Record& charge) {
    row.beginRecord();
    row.set(txnId, textCell(charge.text("TxnID")));
    row.set(customer, textCell(charge.text("CustomerRef.FullName")));
    row.set(refNumber, textCell(charge.text("RefNumber")));
    row.set(item, textCell(charge.text("ItemRef.FullName")));
    row.set(description, textCell(charge.text("Desc")));
    row.set(quantity, numberCell(charge.quantity("Quantity"), locale));
    row.set(rate, numberCell(charge.price("Rate"), locale));
    row.set(amount, numberCell(charge.amount("Amount"), locale));
    row.set(billedDate, FormatNullDate(dateCell(charge.date("BilledDate"), locale), dialogs));
    row.set(dueDate, FormatNullDate(dateCell(charge.date("DueDate"), locale), dialogs));
    row.set(className, textCell(charge.text("ClassRef.FullName")));
    row.set(arAccount, accountCell(context, textCell(charge.text("ARAccountRef.FullName"))));
    row.addTo(fg);
  });

  fg.setCol(0);
  fg.Sort(sortset::GenericAscending);
  fg.Sort(sortset::StringAscending);
  fillEnd(context);
}

}  // namespace vxe
