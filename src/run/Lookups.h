#pragma once
// The lookups of the account, customer and vendor tables as the retrieval
// routines call them while they build rows: the value stored beside a name,
// or "" when the table holds no such name (exact, case-sensitive, first
// entry wins).
//
// The tables belong to one retrieval run: every run starts with them empty
// and loads only the ones its export type and edition need, so a table the
// run did not load answers "" for every name. The main form owns the tables
// and their loads; the run asks for the loads (RetrievalRunHost) and hands
// the routines this view.

#include <string>

namespace vxe {

class Lookups {
 public:
  virtual ~Lookups() = default;
  virtual std::string returnAccountNumber(const std::string& strName) = 0;
  virtual std::string GetCustomerAccountNumber(const std::string& strName) = 0;
  virtual std::string GetCustomerEmail(const std::string& strName) = 0;
  virtual std::string GetCustomerCurrency(const std::string& strName) = 0;
  virtual std::string GetVendorCurrency(const std::string& strName) = 0;
};

}  // namespace vxe
