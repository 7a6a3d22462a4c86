// Layouts of the banking and time types: checks, credit card charges and
// credits, deposits, the ABA deposit list, journal entries, transfers and
// time tracking.

#include "layout/LayoutTableParts.h"

namespace vxe::layout_parts {

namespace {

using C = LayoutTarget::Ctl;

LayoutTable check() {
  const Captions header = join({{"TxnId", "Bank Account", "Check Number", "TxnDate", "Payee"},
                                payeeAddress(""),
                                {"Amount", "To be printed", "Memo"}});
  LayoutTable t;
  t.exportType = "Check";
  t.twoModes = true;
  t.base = {suppressed(header),
            linesTaxCode(join({header,
                               expenseLine("TxnExpLine"),
                               {"TxnExpLine Sales Tax Code"},
                               itemLine(),
                               {"TxnItemLine Sales Tax Code"}})),
            linesNoTaxCode(join({header, expenseLine("TxnExpLine"), itemLine()}))};
  // The inventory columns follow either line layout.
  t.optional = inventoryColumns(&LayoutContext::serialLotNumbers);
  t.optional.push_back(currencyPair());
  t.panel = transactionPanel();
  t.inTooLarge = true;
  return t;
}

// Charges and credits share one layout.
LayoutTable creditCard(const std::string& exportType) {
  const Captions header =
      join({{"TxnId", "Credit Card", "Ref Number", "TxnDate", "Payee"}, payeeAddress(""), {"Amount", "Memo"}});
  LayoutTable t;
  t.exportType = exportType;
  t.twoModes = true;
  t.base = {
      suppressed(header),
      linesTaxCode(join(
          {header, expenseLine("ExpLine"), {"ExpLine Sales Tax Code"}, itemLine(), {"TxnItemLine Sales Tax Code"}})),
      linesNoTaxCode(join({header, expenseLine("ExpLine"), itemLine()}))};
  // The credit card rows of the tax-code editions end with the item's sales
  // tax code and carry no inventory values, so these columns belong to the
  // line layout without sales-tax codes only.
  t.optional = inventoryColumns(&LayoutContext::serialLotNumbers, {withoutTaxCodes()});
  t.optional.push_back(currencyPair());
  t.panel = transactionPanel();
  t.firstLine = 1254;
  t.lastLine = 1336;
  return t;
}

LayoutTable deposit() {
  LayoutTable t;
  t.exportType = "Deposit";
  t.base = {always({"TxnID", "Deposit To", "Date", "Memo", "Received From", "From Account", "Memo Line", "Chk No.",
                    "Pmt Meth.", "Amount", "Class"})};
  t.optional = {currencyPair()};
  // No reference numbers to search by: "Date" stands in for "Ref No", and
  // "Since Last Export" stays chosen, as for the other transaction exports.
  t.panel = {selectDateUnlessSinceLastExport(), disable(C::optFilter0), enable(C::optFilter1), disable(C::chkSuppress)};
  t.firstLine = 1233;
  t.lastLine = 1253;
  return t;
}

LayoutTable depositABA() {
  // The grid is the bank file: no optional column.
  LayoutTable t;
  t.exportType = "Deposit ABA";
  t.base = {always({"ABA Routing Number", "Bank Account Number", "Amount", "Receiver Name"})};
  // It has no reference numbers to search by: "Date" stands in for "Ref No"
  // and is enabled as well. "Since Last Export" stays chosen, as for the
  // other transaction exports, so a bank list can carry only what changed.
  t.panel = {selectDateUnlessSinceLastExport(), disable(C::optFilter0), enable(C::optFilter1), disable(C::chkSuppress)};
  t.firstLine = 1833;
  t.lastLine = 1840;
  return t;
}

LayoutTable journalEntry() {
  LayoutTable t;
  t.exportType = "Journal Entry";
  t.base = {always({"TxnId", "TxnDate", "RefNumber", "Line Account", "Line Debit", "Line Credit", "Line Memo",
                    "Line Entity", "Line Class", "Billable", "Is Adjustment"})};
  t.optional = {pair("Currency", "Exchange Rate", {versionAtLeast(8.0f), flag(&LayoutContext::multiCurrency)}),
                pair("Home Currency Adjustment", "Amounts In Home Currency", {countryNotUS(), versionAtLeast(7.0f)})};
  t.panel = {disable(C::chkSuppress), enable(C::optFilter0), enable(C::optFilter1)};
  t.firstLine = 1457;
  t.lastLine = 1481;
  return t;
}

LayoutTable transfer() {
  LayoutTable t;
  t.exportType = "Transfer";
  t.base = {always({"TxnID", "TxnDate", "Transfer from Acct", "Transfer to Acct", "Class", "Amount", "Memo"})};
  t.panel = {disable(C::optFilter0), enable(C::optFilter1), disable(C::chkSuppress)};
  t.firstLine = 1125;
  t.lastLine = 1135;
  return t;
}

LayoutTable timeTracking() {
  LayoutTable t;
  t.exportType = "Time Tracking";
  t.base = {always({"TxnID", "TxnDate", "Entity", "Customer", "Item Service", "Payroll Item Wage", "Duration", "Hours",
                    "Minutes", "Rate", "Class", "Notes", "IsBillable", "IsBilled"})};
  // It queries by date unless "Since Last Export" is chosen, which stays:
  // "Date" is enabled as well as selected in place of "Ref No".
  t.panel = {selectDateUnlessSinceLastExport(), disable(C::optFilter0), enable(C::optFilter1), disable(C::chkSuppress)};
  t.firstLine = 1169;
  t.lastLine = 1186;
  return t;
}

}  // namespace

std::vector<LayoutTable> bankingLayouts() {
  return {check(),
          creditCard("Credit Card Charge"),
          creditCard("Credit Card Credit"),
          deposit(),
          depositABA(),
          journalEntry(),
          transfer(),
          timeTracking()};
}

}  // namespace vxe::layout_parts
