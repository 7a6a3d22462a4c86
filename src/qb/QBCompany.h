#pragma once
// The company behind an open connection: its preferences, its custom-field
// definitions and its non-wage payroll items.

#include <memory>
#include <optional>

#include "qb/CompanyPreferences.h"
#include "qb/Record.h"

namespace vxe::qb {

class QuerySession;

// Owner codes of the custom-field definition query.
namespace owner {
inline constexpr int Customer = 14;
inline constexpr int Vendor = 20;
inline constexpr int Employee = 26;
inline constexpr int Item = 45;
}  // namespace owner

class QBCompany {
 public:
  explicit QBCompany(std::shared_ptr<QuerySession> session) : session_(std::move(session)) {}

  CompanyPreferences Preferences() const;
  // The company's own record (CompanyRet); Null when the company gives none.
  std::optional<Record> CompanyRecord() const;
  // The custom fields defined in QuickBooks for one kind of owner (see
  // owner::), in the company's order; each a DataExtDefRet (DataExtName,
  // DataExtType, ...). Raises error 5 for an unknown owner code.
  RecordList CustomFieldDefQuery(int ownerCode) const;
  // Every non-wage payroll item (PayrollItemNonWageRet).
  RecordList PayrollItemNonWageList() const;

 private:
  std::shared_ptr<QuerySession> session_;
};

}  // namespace vxe::qb
