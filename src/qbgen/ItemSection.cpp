/*
 * Writes the company's items as one ItemQueryRs response, with one element per item in model order
 * and the element name chosen from the item's kind. writeItems builds a single ItemWriter. Its
 * write method emits the shared list head and the active flag, hands off to one per-kind writer,
 * then writes custom values and closes the element. Optional fields depend on the Edition and on
 * draws from one generator built from the options seed and the label "items". Because the draws
 * are sequential, adding, removing or reordering any rng_ call shifts every later random value for
 * the same seed.
 */
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

// Gives the element name that write opens and later closes with the same pointer, so the open and
// close tags always match.
const char* retName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Service: return "ItemServiceRet";
    case ItemKind::NonInventory: return "ItemNonInventoryRet";
    case ItemKind::OtherCharge: return "ItemOtherChargeRet";
    case ItemKind::Inventory: return "ItemInventoryRet";
    case ItemKind::InventoryAssembly: return "ItemInventoryAssemblyRet";
    case ItemKind::FixedAsset: return "ItemFixedAssetRet";
    case ItemKind::Subtotal: return "ItemSubtotalRet";
    case ItemKind::Discount: return "ItemDiscountRet";
    case ItemKind::Payment: return "ItemPaymentRet";
    case ItemKind::SalesTax: return "ItemSalesTaxRet";
    case ItemKind::SalesTaxGroup: return "ItemSalesTaxGroupRet";
    case ItemKind::Group: return "ItemGroupRet";
  }
  // Reached only when kind holds a value outside the listed enumerators; such an item is written
  // under the service element name.
  return "ItemServiceRet";
}

// True for six kinds: service, non-inventory, other charge, inventory, assembly and discount. The
// result is passed on as the second argument of listHead.
bool hasFullName(ItemKind k) {
  return k == ItemKind::Service || k == ItemKind::NonInventory || k == ItemKind::OtherCharge ||
         k == ItemKind::Inventory || k == ItemKind::InventoryAssembly || k == ItemKind::Discount;
}

class ItemWriter {
 public:
  // Holds references into ctx, so the writer must not outlive the context; only the generator is
  // owned here.
  explicit ItemWriter(GeneratorContext& ctx)
      : ctx_(ctx), out_(ctx.out), e_(ctx.edition), m_(ctx.model), rng_(ctx.options.seed, "items") {}

  void write(const Item& it) {
    const char* ret = retName(it.kind);
    out_.open(ret);
    ctx_.listHead(it, hasFullName(it.kind));
    // The edition test comes first, so the 40% draw is taken only for inventory items of a
    // qualifying edition. The value is "00" followed by an 11-digit number, 13 characters in all.
    if (e_.has(12.0, NotAU) && it.kind == ItemKind::Inventory && rng_.chance(40))
      out_.text("BarCodeValue", "00" + std::to_string(rng_.between(10000000000, 99999999999)));
    out_.boolean("IsActive", it.active);
    switch (it.kind) {
      case ItemKind::Service:
      case ItemKind::NonInventory:
      case ItemKind::OtherCharge: salesItem(it); break;
      case ItemKind::Inventory:
      case ItemKind::InventoryAssembly: inventoryItem(it); break;
      case ItemKind::FixedAsset: fixedAsset(it); break;
      case ItemKind::Subtotal: subtotal(it); break;
      case ItemKind::Discount: discount(it); break;
      case ItemKind::Payment: payment(it); break;
      case ItemKind::SalesTax: salesTax(it); break;
      case ItemKind::SalesTaxGroup: salesTaxGroup(it); break;
      case ItemKind::Group: group(it); break;
    }
    ctx_.customValues(it.custom);
    out_.close(ret);
  }

 private:
  // The edition test short-circuits the draw. When the edition has 12.0 and the 20% chance passes,
  // m_.classes must be non-empty, since below is given its size.
  void classRef() {
    if (e_.has(12.0) && rng_.chance(20)) ctx_.ref("ClassRef", m_.classes[rng_.below(m_.classes.size())].ref);
  }
  void parentAndLevel(const Item& it) {
    ctx_.refIf("ParentRef", m_.items, it.parent);
    out_.integer("Sublevel", it.sublevel);
  }
  void uomSet(const Item& it) {
    if (e_.has(7.0)) ctx_.refIf("UnitOfMeasureSetRef", m_.uomSets, it.uomSet);
  }
  void taxIncludedAndCode(const Item& it) {
    if (e_.has(6.0, NotUS)) out_.boolean("IsTaxIncluded", false);
    // taxCode is used directly as an index, so it must be non-negative and within m_.taxCodes.
    ctx_.ref("SalesTaxCodeRef", m_.taxCodes[static_cast<std::size_t>(it.taxCode)].ref);
  }
  void purchaseTaxCode() {
    // Always names the first tax code, whatever the item's own sales tax code is.
    if (e_.has(6.0, NotUS)) ctx_.ref("PurchaseTaxCodeRef", m_.taxCodes[0].ref);
  }
  void externalGuid() {
    if (e_.has(8.0) && rng_.chance(5)) out_.text("ExternalGUID", guid());
  }
  // Builds a brace-wrapped string of 32 uppercase hex digits with hyphens before digits 8, 12, 16
  // and 20. That gives 8-4-4-4-12 groups, 38 characters and 32 draws from rng_.
  std::string guid() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string g = "{";
    for (int i = 0; i < 32; ++i) {
      if (i == 8 || i == 12 || i == 16 || i == 20) g.push_back('-');
      g.push_back(kHex[rng_.below(16)]);
    }
    return g + "}";
  }

  void salesItem(const Item& it) {
    classRef();
    parentAndLevel(it);
    if (it.kind == ItemKind::NonInventory && e_.has(7.0) && rng_.chance(30))
      out_.text("ManufacturerPartNumber", "MPN-" + std::to_string(rng_.between(1000, 9999)));
    // Other-charge items never get a unit of measure set.
    if (it.kind != ItemKind::OtherCharge) uomSet(it);
    taxIncludedAndCode(it);
    // A zero cost selects the single-price SalesOrPurchase block with one account. Any other cost,
    // negative included, selects SalesAndPurchase, which has separate sales and purchase sides, a
    // purchase tax code and a preferred vendor.
    if (it.costCents == 0) {
      out_.open("SalesOrPurchase");
      out_.text("Desc", it.desc);
      out_.decimal("Price", it.priceCents, 2);
      ctx_.refIf("AccountRef", m_.accounts, it.incomeAccount);
      out_.close("SalesOrPurchase");
    } else {
      out_.open("SalesAndPurchase");
      out_.text("SalesDesc", it.desc);
      out_.decimal("SalesPrice", it.priceCents, 2);
      ctx_.refIf("IncomeAccountRef", m_.accounts, it.incomeAccount);
      out_.text("PurchaseDesc", it.purchaseDesc);
      out_.decimal("PurchaseCost", it.costCents, 2);
      purchaseTaxCode();
      ctx_.refIf("ExpenseAccountRef", m_.accounts, it.expenseAccount);
      ctx_.refIf("PrefVendorRef", m_.vendors, it.prefVendor);
      out_.close("SalesAndPurchase");
    }
    // Only an other-charge item whose name is exactly "Finance Charge" gets the special item type.
    if (it.kind == ItemKind::OtherCharge && e_.has(6.0) && it.name == "Finance Charge")
      out_.text("SpecialItemType", "FinanceCharge");
    externalGuid();
  }

  void inventoryItem(const Item& it) {
    const bool assembly = it.kind == ItemKind::InventoryAssembly;
    classRef();
    parentAndLevel(it);
    // Assemblies need edition 12.0 for a part number and other inventory items need 7.0; both then
    // pass a 50% draw.
    if (e_.has(assembly ? 12.0 : 7.0) && rng_.chance(50))
      out_.text("ManufacturerPartNumber", "MPN-" + std::to_string(rng_.between(1000, 9999)));
    uomSet(it);
    taxIncludedAndCode(it);
    out_.text("SalesDesc", it.desc);
    out_.decimal("SalesPrice", it.priceCents, 2);
    ctx_.refIf("IncomeAccountRef", m_.accounts, it.incomeAccount);
    out_.text("PurchaseDesc", it.purchaseDesc);
    out_.decimal("PurchaseCost", it.costCents, 2);
    purchaseTaxCode();
    ctx_.refIf("COGSAccountRef", m_.accounts, it.cogsAccount);
    ctx_.refIf("PrefVendorRef", m_.vendors, it.prefVendor);
    ctx_.refIf("AssetAccountRef", m_.accounts, it.assetAccount);
    // The same 0 to 50 draw is written as BuildPoint for assemblies and as ReorderPoint otherwise.
    out_.decimal(assembly ? "BuildPoint" : "ReorderPoint", rng_.between(0, 50), 0);
    if (e_.has(13.0)) out_.decimal("Max", rng_.between(100, 900), 0);
    out_.decimal("QuantityOnHand", it.onHandMilli, 3);
    out_.decimal("AverageCost", it.costCents, 2);
    out_.decimal("QuantityOnOrder", rng_.between(0, 40), 0);
    // Assemblies always get a sales-order quantity; plain inventory items get one only when the
    // edition has 2.0.
    if (assembly || e_.has(2.0)) out_.decimal("QuantityOnSalesOrder", rng_.between(0, 20), 0);
    externalGuid();
    // Component lines come after the external GUID and only for assemblies; an empty component
    // list writes none.
    if (assembly) {
      for (const auto& c : it.components) {
        out_.open("ItemInventoryAssemblyLine");
        ctx_.refIf("ItemInventoryRef", m_.items, c.item);
        out_.decimal("Quantity", c.quantityMilli, 3);
        out_.close("ItemInventoryAssemblyLine");
      }
    }
  }

  void fixedAsset(const Item& it) {
    classRef();
    out_.text("AcquiredAs", rng_.chance(70) ? "New" : "Old");
    out_.text("PurchaseDesc", it.desc);
    // The purchase date is firstTxnDay minus a draw from below(1500), so it falls on or before the
    // first transaction day.
    out_.date("PurchaseDate", m_.firstTxnDay - static_cast<std::int64_t>(rng_.below(1500)));
    out_.decimal("PurchaseCost", it.costCents, 2);
    if (!m_.vendors.empty()) out_.text("VendorOrPayeeName", m_.vendors[rng_.below(m_.vendors.size())].name);
    ctx_.refIf("AssetAccountRef", m_.accounts, it.assetAccount);
    out_.text("AssetDesc", it.desc);
    if (rng_.chance(50)) out_.text("Location", "Head office");
    if (rng_.chance(50)) out_.text("SerialNumber", "FA-" + std::to_string(rng_.between(100000, 999999)));
    out_.text("AssetNumber", std::to_string(rng_.between(1, 9999)));
    out_.amount("CostBasis", it.costCents);
    externalGuid();
  }

  void subtotal(const Item& it) {
    out_.text("ItemDesc", it.desc);
    externalGuid();
  }

  void discount(const Item& it) {
    classRef();
    parentAndLevel(it);
    out_.text("ItemDesc", it.desc);
    ctx_.ref("SalesTaxCodeRef", m_.taxCodes[static_cast<std::size_t>(it.taxCode)].ref);
    // A percent-rate discount writes percentMilli with three decimals; otherwise the fixed
    // discount comes from priceCents with two.
    if (it.percentRate)
      out_.decimal("DiscountRatePercent", it.percentMilli, 3);
    else
      out_.decimal("DiscountRate", it.priceCents, 2);
    ctx_.refIf("AccountRef", m_.accounts, it.incomeAccount);
    externalGuid();
  }

  void payment(const Item& it) {
    classRef();
    out_.text("ItemDesc", it.desc);
    ctx_.refIf("DepositToAccountRef", m_.accounts, m_.undepositedFunds);
    // m_.paymentMethods must be non-empty, since below is given its size.
    ctx_.ref("PaymentMethodRef", m_.paymentMethods[rng_.below(m_.paymentMethods.size())]);
    externalGuid();
  }

  void salesTax(const Item& it) {
    classRef();
    out_.text("ItemDesc", it.desc);
    out_.decimal("TaxRate", it.percentMilli, 3);
    // With no vendors the tax vendor is left out and no draw is taken.
    if (!m_.vendors.empty()) ctx_.ref("TaxVendorRef", m_.vendors[rng_.below(m_.vendors.size())].ref);
    externalGuid();
  }

  void salesTaxGroup(const Item& it) {
    out_.text("ItemDesc", it.desc);
    externalGuid();
    for (int t : it.taxItems) ctx_.refIf("ItemSalesTaxRef", m_.items, t);
  }

  void group(const Item& it) {
    out_.text("ItemDesc", it.desc);
    out_.boolean("IsPrintItemsInGroup", it.printItemsInGroup);
    externalGuid();
    for (const auto& c : it.components) {
      out_.open("ItemGroupLine");
      ctx_.refIf("ItemRef", m_.items, c.item);
      out_.decimal("Quantity", c.quantityMilli, 3);
      // c.item is used unchecked as an index here, so every group component must name an existing
      // item.
      const Item& part = m_.items[static_cast<std::size_t>(c.item)];
      if (e_.has(7.0) && part.uomSet >= 0)
        out_.text("UnitOfMeasure", m_.uomSets[static_cast<std::size_t>(part.uomSet)].units.front().name);
      out_.close("ItemGroupLine");
    }
  }

  GeneratorContext& ctx_;
  XmlStream& out_;
  const Edition& e_;
  const CompanyModel& m_;
  SplitMix64 rng_;
};

}  // namespace

void writeItems(GeneratorContext& ctx) {
  // With no items nothing is written, not even an empty response.
  if (ctx.model.items.empty()) return;
  ctx.beginResponse("ItemQueryRs");
  ItemWriter writer(ctx);
  for (const Item& it : ctx.model.items) writer.write(it);
  ctx.endResponse("ItemQueryRs");
}

}  // namespace vxe::qbgen
