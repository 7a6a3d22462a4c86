// Purchase orders: what the company orders from its vendors, item by item
// at cost, some orders shipped straight to a customer.

#include <algorithm>
#include <string>

#include "qbgen/DocumentLines.h"
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

// Each empty entry stands for no memo, and the same holds for the empty vendor message below.
constexpr const char* kMemos[] = {"Spring restock", "Urgent: \"site 4\" job", "Confirm lead time\r\nby phone",
                                  "Per catalogue 2024 & price list", ""};
constexpr const char* kVendorMessages[] = {"Please confirm receipt of this order.", "Deliver to rear dock.", ""};

// Writes one purchase order per write call. A single instance serves every order, so its random
// stream carries on from one order to the next and the output depends on the call order.
class PurchaseOrderWriter {
 public:
  explicit PurchaseOrderWriter(GeneratorContext& ctx)
      : ctx_(ctx),
        out_(ctx.out),
        e_(ctx.edition),
        m_(ctx.model),
        counts_(ctx.options.purchaseOrders),
        rng_(ctx.options.seed, "purchase orders"),
        lines_(ctx, rng_, true) {}

  void write(int index) {
    const Vendor& v = m_.vendors[rng_.below(m_.vendors.size())];
    const std::int64_t day = ctx_.spreadDay(rng_, index, counts_.count, 3);
    out_.open("PurchaseOrderRet");
    // Transaction numbers start at 44,000,001, one per order index.
    const GeneratorContext::TxnHead head = ctx_.txnHead(rng_, day, 44'000'001 + index);
    // draft fills the line list that subtotal and writeLines read, so it must run first.
    lines_.draft(counts_, day, head.created.utcSeconds);
    const std::int64_t total = lines_.subtotal();
    const int shipTo =
        !m_.customers.empty() && rng_.chance(15) ? static_cast<int>(rng_.below(m_.customers.size())) : -1;

    // The order of the out_ and ref calls is the element order of the record; moving one moves its
    // element in the output.
    ctx_.ref("VendorRef", v.ref);
    if (rng_.chance(30)) ctx_.refIf("ClassRef", m_.classes, static_cast<int>(rng_.below(m_.classes.size())));
    if (ctx_.features.sites) ctx_.ref("InventorySiteRef", m_.sites[rng_.below(m_.sites.size())]);
    ctx_.refIf("ShipToEntityRef", m_.customers, shipTo);
    if (e_.has(3.0) && rng_.chance(80)) ctx_.ref("TemplateRef", m_.templates[0]);
    out_.date("TxnDate", day);
    out_.text("RefNumber", "PO-" + std::to_string(index + 1));
    if (v.hasAddress) {
      ctx_.address("VendorAddress", v.address);
      ctx_.addressBlock("VendorAddressBlock", v.address);
    }
    // A ship-to customer without a ship address still gets its reference; only the address is left
    // out.
    if (shipTo >= 0 && m_.customers[static_cast<std::size_t>(shipTo)].hasShip) {
      const Address& ship = m_.customers[static_cast<std::size_t>(shipTo)].ship;
      ctx_.address("ShipAddress", ship);
      ctx_.addressBlock("ShipAddressBlock", ship);
    }
    ctx_.refIf("TermsRef", m_.terms, v.terms);
    // The due date is fixed at 30 days after the order date, whatever the vendor's terms.
    out_.date("DueDate", day + 30);
    if (rng_.chance(70)) out_.date("ExpectedDate", day + rng_.between(3, 40));
    if (rng_.chance(40)) ctx_.ref("ShipMethodRef", m_.shipMethods[rng_.below(m_.shipMethods.size())]);
    if (rng_.chance(10)) out_.text("FOB", "Origin");
    out_.amount("TotalAmount", total);
    if (ctx_.features.currency) {
      // A vendor with a negative currency index falls back to the first currency.
      ctx_.ref("CurrencyRef", m_.currencies[static_cast<std::size_t>(v.currency < 0 ? 0 : v.currency)].ref);
      out_.text("ExchangeRate", "1");
    }
    if (e_.has(2.1)) {
      const bool received = rng_.chance(40);
      // Only orders that were not received can be manually closed, and the 5% draw is skipped for
      // received ones.
      out_.boolean("IsManuallyClosed", !received && rng_.chance(5));
      out_.boolean("IsFullyReceived", received);
    }
    const char* memo = kMemos[rng_.below(std::size(kMemos))];
    if (*memo) out_.text("Memo", memo);
    const char* message = kVendorMessages[rng_.below(std::size(kVendorMessages))];
    if (*message) out_.text("VendorMsg", message);
    out_.boolean("IsToBePrinted", rng_.chance(30));
    if (e_.has(6.0)) out_.boolean("IsToBeEmailed", !v.email.empty() && rng_.chance(50));
    if (e_.has(6.0, NotUS)) {
      out_.boolean("IsTaxIncluded", false);
      ctx_.ref("SalesTaxCodeRef", m_.taxCodes[0].ref);
    }
    if (e_.has(6.0) && rng_.chance(10)) out_.text("Other1", "Buyer " + std::to_string(rng_.between(1, 9)));
    // Line records follow all header fields and come before the vendor's custom values.
    writeLines(shipTo);
    ctx_.customValues(v.custom);
    out_.close("PurchaseOrderRet");
    out_.flushIfLarge();
  }

 private:
  // A line with a negative item index is description-only: it gets its note, class, site location,
  // service date and other fields, but no quantity, rate, amount, customer, tax code or receiving
  // data.
  void writeLine(const DraftLine& l, int shipTo) {
    out_.open("PurchaseOrderLineRet");
    out_.preEscaped("TxnLineID", l.txnLineId);
    const Item* it = l.item >= 0 ? &m_.items[static_cast<std::size_t>(l.item)] : nullptr;
    if (it) ctx_.ref("ItemRef", it->ref);
    if (it && e_.has(7.0) && it->kind == ItemKind::Inventory)
      out_.text("ManufacturerPartNumber", "MPN-" + std::to_string(l.item));
    // A note takes precedence; otherwise the item's purchase description is used, or its sales
    // description when that is empty.
    if (l.note)
      out_.text("Desc", l.note);
    else if (it)
      out_.text("Desc", it->purchaseDesc.empty() ? it->desc : it->purchaseDesc);
    if (it) {
      out_.decimal("Quantity", l.qtyMilli, 3);
      if (l.uom >= 0) out_.text("UnitOfMeasure", lines_.unitName(l));
      out_.decimal("Rate", l.rateCents, 2);
    }
    ctx_.refIf("ClassRef", m_.classes, l.cls);
    if (it) {
      out_.amount("Amount", l.amount);
      if (lines_.lineTaxes()) out_.amount("TaxAmount", 0);
    }
    if (l.bin >= 0) ctx_.ref("InventorySiteLocationRef", m_.bins[static_cast<std::size_t>(l.bin)]);
    // Only item lines name the ship-to customer.
    ctx_.refIf("CustomerRef", m_.customers, it ? shipTo : -1);
    if (l.serviceDay >= 0) out_.date("ServiceDate", l.serviceDay);
    if (it && e_.has(6.0, NotUS)) ctx_.ref("SalesTaxCodeRef", m_.taxCodes[static_cast<std::size_t>(l.taxCode)].ref);
    if (it) {
      // Either the full quantity or none is marked received.
      out_.decimal("ReceivedQuantity", rng_.chance(40) ? l.qtyMilli : 0, 3);
      if (e_.has(11.0)) {
        out_.decimal("UnbilledQuantity", 0, 3);
        out_.boolean("IsBilled", false);
      }
      if (e_.has(2.1)) out_.boolean("IsManuallyClosed", false);
    }
    if (l.other1) out_.text("Other1", l.other1);
    if (l.other2) out_.text("Other2", l.other2);
    if (l.custom) ctx_.customValues(it->custom);
    out_.close("PurchaseOrderLineRet");
  }

  // Walks the drafted lines, writing plain lines directly and group lines as a wrapper around
  // their component lines.
  void writeLines(int shipTo) {
    const std::vector<DraftLine>& lines = lines_.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const DraftLine& l = lines[i];
      if (l.kind != DraftLine::Group) {
        writeLine(l, shipTo);
        continue;
      }
      const Item& group = m_.items[static_cast<std::size_t>(l.item)];
      out_.open("PurchaseOrderLineGroupRet");
      // The group's own line id is written only from edition 2.1.
      if (e_.has(2.1)) out_.preEscaped("TxnLineID", l.txnLineId);
      ctx_.ref("ItemGroupRef", group.ref);
      out_.text("Desc", group.desc);
      out_.decimal("Quantity", l.qtyMilli, 3);
      out_.boolean("IsPrintItemsInGroup", group.printItemsInGroup);
      out_.amount("TotalAmount", l.amount);
      for (int k = 0; k < l.components; ++k) writeLine(lines[++i], shipTo);
      if (l.custom) ctx_.customValues(group.custom);
      out_.close("PurchaseOrderLineGroupRet");
    }
  }

  GeneratorContext& ctx_;
  XmlStream& out_;
  const Edition& e_;
  const CompanyModel& m_;
  // The count in these settings drives both the day spread and the loop in writePurchaseOrders.
  const DocumentCounts& counts_;
  SplitMix64 rng_;
  DocumentLines lines_;
};

}  // namespace

void writePurchaseOrders(GeneratorContext& ctx) {
  const DocumentCounts& counts = ctx.options.purchaseOrders;
  // write indexes the vendor list, so with no vendors no response is written at all.
  if (counts.count <= 0 || ctx.model.vendors.empty()) return;
  PurchaseOrderWriter writer(ctx);
  ctx.beginResponse("PurchaseOrderQueryRs");
  for (int i = 0; i < counts.count; ++i) writer.write(i);
  ctx.endResponse("PurchaseOrderQueryRs");
}

}  // namespace vxe::qbgen
