/*
 * Maps an export type text to the name of its retrieval routine and to the ordered lookup-table
 * loads it needs. A fixed array pairs each text with a function that builds the Dispatch from the
 * run's conditions. dispatchFor calls only the matching row's function, so edition tests run only
 * for that row. Helpers cover the shared patterns of the sales, vendor-currency, credit-card and
 * active/inactive list types. loadStatusText gives the status line shown before each load.
 */
#include "run/DispatchTable.h"

#include <array>

namespace vxe {
namespace {

using Table = TableLoad::Table;

// One entry: the exact export type text and the function that builds its Dispatch.
struct Row {
  std::string_view exportType;
  Dispatch (*plan)(const DispatchConditions& c);
};

// A Dispatch that calls the named routine and loads no tables.
Dispatch routine(const char* name) { return Dispatch{{}, name}; }

// Every term is evaluated, as the edition tests ask the connection.
bool salesCondition(const DispatchConditions& c, bool withEmail) {
  // The edition test is asked before the ||, so it runs even when includeAcctNo alone decides the
  // result.
  const bool tableCurrency = c.tableCurrencyEdition();
  return c.includeAcctNo || (tableCurrency && c.multiCurrency) || (withEmail && c.showEmail);
}

// The sales types load the customer table for the account number, currency
// and e-mail cells; its currency column only where the currencies come from
// the table.
Dispatch sales(const DispatchConditions& c, const char* name, bool withEmail = true) {
  Dispatch d = routine(name);
  // When any term holds, the customer table loads, and the edition test is asked again for the
  // currency flag. For example, with the account number ticked under a non-table-currency edition,
  // the plan holds one load: Customers without currency.
  if (salesCondition(c, withEmail)) d.loads.push_back({Table::Customers, c.tableCurrencyEdition()});
  return d;
}

// Bill Payment and Item Receipt load the vendor table only under the table-currency editions,
// whatever the multi-currency switch says.
Dispatch tableCurrencyVendors(const DispatchConditions& c, const char* name) {
  Dispatch d = routine(name);
  if (c.tableCurrencyEdition()) d.loads.push_back({Table::Vendors});
  return d;
}

Dispatch creditCard(const DispatchConditions& c, const char* name) {
  Dispatch d = routine(name);
  // Both tables load, customers first with their currency column, replacing any earlier loads.
  if (c.tableCurrencyEdition()) d.loads = {{Table::Customers, true}, {Table::Vendors}};
  return d;
}

// List types: the includeInactive switch picks the second routine name instead of the first.
Dispatch activeOrAll(const DispatchConditions& c, const char* name, const char* withInactive) {
  return routine(c.includeInactive ? withInactive : name);
}

// 34 rows, each text listed once, so only one row can match. Invoice with Payments passes
// withEmail false, so showEmail alone does not make it load customers.
const std::array<Row, 34> kRows{{
    {"Invoice", [](const DispatchConditions& c) { return sales(c, "GetInvoices"); }},
    {"Invoice with Payments", [](const DispatchConditions& c) { return sales(c, "GetInvoicesWithPayments", false); }},
    {"Sales Receipt", [](const DispatchConditions& c) { return sales(c, "GetSalesReceipts"); }},
    {"Deposit",
     [](const DispatchConditions& c) {
       Dispatch d = routine("GetDeposits");
       // Deposits use the tax-code edition test, not the table-currency one.
       const bool taxCode = c.isTaxCodeEdition();
       // Under multi-currency, vendors load before customers with currency.
       if (taxCode && c.multiCurrency) d.loads = {{Table::Vendors}, {Table::Customers, true}};
       return d;
     }},
    {"Deposit ABA", [](const DispatchConditions&) { return routine("GetDepositsBankExport"); }},
    {"Check",
     [](const DispatchConditions& c) {
       // A non-tax-code edition keeps the plain routine and loads nothing.
       if (!c.isTaxCodeEdition()) return routine("GetChecks");
       Dispatch d = routine("GetChecks_NON_US");
       if (c.multiCurrency) d.loads = {{Table::Vendors}, {Table::Customers, true}};
       return d;
     }},
    {"Journal Entry", [](const DispatchConditions&) { return routine("GetJournalEntries"); }},
    {"Bill",
     [](const DispatchConditions& c) {
       if (!c.isTaxCodeEdition()) return routine("GetBills");
       Dispatch d = routine("GetBills_NON_US");
       // Bills load only the vendor table, and only under multi-currency.
       if (c.multiCurrency) d.loads = {{Table::Vendors}};
       return d;
     }},
    {"Quendle Bill", [](const DispatchConditions&) { return routine("GetBillsQuendle"); }},
    {"Vendor Credit", [](const DispatchConditions&) { return routine("GetVendorCredits"); }},
    {"Sales Order", [](const DispatchConditions& c) { return sales(c, "GetSalesOrders"); }},
    {"Credit Memo", [](const DispatchConditions& c) { return sales(c, "GetCreditMemos"); }},
    {"Purchase Order", [](const DispatchConditions&) { return routine("GetPurchaseOrders"); }},
    {"Credit Card Charge", [](const DispatchConditions& c) { return creditCard(c, "GetCreditCardCharges"); }},
    {"Credit Card Credit", [](const DispatchConditions& c) { return creditCard(c, "GetCreditCardCredits"); }},
    {"Receive Payment", [](const DispatchConditions& c) { return sales(c, "GetRecPayments"); }},
    {"Bill Payment", [](const DispatchConditions& c) { return tableCurrencyVendors(c, "GetBillPayments"); }},
    {"Estimate", [](const DispatchConditions& c) { return sales(c, "GetEstimates"); }},
    {"Item Receipt", [](const DispatchConditions& c) { return tableCurrencyVendors(c, "GetItemReceipts"); }},
    {"Time Tracking", [](const DispatchConditions&) { return routine("GetTimeTracking"); }},
    {"Payroll Detail Report",
     [](const DispatchConditions&) {
       // Payroll detail loads the payroll-item table under every condition.
       return Dispatch{{{Table::PayrollItems}}, "GetPayrollDetail"};
     }},
    {"Other Name List", [](const DispatchConditions&) { return routine("GetOtherNameList"); }},
    {"Vendor List",
     [](const DispatchConditions& c) { return activeOrAll(c, "GetVendorList", "GetVendorListActiveInactive"); }},
    {"Employee List",
     [](const DispatchConditions& c) { return activeOrAll(c, "GetEmployeeList", "GetEmployeeListActiveInactive"); }},
    {"Item List",
     [](const DispatchConditions& c) { return activeOrAll(c, "GetItemList", "GetItemListActiveInactive"); }},
    {"Group Item List", [](const DispatchConditions&) { return routine("GetGroupItemList"); }},
    {"Assembly Item List", [](const DispatchConditions&) { return routine("GetAssemblyItemList"); }},
    {"Account List",
     [](const DispatchConditions& c) { return activeOrAll(c, "GetAccountList", "GetAccountListActiveInactive"); }},
    {"Customer List",
     [](const DispatchConditions& c) { return activeOrAll(c, "GetCustomerList", "GetCustomerListActiveInactive"); }},
    {"Statement Charge", [](const DispatchConditions&) { return routine("GetStatementCharge"); }},
    {"Transfer", [](const DispatchConditions&) { return routine("GetTransfer"); }},
    {"Price Level List", [](const DispatchConditions&) { return routine("GetPriceLevelList"); }},
    {"Journal Report", [](const DispatchConditions&) { return routine("GetJournal"); }},
    {"Transaction Detail Report", [](const DispatchConditions&) { return routine("GetTransactionDetailReport"); }},
}};

}  // namespace

// A linear scan with exact, case-sensitive comparison. The matching row's function is called now,
// so its edition tests ask the connection at this point.
std::optional<Dispatch> dispatchFor(std::string_view exportType, const DispatchConditions& conditions) {
  for (const Row& row : kRows)
    if (row.exportType == exportType) return row.plan(conditions);
  return std::nullopt;
}

std::string loadStatusText(const TableLoad& load) {
  switch (load.table) {
    case Table::Customers: return "Loading Customers, Please Wait..";
    case Table::Vendors: return "Loading Vendors, Please Wait..";
    // PayrollItems breaks out so that the text after the switch serves it and any value outside
    // the three named ones.
    case Table::PayrollItems: break;
  }
  return "Loading Payroll Items, Please Wait..";
}

}  // namespace vxe
