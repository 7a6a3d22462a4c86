// Statement charges: one item charged to a customer's account, to be paid
// with the invoices.

#include <string>

#include "qbgen/DocumentLines.h"
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

constexpr const char* kDescs[] = {"Monthly service fee", "Late fee, \"overdue\" account", "Storage & handling",
                                  "Call-out charge\r\nafter hours"};

}  // namespace

void writeCharges(GeneratorContext& ctx) {
  const GeneratorOptions& o = ctx.options;
  const CompanyModel& m = ctx.model;
  const Edition& e = ctx.edition;
  auto& out = ctx.out;
  std::vector<int> chargeable;
  // Only service, other-charge and non-inventory items can be charged. The list is built even when
  // the section is skipped afterwards.
  for (std::size_t i = 0; i < m.items.size(); ++i) {
    const ItemKind k = m.items[i].kind;
    if (k == ItemKind::Service || k == ItemKind::OtherCharge || k == ItemKind::NonInventory)
      chargeable.push_back(static_cast<int>(i));
  }
  // The section is left out entirely, with no ChargeQueryRs, when no charges are asked for, when
  // there are no customers or chargeable items, or when the edition is below 2.0.
  if (o.charges <= 0 || m.customers.empty() || chargeable.empty() || !e.has(2.0)) return;
  SplitMix64 rng(o.seed, "charges");
  ctx.beginResponse("ChargeQueryRs");
  for (int index = 0; index < o.charges; ++index) {
    const int customer = static_cast<int>(rng.below(m.customers.size()));
    const Customer& c = m.customers[static_cast<std::size_t>(customer)];
    const Item& item = m.items[static_cast<std::size_t>(chargeable[rng.below(chargeable.size())])];
    const std::int64_t day = ctx.spreadDay(rng, index, o.charges, 2);
    out.open("ChargeRet");
    // Called after ChargeRet is opened, so its elements land inside the record; charge index 0
    // gets transaction number 40000001.
    const GeneratorContext::TxnHead head = ctx.txnHead(rng, day, 40'000'001 + index);
    ctx.ref("CustomerRef", c.ref);
    out.date("TxnDate", day);
    const std::string refNumber = "SC-" + std::to_string(index + 1);
    out.text("RefNumber", refNumber);
    ctx.ref("ItemRef", item.ref);
    // A whole quantity of 1 to 4 in thousandths, such as 3000. Amount is derived from it and the
    // item's price through scaleRound, and Rate writes that price.
    const std::int64_t qtyMilli = rng.between(1, 4) * 1000;
    const std::int64_t amount = scaleRound(qtyMilli, item.priceCents, 1000);
    out.decimal("Quantity", qtyMilli, 3);
    out.decimal("Rate", item.priceCents, 2);
    out.amount("Amount", amount);
    const bool paid = rng.chance(50);
    // A paid charge has nothing remaining; IsPaid repeats this only from edition 3.0.
    out.amount("BalanceRemaining", paid ? 0 : amount);
    out.text("Desc", kDescs[rng.below(std::size(kDescs))]);
    ctx.refIf("ARAccountRef", m.accounts, m.arAccount);
    if (rng.chance(30)) ctx.refIf("ClassRef", m.classes, static_cast<int>(rng.below(m.classes.size())));
    if (rng.chance(60)) out.date("BilledDate", day + rng.between(0, 10));
    out.date("DueDate", day + 30);
    if (e.has(3.0)) out.boolean("IsPaid", paid);
    out.close("ChargeRet");
    out.flushIfLarge();
    // Each charge joins the receivables beside the invoices, for sections later in the document
    // order to apply payments to.
    ctx.receivables.push_back({"Charge", head.txnId, refNumber, day, amount, customer});
  }
  ctx.endResponse("ChargeQueryRs");
}

}  // namespace vxe::qbgen
