/*
 * Builds the table of retrieval routines, keyed by name. standardRetrievalRoutines starts with an
 * empty table and lets five helpers fill it by area: sales, purchases, banking, reports and lists.
 * Together they register 41 names and no name twice, so the order of the helper calls does not
 * decide which routine a name gets.
 */
#include "app/StandardRoutines.h"

#include "retrieve/banking/GetChecks.h"
#include "retrieve/banking/GetCreditCardTxns.h"
#include "retrieve/banking/GetDeposits.h"
#include "retrieve/banking/GetDepositsBankExport.h"
#include "retrieve/banking/GetJournalEntries.h"
#include "retrieve/banking/GetTimeTracking.h"
#include "retrieve/banking/GetTransfer.h"

#include "retrieve/lists/GetAccountList.h"
#include "retrieve/lists/GetAssemblyItemList.h"
#include "retrieve/lists/GetCustomerList.h"
#include "retrieve/lists/GetEmployeeList.h"
#include "retrieve/lists/GetGroupItemList.h"
#include "retrieve/lists/GetItemList.h"
#include "retrieve/lists/GetOtherNameList.h"
#include "retrieve/lists/GetPriceLevelList.h"
#include "retrieve/lists/GetVendorList.h"

#include "retrieve/purchases/GetBillPayments.h"
#include "retrieve/purchases/GetBills.h"
#include "retrieve/purchases/GetBillsQuendle.h"
#include "retrieve/purchases/GetItemReceipts.h"
#include "retrieve/purchases/GetPurchaseOrders.h"
#include "retrieve/purchases/GetVendorCredits.h"

#include "retrieve/reports/GetJournal.h"
#include "retrieve/reports/GetPayrollDetail.h"
#include "retrieve/reports/GetTransactionDetailReport.h"

#include "retrieve/sales/GetCreditMemos.h"
#include "retrieve/sales/GetEstimates.h"
#include "retrieve/sales/GetInvoices.h"
#include "retrieve/sales/GetInvoicesWithPayments.h"
#include "retrieve/sales/GetRecPayments.h"
#include "retrieve/sales/GetSalesOrders.h"
#include "retrieve/sales/GetSalesReceipts.h"
#include "retrieve/sales/GetStatementCharge.h"

namespace vxe {

namespace {

// In every call here and below, the registered string is spelt exactly like the function passed
// with it, so a routine is found under its own name.
void addSales(RetrievalRoutines& routines) {
  routines.set("GetInvoices", GetInvoices);
  routines.set("GetSalesOrders", GetSalesOrders);
  routines.set("GetSalesReceipts", GetSalesReceipts);
  routines.set("GetEstimates", GetEstimates);
  routines.set("GetCreditMemos", GetCreditMemos);
  routines.set("GetRecPayments", GetRecPayments);
  routines.set("GetStatementCharge", GetStatementCharge);
  routines.set("GetInvoicesWithPayments", GetInvoicesWithPayments);
}

// GetBills_NON_US and GetBillsQuendle are entries separate from GetBills, so the choice between
// them rests only on the name the dispatch table asks for.
void addPurchases(RetrievalRoutines& routines) {
  routines.set("GetBills", GetBills);
  routines.set("GetBills_NON_US", GetBills_NON_US);
  routines.set("GetBillsQuendle", GetBillsQuendle);
  routines.set("GetItemReceipts", GetItemReceipts);
  routines.set("GetBillPayments", GetBillPayments);
  routines.set("GetVendorCredits", GetVendorCredits);
  routines.set("GetPurchaseOrders", GetPurchaseOrders);
}

// The banking entries also hold time tracking and the deposit bank export. GetChecks_NON_US is
// again an entry of its own beside GetChecks.
void addBanking(RetrievalRoutines& routines) {
  routines.set("GetChecks", GetChecks);
  routines.set("GetChecks_NON_US", GetChecks_NON_US);
  routines.set("GetCreditCardCharges", GetCreditCardCharges);
  routines.set("GetCreditCardCredits", GetCreditCardCredits);
  routines.set("GetJournalEntries", GetJournalEntries);
  routines.set("GetDeposits", GetDeposits);
  routines.set("GetDepositsBankExport", GetDepositsBankExport);
  routines.set("GetTimeTracking", GetTimeTracking);
  routines.set("GetTransfer", GetTransfer);
}

// GetJournal, added here, is a different name from GetJournalEntries, which the banking helper
// adds; neither stands in for the other.
void addReports(RetrievalRoutines& routines) {
  routines.set("GetPayrollDetail", GetPayrollDetail);
  routines.set("GetJournal", GetJournal);
  routines.set("GetTransactionDetailReport", GetTransactionDetailReport);
}

// Customers, vendors, accounts, items and employees each have two entries: the plain name and an
// ActiveInactive name. Each ActiveInactive name is registered with a function of its own.
void addLists(RetrievalRoutines& routines) {
  routines.set("GetCustomerList", GetCustomerList);
  routines.set("GetCustomerListActiveInactive", GetCustomerListActiveInactive);
  routines.set("GetVendorList", GetVendorList);
  routines.set("GetVendorListActiveInactive", GetVendorListActiveInactive);
  routines.set("GetAccountList", GetAccountList);
  routines.set("GetAccountListActiveInactive", GetAccountListActiveInactive);
  routines.set("GetOtherNameList", GetOtherNameList);
  routines.set("GetItemList", GetItemList);
  routines.set("GetItemListActiveInactive", GetItemListActiveInactive);
  routines.set("GetGroupItemList", GetGroupItemList);
  routines.set("GetAssemblyItemList", GetAssemblyItemList);
  routines.set("GetEmployeeList", GetEmployeeList);
  routines.set("GetEmployeeListActiveInactive", GetEmployeeListActiveInactive);
  routines.set("GetPriceLevelList", GetPriceLevelList);
}

}  // namespace

// Each call builds and fills a new table, so one caller's table is never the same object as
// another's.
RetrievalRoutines standardRetrievalRoutines() {
  RetrievalRoutines routines;
  addSales(routines);
  addPurchases(routines);
  addBanking(routines);
  addReports(routines);
  addLists(routines);
  return routines;
}

}  // namespace vxe
