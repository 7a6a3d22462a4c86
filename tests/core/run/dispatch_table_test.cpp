// The dispatch table: the routine of every export type and the lookup
// tables each loads first, under the editions and switches that decide them.

#include <gtest/gtest.h>

#include "layout/ExportTypes.h"
#include "run/DispatchTable.h"

namespace vxe {
namespace {

using Table = TableLoad::Table;
// The second field says whether the customers table is loaded with currency; kCustomers and
// kCustomersWithCurrency differ only there, and the vendor and payroll-item loads give no second
// value.
const TableLoad kCustomers{Table::Customers, false};
const TableLoad kCustomersWithCurrency{Table::Customers, true};
const TableLoad kVendors{Table::Vendors};
const TableLoad kPayrollItems{Table::PayrollItems};

// The two edition answers the dispatch asks for through callbacks; kUS answers no to both.
struct Edition {
  bool tableCurrency = false;
  bool taxCode = false;
};
const Edition kUS{};
const Edition kUK30{true, true};              // "UK3.0", "AU3.0", "CA3.0"
const Edition kCanadaByCountry{false, true};  // a version number, SDK 6 or more, country "CA"

// The window switches that decide a routine or a load; every one is off by default.
struct Switches {
  bool includeAcctNo = false;
  bool multiCurrency = false;
  bool showEmail = false;
  bool includeInactive = false;
};

// One expected dispatch: the routine name and the table loads in the order they must happen.
struct DispatchCase {
  const char* type;
  Edition edition;
  Switches switches;
  Dispatch expected;
};

// Copies the switches and wraps the edition in callbacks that capture it by value, so the
// conditions stay valid after the Edition argument is gone.
DispatchConditions conditionsOf(const Edition& e, const Switches& s) {
  DispatchConditions c;
  c.includeAcctNo = s.includeAcctNo;
  c.multiCurrency = s.multiCurrency;
  c.showEmail = s.showEmail;
  c.includeInactive = s.includeInactive;
  c.tableCurrencyEdition = [e] { return e.tableCurrency; };
  c.isTaxCodeEdition = [e] { return e.taxCode; };
  return c;
}

TEST(DispatchTable, RoutinesAndTheirTableLoads) {
  // Read across a row: Invoice under kUS loads customers only with showEmail or includeAcctNo,
  // while multiCurrency alone loads nothing; under kUK30 multiCurrency or showEmail loads the
  // customers with currency. Deposit under kUK30 loads vendors then customers with currency only
  // when multiCurrency is on; Credit Card Charge under kUK30 loads the same two in the other order
  // with no switch, and under kCanadaByCountry with multiCurrency loads nothing.
  const DispatchCase cases[] = {
      {"Invoice", kUS, {}, {{}, "GetInvoices"}},
      {"Invoice", kUS, {.showEmail = true}, {{kCustomers}, "GetInvoices"}},
      {"Invoice", kUS, {.includeAcctNo = true}, {{kCustomers}, "GetInvoices"}},
      {"Invoice", kUS, {.multiCurrency = true}, {{}, "GetInvoices"}},
      {"Invoice", kUK30, {.multiCurrency = true}, {{kCustomersWithCurrency}, "GetInvoices"}},
      {"Invoice", kUK30, {.showEmail = true}, {{kCustomersWithCurrency}, "GetInvoices"}},
      {"Invoice with Payments", kUS, {.showEmail = true}, {{}, "GetInvoicesWithPayments"}},
      {"Invoice with Payments", kUS, {.includeAcctNo = true}, {{kCustomers}, "GetInvoicesWithPayments"}},
      {"Sales Receipt", kUS, {.showEmail = true}, {{kCustomers}, "GetSalesReceipts"}},
      {"Sales Order", kUS, {.includeAcctNo = true}, {{kCustomers}, "GetSalesOrders"}},
      {"Credit Memo", kUS, {.showEmail = true}, {{kCustomers}, "GetCreditMemos"}},
      {"Receive Payment", kUS, {.showEmail = true}, {{kCustomers}, "GetRecPayments"}},
      {"Estimate", kUS, {.showEmail = true}, {{kCustomers}, "GetEstimates"}},
      {"Deposit", kUK30, {}, {{}, "GetDeposits"}},
      {"Deposit", kUK30, {.multiCurrency = true}, {{kVendors, kCustomersWithCurrency}, "GetDeposits"}},
      {"Deposit", kCanadaByCountry, {.multiCurrency = true}, {{kVendors, kCustomersWithCurrency}, "GetDeposits"}},
      {"Deposit ABA", kUK30, {.multiCurrency = true}, {{}, "GetDepositsBankExport"}},
      {"Check", kUS, {.multiCurrency = true}, {{}, "GetChecks"}},
      {"Check", kCanadaByCountry, {}, {{}, "GetChecks_NON_US"}},
      {"Check", kUK30, {.multiCurrency = true}, {{kVendors, kCustomersWithCurrency}, "GetChecks_NON_US"}},
      {"Bill", kUS, {.multiCurrency = true}, {{}, "GetBills"}},
      {"Bill", kUK30, {}, {{}, "GetBills_NON_US"}},
      {"Bill", kUK30, {.multiCurrency = true}, {{kVendors}, "GetBills_NON_US"}},
      {"Quendle Bill", kUK30, {.multiCurrency = true}, {{}, "GetBillsQuendle"}},
      {"Credit Card Charge", kUK30, {}, {{kCustomersWithCurrency, kVendors}, "GetCreditCardCharges"}},
      {"Credit Card Charge", kCanadaByCountry, {.multiCurrency = true}, {{}, "GetCreditCardCharges"}},
      {"Credit Card Credit", kUK30, {}, {{kCustomersWithCurrency, kVendors}, "GetCreditCardCredits"}},
      {"Bill Payment", kUK30, {}, {{kVendors}, "GetBillPayments"}},
      {"Bill Payment", kUS, {.multiCurrency = true}, {{}, "GetBillPayments"}},
      {"Item Receipt", kUK30, {}, {{kVendors}, "GetItemReceipts"}},
      {"Payroll Detail Report", kUS, {}, {{kPayrollItems}, "GetPayrollDetail"}},
      {"Vendor List", kUS, {}, {{}, "GetVendorList"}},
      {"Vendor List", kUS, {.includeInactive = true}, {{}, "GetVendorListActiveInactive"}},
      {"Employee List", kUS, {.includeInactive = true}, {{}, "GetEmployeeListActiveInactive"}},
      {"Item List", kUS, {.includeInactive = true}, {{}, "GetItemListActiveInactive"}},
      {"Account List", kUS, {.includeInactive = true}, {{}, "GetAccountListActiveInactive"}},
      {"Customer List", kUS, {.includeInactive = true}, {{}, "GetCustomerListActiveInactive"}},
      {"Customer List", kUS, {.showEmail = true}, {{}, "GetCustomerList"}},
      {"Group Item List", kUS, {.includeInactive = true}, {{}, "GetGroupItemList"}},
      {"Transaction Detail Report", kUK30, {}, {{}, "GetTransactionDetailReport"}},
  };
  for (const auto& c : cases) {
    // dispatchFor gives an optional, empty for a type it does not know.
    const auto dispatch = dispatchFor(c.type, conditionsOf(c.edition, c.switches));
    // Stops the test at the first listed type without a dispatch, before its empty result is
    // dereferenced.
    ASSERT_TRUE(dispatch.has_value()) << c.type;
    EXPECT_EQ(dispatch->routine, c.expected.routine) << c.type;
    // The loads are compared as a sequence, so vendors-then-customers and customers-then-vendors
    // are different results.
    EXPECT_EQ(dispatch->loads, c.expected.loads) << c.type << " -> " << c.expected.routine;
  }
}

TEST(DispatchTable, EveryExportTypeOfTheListHasARowAndNothingElseDoes) {
  // One routine for each type of the catalogue, paired by position: the n-th name here belongs to
  // the n-th type the catalogue returns.
  const std::vector<std::string> routines = {"GetAccountList",
                                             "GetBillsQuendle",
                                             "GetAssemblyItemList",
                                             "GetBills",
                                             "GetBillPayments",
                                             "GetChecks",
                                             "GetCreditCardCharges",
                                             "GetCreditCardCredits",
                                             "GetCreditMemos",
                                             "GetCustomerList",
                                             "GetDeposits",
                                             "GetDepositsBankExport",
                                             "GetEmployeeList",
                                             "GetEstimates",
                                             "GetGroupItemList",
                                             "GetJournalEntries",
                                             "GetJournal",
                                             "GetInvoices",
                                             "GetInvoicesWithPayments",
                                             "GetItemList",
                                             "GetItemReceipts",
                                             "GetOtherNameList",
                                             "GetPayrollDetail",
                                             "GetPriceLevelList",
                                             "GetPurchaseOrders",
                                             "GetRecPayments",
                                             "GetSalesOrders",
                                             "GetSalesReceipts",
                                             "GetStatementCharge",
                                             "GetTimeTracking",
                                             "GetTransactionDetailReport",
                                             "GetTransfer",
                                             "GetVendorCredits",
                                             "GetVendorList"};
  // The catalogue with both flags true must hold exactly as many types as routines are listed, 34,
  // or the pairing by index means nothing.
  const std::vector<std::string> types = exportTypeCatalogue(true, true);
  ASSERT_EQ(types.size(), routines.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    // kUS with every switch off gives the base routine of a type, for example GetChecks rather
    // than GetChecks_NON_US and GetVendorList rather than GetVendorListActiveInactive.
    const auto dispatch = dispatchFor(types[i], conditionsOf(kUS, {}));
    ASSERT_TRUE(dispatch.has_value()) << types[i];
    EXPECT_EQ(dispatch->routine, routines[i]) << types[i];
  }
  // Matching is exact: an empty name, another case, a trailing blank, a plural or an unknown type
  // all give no dispatch.
  for (const char* other : {"", "invoice", "Invoice ", "Invoices", "Deposit Slip"})
    EXPECT_FALSE(dispatchFor(other, conditionsOf(kUS, {})).has_value()) << "\"" << other << "\"";
}

// Both edition callbacks count into asked, so the total shows how often the edition was asked
// across the calls.
TEST(DispatchTable, TheEditionIsAskedOnlyForTheRowThatMatched) {
  int asked = 0;
  DispatchConditions c = conditionsOf(kUS, {});
  c.tableCurrencyEdition = [&asked] {
    ++asked;
    return false;
  };
  c.isTaxCodeEdition = [&asked] {
    ++asked;
    return false;
  };
  // Journal Entry and Vendor List ask neither question, so asked stays 0.
  dispatchFor("Journal Entry", c);
  dispatchFor("Vendor List", c);
  EXPECT_EQ(asked, 0);
  // Check raises the count to exactly 1: only one edition question is asked, once, for its row.
  dispatchFor("Check", c);
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace vxe
