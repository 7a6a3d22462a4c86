#include "run/RetrievalRoutines.h"

#include "retrieve/lists/GetAccountList.h"
#include "retrieve/lists/GetCustomerList.h"
#include "retrieve/lists/GetOtherNameList.h"
#include "retrieve/lists/GetVendorList.h"
#include "retrieve/sales/GetCreditMemos.h"
#include "retrieve/sales/GetEstimates.h"
#include "retrieve/sales/GetInvoices.h"
#include "retrieve/sales/GetInvoicesWithPayments.h"
#include "retrieve/sales/GetRecPayments.h"
#include "retrieve/sales/GetSalesOrders.h"
#include "retrieve/sales/GetSalesReceipts.h"
#include "retrieve/sales/GetStatementCharge.h"

namespace vxe {

RetrievalRoutines RetrievalRoutines::standard() {
  RetrievalRoutines routines;
  routines.set("GetInvoices", GetInvoices);
  routines.set("GetSalesOrders", GetSalesOrders);
  routines.set("GetSalesReceipts", GetSalesReceipts);
  routines.set("GetEstimates", GetEstimates);
  routines.set("GetCreditMemos", GetCreditMemos);
  routines.set("GetRecPayments", GetRecPayments);
  routines.set("GetStatementCharge", GetStatementCharge);
  routines.set("GetInvoicesWithPayments", GetInvoicesWithPayments);
  routines.set("GetCustomerList", GetCustomerList);
  routines.set("GetCustomerListActiveInactive", GetCustomerListActiveInactive);
  routines.set("GetVendorList", GetVendorList);
  routines.set("GetVendorListActiveInactive", GetVendorListActiveInactive);
  routines.set("GetAccountList", GetAccountList);
  routines.set("GetAccountListActiveInactive", GetAccountListActiveInactive);
  routines.set("GetOtherNameList", GetOtherNameList);
  return routines;
}

const RetrievalRoutine* RetrievalRoutines::find(const std::string& name) const {
  const auto it = routines_.find(name);
  return it == routines_.end() ? nullptr : &it->second;
}

}  // namespace vxe
