#include "retrieve/lists/GetItemList.h"

#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

// The item type codes whose records have cells of their own.
constexpr int kService = 1, kInventory = 2, kNonInventory = 3, kOtherCharge = 4, kDiscount = 7, kAssembly = 11;

// Prices, costs and quantities keep the precision the company gives them
// (the item's own figures, never rounded to single precision).
//
// Inventory parts and assemblies: sold and bought, kept in stock.
constexpr CellSpec kStockCells[] = {
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Purchase Description", "PurchaseDesc"},
    {"Purchase Cost", "PurchaseCost", CellKind::Price},
    {"Sales Description", "SalesDesc"},
    {"Sales Cost", "SalesPrice", CellKind::Price},
    {"Preferred Vendor", "PrefVendorRef.FullName"},
    {"Sales Tax Code", "SalesTaxCodeRef.FullName"},
    {"Account/Income Account", "IncomeAccountRef.FullName"},
    {"Expense/COGS Account", "COGSAccountRef.FullName"},
    {"Asset Account", "AssetAccountRef.FullName"},
    {"Qty on Hand", "QuantityOnHand", CellKind::Quantity},
    {"Qty on Order", "QuantityOnOrder", CellKind::Quantity},
    {"Qty on Sales Order", "QuantityOnSalesOrder", CellKind::Quantity},
    {"Average Cost", "AverageCost", CellKind::Price},
    {"Max", "Max"},
    // Only connections from interface version 12 have the column.
    {"BarCodeValue", "BarCodeValue", CellKind::Text, Column::Optional},
};
// An assembly is restocked by its build point, which this list does not show.
constexpr CellSpec kInventoryCells[] = {{"Reorder Point", "ReorderPoint"}};
constexpr CellSpec kInventoryFrom7[] = {{"MFG Part No", "ManufacturerPartNumber"},
                                        {"Unit of Measure", "UnitOfMeasureSetRef.FullName"}};
constexpr CellSpec kAssemblyFrom7[] = {{"Unit of Measure", "UnitOfMeasureSetRef.FullName"}};

// Services, non-inventory parts and other charges that are both sold and
// bought carry both sides of the trade...
constexpr CellSpec kSoldAndBoughtCells[] = {
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Purchase Description", "SalesAndPurchase.PurchaseDesc"},
    {"Purchase Cost", "SalesAndPurchase.PurchaseCost", CellKind::Price},
    {"Sales Description", "SalesAndPurchase.SalesDesc"},
    {"Sales Cost", "SalesAndPurchase.SalesPrice", CellKind::Price},
    {"Preferred Vendor", "SalesAndPurchase.PrefVendorRef.FullName"},
    {"Sales Tax Code", "SalesTaxCodeRef.FullName"},
    {"Account/Income Account", "SalesAndPurchase.IncomeAccountRef.FullName"},
    {"Expense/COGS Account", "SalesAndPurchase.ExpenseAccountRef.FullName"},
};
// ...those only sold or only bought have one description, price and account.
constexpr CellSpec kSoldOrBoughtCells[] = {
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Sales Description", "SalesOrPurchase.Desc"},
    {"Sales Cost", "SalesOrPurchase.Price", CellKind::Price},
    {"Sales Tax Code", "SalesTaxCodeRef.FullName"},
    {"Account/Income Account", "SalesOrPurchase.AccountRef.FullName"},
};
constexpr CellSpec kNonInventoryFrom7[] = {{"Max", "Max"}, {"MFG Part No", "ManufacturerPartNumber"}};
constexpr CellSpec kServiceFrom7[] = {{"MFG Part No", "ManufacturerPartNumber"}};

// A discount's amount is a currency amount; a percentage discount has none.
constexpr CellSpec kDiscountCells[] = {
    {"Is Active", "IsActive", CellKind::ActiveFlag},      {"Sales Description", "ItemDesc"},
    {"Sales Cost", "DiscountRate", CellKind::ListAmount}, {"Sales Tax Code", "SalesTaxCodeRef.FullName"},
    {"Account/Income Account", "AccountRef.FullName"},
};

// Every item type's cells, bound once to the layout.
struct ItemCells {
  ItemCells(const RowBuilder& row, const LayoutContext& layout)
      : listId(row.requireSlot("ListID")),
        type(row.requireSlot("Item Type")),
        name(row.requireSlot("Item Name")),
        stock(row, kStockCells),
        inventory(row, kInventoryCells),
        inventoryFrom7(row, kInventoryFrom7),
        assemblyFrom7(row, kAssemblyFrom7),
        soldAndBought(row, kSoldAndBoughtCells),
        soldOrBought(row, kSoldOrBoughtCells),
        nonInventoryFrom7(row, kNonInventoryFrom7),
        serviceFrom7(row, kServiceFrom7),
        discount(row, kDiscountCells),
        customFields(row, layout, "Item") {}

  int listId, type, name;
  RecordCells stock, inventory, inventoryFrom7, assemblyFrom7, soldAndBought, soldOrBought, nonInventoryFrom7,
      serviceFrom7, discount;
  CustomFieldCells customFields;
};

// The cells of the item's type. Subtotals, groups, payments, sales taxes,
// sales tax groups and fixed assets show their identity only.
void setTypeCells(RowBuilder& row, const ItemCells& cells, const qb::Record& item, int code,
                  RetrievalContext& context) {
  const bool from7 = versionAtLeast(context, 7.0f);
  switch (code) {
    case kInventory:
      cells.stock.set(row, item, context);
      cells.inventory.set(row, item, context);
      if (from7) cells.inventoryFrom7.set(row, item, context);
      break;
    case kAssembly:
      cells.stock.set(row, item, context);
      if (from7) cells.assemblyFrom7.set(row, item, context);
      break;
    case kService:
    case kNonInventory:
    case kOtherCharge:
      (item.has("SalesAndPurchase") ? cells.soldAndBought : cells.soldOrBought).set(row, item, context);
      if (from7 && code == kNonInventory) cells.nonInventoryFrom7.set(row, item, context);
      if (from7 && code == kService) cells.serviceFrom7.set(row, item, context);
      break;
    case kDiscount: cells.discount.set(row, item, context); return;  // a discount carries no custom fields
    default: return;
  }
  cells.customFields.set(row, item);
}

EntryRows itemRows(RowBuilder& row, RetrievalContext& context) {
  return [&row, &context, cells = ItemCells(row, context.layout)](const qb::Record& item) {
    constexpr int kItemType = static_cast<int>(qb::EnumKind::ItemType);
    const int code = item.ItemType();
    row.beginRecord();
    row.set(cells.listId, textCell(item.text("ListID")));
    row.set(cells.type, context.library.EnumName(code, kItemType));
    row.set(cells.name, entryName(item, "FullName"));
    setTypeCells(row, cells, item, code, context);
    row.addTo(context.window.fg);
  };
}

void itemList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{.name = name,
                            .exportType = "Item List",
                            .progressSuffix = " items..",
                            .collection = &qb::QBGlobals::ItemQuery,
                            .customFields = true,
                            .itemType = 0,
                            .wholeList = wholeList,
                            .namePath = "FullName"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return itemRows(row, context); });
}

}  // namespace

void GetItemList(RetrievalContext& context) { itemList(context, "GetItemList", false); }

void GetItemListActiveInactive(RetrievalContext& context) { itemList(context, "GetItemListActiveInactive", true); }

}  // namespace vxe
