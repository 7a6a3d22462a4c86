/*
 * Holds the fixed table of queryable kinds and the table of item type codes, and answers lookups
 * over them by linear search. Each kind row names its request, response and record elements, the
 * feature bits its query accepts, and the line aggregates its records may carry. Request writing
 * and record filtering ask a kind through has, isLineElement and isRecordElement. The item table
 * lets the mixed Item kind, whose ret is empty, recognise any of twelve item record elements and
 * map each to a code from 1 to 12, leaving 0 to mean not an item.
 */
#include "qb/qbxml/QueryKinds.h"

#include <stdexcept>
#include <string>

namespace vxe::qb {

namespace {

using namespace feature;

// Every list kind takes name filters. The transaction base adds iteration and the
// reference-number, entity and account filters, and single rows add further bits on top.
constexpr unsigned kListQuery = NameFilters;
constexpr unsigned kTxnQuery = Iterator | RefNumberFilters | EntityFilter | AccountFilter;

// Builds a list row from one token: VXE_LIST(Customer, f) gives "Customer", "CustomerQueryRq",
// "CustomerQueryRs" and "CustomerRet", with every line element left empty.
#define VXE_LIST(Name, features)                                                                   \
  QueryKind {                                                                                      \
#Name, #Name "QueryRq", #Name "QueryRs", #Name "Ret", Family::List, (features), {}, {}, {}, {} \
  }
// Like VXE_LIST but for transactions: it fills the item, group and expense line names and the two
// further line names, and a kind that lacks one passes an empty string.
#define VXE_TXN(Name, features, item, group, expense, other1, other2)                                      \
  QueryKind {                                                                                              \
#Name, #Name "QueryRq", #Name "QueryRs", #Name "Ret", Family::Txn, (features), item, group, expense, { \
      other1, other2                                                                                       \
    }                                                                                                      \
  }

constexpr unsigned kItems = kListQuery | Iterator | OwnerID;
constexpr unsigned kSales = kTxnQuery | IncludeLineItems | OwnerID;
constexpr unsigned kPurchaseLines = kTxnQuery | IncludeLineItems | OwnerID;

// Lookups return the first row whose field matches, so each name and request element appears once
// here. The Item row is written by hand because its record element is any item element rather than
// one fixed name, which its empty ret signals.
const QueryKind kKinds[] = {
    // Lists.
    VXE_LIST(Account, kListQuery | OwnerID),
    VXE_LIST(Customer, kListQuery | Iterator | OwnerID),
    VXE_LIST(Vendor, kListQuery | Iterator | OwnerID),
    VXE_LIST(Employee, kListQuery | OwnerID),
    VXE_LIST(OtherName, kListQuery | OwnerID),
    QueryKind{"Item", "ItemQueryRq", "ItemQueryRs", "", Family::List, kItems, {}, {}, {}, {}},
    VXE_LIST(ItemService, kItems),
    VXE_LIST(ItemNonInventory, kItems),
    VXE_LIST(ItemOtherCharge, kItems),
    VXE_LIST(ItemInventory, kItems),
    VXE_LIST(ItemInventoryAssembly, kItems),
    VXE_LIST(ItemFixedAsset, kItems),
    VXE_LIST(ItemSubtotal, kItems),
    VXE_LIST(ItemDiscount, kItems),
    VXE_LIST(ItemPayment, kItems),
    VXE_LIST(ItemSalesTax, kItems),
    VXE_LIST(ItemSalesTaxGroup, kItems),
    VXE_LIST(ItemGroup, kItems),
    VXE_LIST(PriceLevel, kListQuery),
    VXE_LIST(Class, kListQuery),
    VXE_LIST(SalesTaxCode, kListQuery),
    VXE_LIST(PayrollItemWage, kListQuery),
    VXE_LIST(PayrollItemNonWage, kListQuery),
    VXE_LIST(UnitOfMeasureSet, kListQuery),
    // Sales.
    VXE_TXN(Invoice, kSales | PaidStatus | IncludeLinkedTxns, "InvoiceLineRet", "InvoiceLineGroupRet", "", "", ""),
    VXE_TXN(SalesOrder, kSales | IncludeLinkedTxns, "SalesOrderLineRet", "SalesOrderLineGroupRet", "", "", ""),
    VXE_TXN(SalesReceipt, kSales, "SalesReceiptLineRet", "SalesReceiptLineGroupRet", "", "", ""),
    VXE_TXN(Estimate, kSales | IncludeLinkedTxns, "EstimateLineRet", "EstimateLineGroupRet", "", "", ""),
    VXE_TXN(CreditMemo, kSales | IncludeLinkedTxns, "CreditMemoLineRet", "CreditMemoLineGroupRet", "", "", ""),
    VXE_TXN(ReceivePayment, kSales, "", "", "", "AppliedToTxnRet", ""),
    VXE_TXN(Charge, kTxnQuery | PaidStatus | IncludeLinkedTxns | OwnerID, "", "", "", "", ""),
    // Purchases.
    VXE_TXN(Bill, kPurchaseLines | PaidStatus | IncludeLinkedTxns, "ItemLineRet", "ItemGroupLineRet", "ExpenseLineRet",
            "", ""),
    VXE_TXN(ItemReceipt, kPurchaseLines | IncludeLinkedTxns, "ItemLineRet", "ItemGroupLineRet", "ExpenseLineRet", "",
            ""),
    VXE_TXN(VendorCredit, kPurchaseLines | IncludeLinkedTxns, "ItemLineRet", "ItemGroupLineRet", "ExpenseLineRet", "",
            ""),
    VXE_TXN(BillPaymentCheck, kSales, "", "", "", "AppliedToTxnRet", ""),
    VXE_TXN(BillPaymentCreditCard, kSales, "", "", "", "AppliedToTxnRet", ""),
    VXE_TXN(PurchaseOrder, kSales | IncludeLinkedTxns, "PurchaseOrderLineRet", "PurchaseOrderLineGroupRet", "", "", ""),
    // Banking and time.
    VXE_TXN(Check, kPurchaseLines | IncludeLinkedTxns, "ItemLineRet", "ItemGroupLineRet", "ExpenseLineRet", "", ""),
    VXE_TXN(CreditCardCharge, kPurchaseLines, "ItemLineRet", "ItemGroupLineRet", "ExpenseLineRet", "", ""),
    VXE_TXN(CreditCardCredit, kPurchaseLines, "ItemLineRet", "ItemGroupLineRet", "ExpenseLineRet", "", ""),
    VXE_TXN(JournalEntry, kSales, "", "", "", "JournalDebitLine", "JournalCreditLine"),
    VXE_TXN(Deposit, Iterator | EntityFilter | AccountFilter | IncludeLineItems | OwnerID, "", "", "", "DepositLineRet",
            ""),
    VXE_TXN(TimeTracking, Iterator | EntityFilter, "", "", "", "", ""),
    VXE_TXN(Transfer, Iterator, "", "", "", "", ""),
};

#undef VXE_LIST
#undef VXE_TXN

// Read by itemTypeOfRet and itemTypeByCode. Codes start at 1 so that 0 stays free to mean no item.
const ItemTypeEntry kItemTypes[] = {
    {1, "ItemServiceRet", "ItemService", "Service"},
    {2, "ItemInventoryRet", "ItemInventory", "Inventory"},
    {3, "ItemNonInventoryRet", "ItemNonInventory", "NonInventory"},
    {4, "ItemOtherChargeRet", "ItemOtherCharge", "OtherCharge"},
    {5, "ItemSubtotalRet", "ItemSubtotal", "Subtotal"},
    {6, "ItemGroupRet", "ItemGroup", "Group"},
    {7, "ItemDiscountRet", "ItemDiscount", "Discount"},
    {8, "ItemPaymentRet", "ItemPayment", "Payment"},
    {9, "ItemSalesTaxRet", "ItemSalesTax", "SalesTax"},
    {10, "ItemSalesTaxGroupRet", "ItemSalesTaxGroup", "SalesTaxGroup"},
    {11, "ItemInventoryAssemblyRet", "ItemInventoryAssembly", "InventoryAssembly"},
    {12, "ItemFixedAssetRet", "ItemFixedAsset", "FixedAsset"},
};

}  // namespace

bool QueryKind::isLineElement(std::string_view element) const {
  // Most rows leave several line names empty, so without this check an empty name would match
  // those blanks.
  if (element.empty()) return false;
  return element == itemLine || element == itemGroupLine || element == expenseLine || element == otherLines[0] ||
         element == otherLines[1];
}

bool QueryKind::isRecordElement(std::string_view element) const {
  // Kinds with a fixed record element match it exactly. Only the Item kind falls through to the
  // item table, so for it "ItemServiceRet" counts as a record (code 1) while "InvoiceRet" does
  // not.
  if (!ret.empty()) return element == ret;
  return itemTypeOfRet(element) != 0;
}

std::span<const QueryKind> allQueryKinds() { return kKinds; }

const QueryKind* findQueryKind(std::string_view name) {
  for (const QueryKind& k : kKinds)
    if (k.name == name) return &k;
  return nullptr;
}

const QueryKind* findQueryKindByRequest(std::string_view request) {
  for (const QueryKind& k : kKinds)
    if (k.request == request) return &k;
  return nullptr;
}

const QueryKind& queryKind(std::string_view name) {
  if (const QueryKind* k = findQueryKind(name)) return *k;
  // Unlike findQueryKind, an unknown name here is an error rather than a null result.
  throw std::invalid_argument("no query kind named " + std::string(name));
}

std::span<const ItemTypeEntry> itemTypes() { return kItemTypes; }

// Returns the code of the first entry whose ret matches, and 0 for any other element, an empty
// name included.
int itemTypeOfRet(std::string_view retElement) {
  for (const ItemTypeEntry& e : kItemTypes)
    if (e.ret == retElement) return e.code;
  return 0;
}

const ItemTypeEntry* itemTypeByCode(int code) {
  for (const ItemTypeEntry& e : kItemTypes)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace vxe::qb
