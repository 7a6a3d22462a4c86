#pragma once
// Which retrieval routine serves which export type, and which lookup tables
// it needs loaded first. The one place that knows it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vxe {

// One table load, in the order the run makes them.
struct TableLoad {
  enum class Table { Customers, Vendors, PayrollItems };
  Table table;
  bool currency = false;  // customers: fill the currency column too
  bool operator==(const TableLoad&) const = default;
};

struct Dispatch {
  std::vector<TableLoad> loads;
  std::string routine;  // the routine's name, e.g. "GetChecks_NON_US"
  bool operator==(const Dispatch&) const = default;
};

// What the table's conditions read. The edition tests ask the connection
// each time they are evaluated, and only for the row that matched.
struct DispatchConditions {
  bool includeAcctNo = false;    // "Include Customer Acct No" ticked
  bool multiCurrency = false;    // gMultiCurrency
  bool showEmail = false;        // gShowEmail
  bool includeInactive = false;  // gIncludeInactive
  // The qbXML version text is exactly "AU3.0", "UK3.0" or "CA3.0".
  std::function<bool()> tableCurrencyEdition;
  std::function<bool()> isTaxCodeEdition;
};

// The dispatch of an export type text (compared exactly); nothing for a text
// that names no retrieval.
std::optional<Dispatch> dispatchFor(std::string_view exportType, const DispatchConditions& conditions);

// The status text shown before a load.
std::string loadStatusText(const TableLoad& load);

}  // namespace vxe
