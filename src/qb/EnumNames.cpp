/*
 * Converts between enumeration codes and their qbXML names. Item types are read from the item-type
 * table of QueryKinds, and every other kind from a fixed table here. Lookups scan linearly in both
 * directions. enumName takes the kind as a plain int and throws for a kind it does not know, while
 * enumCode answers nullopt.
 */
#include "qb/EnumNames.h"

#include <span>

#include "platform/RuntimeError.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {

namespace {

// One code and its qbXML name. Within a table each code and each name appears once.
struct Named {
  int code;
  std::string_view name;
};

const Named kAccountTypes[] = {
    {1, "AccountsPayable"},
    {2, "AccountsReceivable"},
    {3, "Bank"},
    {4, "CostOfGoodsSold"},
    {5, "CreditCard"},
    {6, "Equity"},
    {7, "Expense"},
    {8, "FixedAsset"},
    {9, "Income"},
    {10, "LongTermLiability"},
    {11, "NonPosting"},
    {12, "OtherAsset"},
    {13, "OtherCurrentAsset"},
    {14, "OtherCurrentLiability"},
    {15, "OtherExpense"},
    {16, "OtherIncome"},
};

const Named kEmployeeTypes[] = {{1, "Officer"}, {2, "Owner"}, {3, "Regular"}, {4, "Statutory"}};

// Transaction types, numbered so that the codes the program tests for hold
// (a bill is 23). The last three exist only among deleted transactions.
const Named kTxnTypes[] = {
    {22, "ARRefundCreditCard"},
    {23, "Bill"},
    {24, "BillPaymentCheck"},
    {25, "BillPaymentCreditCard"},
    {26, "BuildAssembly"},
    {27, "Charge"},
    {28, "Check"},
    {29, "CreditCardCharge"},
    {30, "CreditCardCredit"},
    {31, "CreditMemo"},
    {32, "Deposit"},
    {33, "Estimate"},
    {34, "InventoryAdjustment"},
    {35, "Invoice"},
    {36, "ItemReceipt"},
    {37, "JournalEntry"},
    {38, "LiabilityAdjustment"},
    {39, "Paycheck"},
    {40, "PayrollLiabilityCheck"},
    {41, "PurchaseOrder"},
    {42, "ReceivePayment"},
    {43, "SalesOrder"},
    {44, "SalesReceipt"},
    {45, "SalesTaxPaymentCheck"},
    {46, "Transfer"},
    {47, "VendorCredit"},
    {48, "YTDAdjustment"},
    {49, "TimeTracking"},
    {50, "TransferInventory"},
    {51, "VehicleMileage"},
};

// An empty span marks a kind that has no table here. ItemType also lands in this case, so both
// callers test for it first.
std::span<const Named> table(int kind) {
  switch (kind) {
    case static_cast<int>(EnumKind::AccountType): return kAccountTypes;
    case static_cast<int>(EnumKind::EmployeeType): return kEmployeeTypes;
    case static_cast<int>(EnumKind::TxnType): return kTxnTypes;
    default: return {};
  }
}

}  // namespace

std::string enumName(int value, int kind) {
  // Item types sit outside table(). An unknown item code gives "" and never throws.
  if (kind == static_cast<int>(EnumKind::ItemType)) {
    const ItemTypeEntry* entry = itemTypeByCode(value);
    return entry ? std::string(entry->name) : std::string();
  }
  std::span<const Named> names = table(kind);
  // Only an unknown kind throws here. A known kind with an unknown code falls through to "".
  if (names.empty())
    throw RuntimeError(err::InvalidProcedureCall,
                       "Invalid procedure call or argument: no enumeration kind " + std::to_string(kind));
  // For example, enumName(23, 29) gives "Bill". enumName(21, 29) gives "" because the TxnType
  // codes start at 22.
  for (const Named& n : names)
    if (n.code == value) return std::string(n.name);
  return {};
}

// The match is exact, so "bill" finds nothing.
std::optional<int> enumCode(std::string_view name, EnumKind kind) {
  if (kind == EnumKind::ItemType) {
    for (const ItemTypeEntry& e : itemTypes())
      if (e.name == name) return e.code;
    return std::nullopt;
  }
  // An unknown kind scans an empty span and returns nullopt instead of throwing.
  for (const Named& n : table(static_cast<int>(kind)))
    if (n.name == name) return n.code;
  return std::nullopt;
}

}  // namespace vxe::qb
