#include "run/RetrievalRoutines.h"

#include "retrieve/sales/GetCreditMemos.h"
#include "retrieve/sales/GetInvoices.h"
#include "retrieve/sales/GetInvoicesWithPayments.h"
#include "retrieve/sales/GetRecPayments.h"
#include "retrieve/sales/GetStatementCharge.h"

namespace vxe {

RetrievalRoutines RetrievalRoutines::standard() {
  RetrievalRoutines routines;
  routines.set("GetInvoices", GetInvoices);
  routines.set("GetCreditMemos", GetCreditMemos);
  routines.set("GetRecPayments", GetRecPayments);
  routines.set("GetStatementCharge", GetStatementCharge);
  routines.set("GetInvoicesWithPayments", GetInvoicesWithPayments);
  return routines;
}

const RetrievalRoutine* RetrievalRoutines::find(const std::string& name) const {
  const auto it = routines_.find(name);
  return it == routines_.end() ? nullptr : &it->second;
}

}  // namespace vxe
