#pragma once
// The record kinds the library queries, as one table: for each kind its
// request, response and record element names, which optional parts its
// query takes, and the names of its line elements. Adding a kind is a row
// here and one accessor on QBGlobals.

#include <array>
#include <span>
#include <string_view>

namespace vxe::qb {

// List queries select by ListID/FullName, name filters, ActiveStatus and
// From/ToModifiedDate; transaction queries by TxnID/RefNumber, date-range
// filters and reference-number filters.
enum class Family { List, Txn };

// The transaction types a deleted-transaction query may name (TxnDelType).
inline constexpr std::string_view kTxnDelTypes[] = {"ARRefundCreditCard",
                                                    "Bill",
                                                    "BillPaymentCheck",
                                                    "BillPaymentCreditCard",
                                                    "BuildAssembly",
                                                    "Charge",
                                                    "Check",
                                                    "CreditCardCharge",
                                                    "CreditCardCredit",
                                                    "CreditMemo",
                                                    "Deposit",
                                                    "Estimate",
                                                    "InventoryAdjustment",
                                                    "Invoice",
                                                    "ItemReceipt",
                                                    "JournalEntry",
                                                    "PurchaseOrder",
                                                    "ReceivePayment",
                                                    "SalesOrder",
                                                    "SalesReceipt",
                                                    "SalesTaxPaymentCheck",
                                                    "TimeTracking",
                                                    "TransferInventory",
                                                    "VehicleMileage",
                                                    "VendorCredit"};

namespace feature {
inline constexpr unsigned Iterator = 1u << 0;  // iterator="Start"/"Continue"/"Stop"
inline constexpr unsigned PaidStatus = 1u << 1;
inline constexpr unsigned IncludeLineItems = 1u << 2;
inline constexpr unsigned IncludeLinkedTxns = 1u << 3;
inline constexpr unsigned OwnerID = 1u << 4;           // custom fields (DataExtRet)
inline constexpr unsigned RefNumberFilters = 1u << 5;  // RefNumber, RefNumberFilter, RefNumberRangeFilter
inline constexpr unsigned NameFilters = 1u << 6;       // NameFilter, NameRangeFilter (lists)
inline constexpr unsigned EntityFilter = 1u << 7;      // EntityFilter (TimeTracking: TimeTrackingEntityFilter)
inline constexpr unsigned AccountFilter = 1u << 8;
}  // namespace feature

struct QueryKind {
  std::string_view name;      // "Invoice"
  std::string_view request;   // "InvoiceQueryRq"
  std::string_view response;  // "InvoiceQueryRs"
  std::string_view ret;       // "InvoiceRet"; empty for the mixed item list (any Item...Ret)
  Family family;
  unsigned features;
  std::string_view itemLine;       // InvoiceLineRet, ItemLineRet, ...
  std::string_view itemGroupLine;  // InvoiceLineGroupRet, ItemGroupLineRet, ...
  std::string_view expenseLine;    // ExpenseLineRet
  // Further line aggregates that come back only with IncludeLineItems.
  std::array<std::string_view, 2> otherLines;

  bool has(unsigned f) const { return (features & f) != 0; }
  // True when an element of this name is one of the kind's line aggregates.
  bool isLineElement(std::string_view element) const;
  // True when a record element of this name belongs to the kind.
  bool isRecordElement(std::string_view element) const;
};

std::span<const QueryKind> allQueryKinds();
const QueryKind* findQueryKind(std::string_view name);              // by name ("Invoice")
const QueryKind* findQueryKindByRequest(std::string_view request);  // by "InvoiceQueryRq"
const QueryKind& queryKind(std::string_view name);                  // throws for an unknown name

// Item type codes: the item record element of each code.
struct ItemTypeEntry {
  int code;
  std::string_view ret;   // ItemServiceRet
  std::string_view kind;  // ItemService (its own query kind)
  std::string_view name;  // the enumeration name ("Service")
};
std::span<const ItemTypeEntry> itemTypes();
int itemTypeOfRet(std::string_view retElement);  // 0 when not an item record
const ItemTypeEntry* itemTypeByCode(int code);

}  // namespace vxe::qb
