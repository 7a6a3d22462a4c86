/*
 * Holds the fixed catalogue of export types and three name groups, and answers the catalogue list,
 * the list-type test and the search-panel group from them. exportTypeCatalogue filters the array
 * by each entry's offering rule while keeping array order. panelGroupOf checks the groups one
 * after another and falls back to Other. Every lookup is a linear search over a small constant
 * array with exact text comparison.
 */
#include "layout/ExportTypes.h"

#include <algorithm>
#include <array>

namespace vxe {

namespace {

// The text shown in the list, and the switch, if any, that must be on for the entry to be offered.
struct CatalogueEntry {
  const char* name;
  enum class Offered { Always, WithQuendleBill, WithDepositABA } offered;
};

using O = CatalogueEntry::Offered;

// Array order is list order: 34 entries, of which all but two are offered unconditionally.
constexpr std::array<CatalogueEntry, 34> kCatalogue{{
    {"Account List", O::Always},
    {"Quendle Bill", O::WithQuendleBill},
    {"Assembly Item List", O::Always},
    {"Bill", O::Always},
    {"Bill Payment", O::Always},
    {"Check", O::Always},
    {"Credit Card Charge", O::Always},
    {"Credit Card Credit", O::Always},
    {"Credit Memo", O::Always},
    {"Customer List", O::Always},
    {"Deposit", O::Always},
    {"Deposit ABA", O::WithDepositABA},
    {"Employee List", O::Always},
    {"Estimate", O::Always},
    {"Group Item List", O::Always},
    {"Journal Entry", O::Always},
    {"Journal Report", O::Always},
    {"Invoice", O::Always},
    {"Invoice with Payments", O::Always},
    {"Item List", O::Always},
    {"Item Receipt", O::Always},
    {"Other Name List", O::Always},
    {"Payroll Detail Report", O::Always},
    {"Price Level List", O::Always},
    {"Purchase Order", O::Always},
    {"Receive Payment", O::Always},
    {"Sales Order", O::Always},
    {"Sales Receipt", O::Always},
    {"Statement Charge", O::Always},
    {"Time Tracking", O::Always},
    {"Transaction Detail Report", O::Always},
    {"Transfer", O::Always},
    {"Vendor Credit", O::Always},
    {"Vendor List", O::Always},
}};

// Types whose panel shows the customer account number option and keeps "Ref No" for option 0.
constexpr std::array<std::string_view, 5> kAccountNumberGroup{"Invoice", "Credit Memo", "Estimate",
                                                              "Invoice with Payments", "Sales Order"};
// Report types, whose option 0 reads "Name".
constexpr std::array<std::string_view, 3> kReportGroup{"Payroll Detail Report", "Journal Report",
                                                       "Transaction Detail Report"};
// "Other Name List" is a list type but not in this group: its range boxes
// keep the caption "Ref No".
constexpr std::array<std::string_view, 8> kNameRangeGroup{"Account List",       "Customer List",  "Employee List",
                                                          "Item List",          "Vendor List",    "Price Level List",
                                                          "Assembly Item List", "Group Item List"};

// Exact, case-sensitive membership test over one group.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& group, std::string_view type) {
  return std::find(group.begin(), group.end(), type) != group.end();
}

}  // namespace

std::vector<std::string> exportTypeCatalogue(bool quendleBill, bool depositABA) {
  std::vector<std::string> list;
  for (const auto& entry : kCatalogue) {
    // Each switch gates only its own entry, so with both off the list has 32 entries.
    if (entry.offered == O::WithQuendleBill && !quendleBill) continue;
    if (entry.offered == O::WithDepositABA && !depositABA) continue;
    list.emplace_back(entry.name);
  }
  return list;
}

// Any text containing "List" counts: "Price Level List" does, "Journal Report" does not.
bool isListType(std::string_view exportType) { return exportType.find("List") != std::string_view::npos; }

// The groups share no type, so the order of the checks does not change the result; a text outside
// the catalogue falls to Other.
PanelGroup panelGroupOf(std::string_view exportType) {
  if (contains(kAccountNumberGroup, exportType)) return PanelGroup::AccountNumber;
  if (contains(kReportGroup, exportType)) return PanelGroup::Report;
  if (contains(kNameRangeGroup, exportType)) return PanelGroup::NameRange;
  return PanelGroup::Other;
}

}  // namespace vxe
