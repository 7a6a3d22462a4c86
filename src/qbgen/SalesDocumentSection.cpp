// Sales orders, estimates, sales receipts and credit memos: the customers'
// documents besides invoices. They share the invoice's shape - customer,
// addresses, terms, lines, sales tax, totals - but each keeps its own
// elements and its own order of them.

#include <algorithm>
#include <string>

#include "qbgen/DocumentLines.h"
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

// Only the kind decides which elements a record gets; the rest of SalesKindInfo drives counts,
// numbering and edition gating.
enum class SalesKind { Order, Estimate, Receipt, CreditMemo };

// One row per document kind. `since` is the edition version the kind needs; `counts` is a member
// pointer into GeneratorOptions giving how many records to write and how their lines are drafted;
// `refPrefix` goes before the 1-based RefNumber.
struct SalesKindInfo {
  SalesKind kind;
  const char* name;  // "SalesOrder": the response is name + "QueryRs", the record name + "Ret"
  double since;
  DocumentCounts GeneratorOptions::*counts;
  const char* refPrefix;
  std::int64_t firstNumber;  // TxnNumber of the first record
};

// The array order is the order the responses are written. The first TxnNumbers lie a million
// apart, so kinds don't share numbers while each count stays under 1,000,000.
constexpr SalesKindInfo kKinds[] = {
    {SalesKind::Order, "SalesOrder", 2.1, &GeneratorOptions::salesOrders, "SO-", 30'000'001},
    {SalesKind::Receipt, "SalesReceipt", 0, &GeneratorOptions::salesReceipts, "SR-", 31'000'001},
    {SalesKind::Estimate, "Estimate", 0, &GeneratorOptions::estimates, "E-", 32'000'001},
    {SalesKind::CreditMemo, "CreditMemo", 0, &GeneratorOptions::creditMemos, "CM-", 33'000'001},
};

// The memo pool holds quotes, an ampersand, angle brackets, CR LF and non-ASCII letters, which
// exercise text escaping. The empty last entry means the record gets no Memo element.
constexpr const char* kMemos[] = {"Thank you for your order",  "Spring fit-out, \"rush\"",        "Per quote #1142",
                                  "Müller & Söhne <priority>", "Returned: damaged\r\nin transit", ""};

// Writes every record of one kind. Its SplitMix64 stream is keyed by the kind's name, so one
// kind's draws don't depend on how many records another kind wrote. rng_ must stay declared before
// lines_, because lines_ is built with it.
class SalesDocumentWriter {
 public:
  SalesDocumentWriter(GeneratorContext& ctx, const SalesKindInfo& info)
      : ctx_(ctx),
        out_(ctx.out),
        e_(ctx.edition),
        f_(ctx.features),
        m_(ctx.model),
        info_(info),
        counts_(ctx.options.*info.counts),
        rng_(ctx.options.seed, info.name),
        lines_(ctx, rng_, false),
        line_(std::string(info.name) + "LineRet"),
        group_(std::string(info.name) + "LineGroupRet") {}

  // The elements are written in each kind's fixed schema order. All draws happen in a fixed
  // sequence, so inserting or moving a chance() or below() call changes every later value for the
  // same seed.
  void write(int index) {
    const int customer = static_cast<int>(rng_.below(m_.customers.size()));
    const Customer& c = m_.customers[static_cast<std::size_t>(customer)];
    const std::int64_t day = ctx_.spreadDay(rng_, index, counts_.count, 3);
    const std::string ret = std::string(info_.name) + "Ret";
    out_.open(ret);
    // TxnNumber is firstNumber + index; for example, the fifth sales order (index 4) gets
    // 30,000,005.
    const GeneratorContext::TxnHead head = ctx_.txnHead(rng_, day, info_.firstNumber + index);
    // The lines must be drafted before subtotal() and salesTax() can report their sums.
    lines_.draft(counts_, day, head.created.utcSeconds);
    const std::int64_t subtotal = lines_.subtotal();
    const std::int64_t tax = lines_.salesTax();
    const std::int64_t total = subtotal + tax;
    // The value is -1 when currencies are off, and a negative customer currency becomes 0. Index 0
    // keeps the 1.0000 rate and the plain AR account below.
    const int currency = f_.currency ? std::max(c.currency, 0) : -1;
    const SalesKind k = info_.kind;

    ctx_.ref("CustomerRef", c.ref);
    // Uses the customer's own class if set; otherwise a 30% chance of the first class, else -1.
    ctx_.refIf("ClassRef", m_.classes, c.classIndex >= 0 ? c.classIndex : rng_.chance(30) ? 0 : -1);
    // Only credit memos name an AR account, chosen per currency when the currency isn't index 0.
    if (k == SalesKind::CreditMemo)
      ctx_.refIf("ARAccountRef", m_.accounts,
                 currency > 0 ? m_.arByCurrency[static_cast<std::size_t>(currency)] : m_.arAccount);
    if (e_.has(3.0) && rng_.chance(80)) ctx_.ref("TemplateRef", m_.templates[rng_.below(3)]);
    out_.date("TxnDate", day);
    out_.text("RefNumber", info_.refPrefix + std::to_string(index + 1));
    if (c.hasBill) {
      ctx_.address("BillAddress", c.bill);
      ctx_.addressBlock("BillAddressBlock", c.bill);
    }
    // Estimates get a ship address only from edition 7.0.
    if (c.hasShip && (k != SalesKind::Estimate || e_.has(7.0))) {
      ctx_.address("ShipAddress", c.ship);
      ctx_.addressBlock("ShipAddressBlock", c.ship);
    }
    if (k == SalesKind::Receipt || k == SalesKind::CreditMemo) out_.boolean("IsPending", false);
    if (k == SalesKind::Estimate && e_.has(3.0)) out_.boolean("IsActive", rng_.chance(70));
    // Sales receipts carry payment details in place of PO number, terms, due date and shipping.
    if (k == SalesKind::Receipt) {
      receiptPayment(day);
    } else {
      if (rng_.chance(30)) out_.text("PONumber", "PO-" + std::to_string(rng_.between(10000, 99999)));
      if (c.terms >= 0) ctx_.ref("TermsRef", m_.terms[static_cast<std::size_t>(c.terms)]);
      // DueDate is the transaction day plus the days of the customer's terms, or the same day when
      // the customer has none.
      out_.date("DueDate", day + (c.terms >= 0 ? m_.termsDays[static_cast<std::size_t>(c.terms)] : 0));
      if (c.rep >= 0) ctx_.ref("SalesRepRef", m_.salesReps[static_cast<std::size_t>(c.rep)]);
      if (rng_.chance(10)) out_.text("FOB", rng_.chance(50) ? "Origin" : "Destination");
      if (k != SalesKind::Estimate) shipping(day);
    }
    out_.amount("Subtotal", subtotal);
    if (m_.defaultTaxItem >= 0) {
      ctx_.refIf("ItemSalesTaxRef", m_.items, m_.defaultTaxItem);
      out_.decimal("SalesTaxPercentage", lines_.taxPercentMilli(), 3);
    }
    out_.amount("SalesTaxTotal", tax);
    out_.amount("TotalAmount", total);
    // Either the whole total stays open (40%) or none of it. The chance is drawn only for credit
    // memos, because the && short-circuits.
    const std::int64_t remaining = k == SalesKind::CreditMemo && rng_.chance(40) ? total : 0;
    if (k == SalesKind::CreditMemo && e_.has(2.0)) out_.amount("CreditRemaining", remaining);
    // The exchange rate is kept in ten-thousandths: rateMicro / 100 turns millionths into that
    // scale, e.g. 1,234,567 becomes 12345, written as "1.2345". The home-currency amount is the
    // document amount scaled by rate4 / 10000.
    std::int64_t rate4 = 10000;
    if (currency >= 0) {
      if (currency > 0) rate4 = m_.currencies[static_cast<std::size_t>(currency)].rateMicro / 100;
      ctx_.ref("CurrencyRef", m_.currencies[static_cast<std::size_t>(currency)].ref);
      out_.decimal("ExchangeRate", rate4, 4);
      if (e_.has(8.0))
        out_.amount(k == SalesKind::CreditMemo ? "CreditRemainingInHomeCurrency" : "TotalAmountInHomeCurrency",
                    scaleRound(k == SalesKind::CreditMemo ? remaining : total, rate4, 10000));
    }
    if (k == SalesKind::Order) {
      out_.boolean("IsManuallyClosed", rng_.chance(5));
      out_.boolean("IsFullyInvoiced", rng_.chance(30));
    }
    // An empty pick writes no Memo at all.
    const char* memo = kMemos[rng_.below(std::size(kMemos))];
    if (*memo) out_.text("Memo", memo);
    if (rng_.chance(35)) ctx_.ref("CustomerMsgRef", m_.customerMsgs[rng_.below(m_.customerMsgs.size())]);
    if (k != SalesKind::Estimate) out_.boolean("IsToBePrinted", rng_.chance(30));
    // IsToBeEmailed can only be true when the customer has an email address.
    if (e_.has(6.0)) out_.boolean("IsToBeEmailed", !c.email.empty() && rng_.chance(40));
    if (e_.has(6.0, NotUS)) out_.boolean("IsTaxIncluded", false);
    ctx_.ref("CustomerSalesTaxCodeRef", m_.taxCodes[static_cast<std::size_t>(c.taxCode)].ref);
    if (k == SalesKind::Receipt) ctx_.refIf("DepositToAccountRef", m_.accounts, m_.undepositedFunds);
    if (e_.has(6.0) && rng_.chance(10)) out_.text("Other", "Job #" + std::to_string(rng_.between(100, 999)));
    // The lines follow all header elements and come before the record's custom values.
    writeLines();
    ctx_.customValues(c.custom);
    out_.close(ret);
    out_.flushIfLarge();
  }

 private:
  // The first payment method alone gets a check number, and the due date is the sale day itself.
  void receiptPayment(std::int64_t day) {
    const int method = static_cast<int>(rng_.below(m_.paymentMethods.size()));
    if (method == 0) out_.integer("CheckNumber", rng_.between(100, 9999));
    ctx_.ref("PaymentMethodRef", m_.paymentMethods[static_cast<std::size_t>(method)]);
    out_.date("DueDate", day);
    if (rng_.chance(40)) ctx_.ref("SalesRepRef", m_.salesReps[rng_.below(m_.salesReps.size())]);
    if (rng_.chance(30)) {
      out_.date("ShipDate", day + rng_.between(0, 3));
      ctx_.ref("ShipMethodRef", m_.shipMethods[rng_.below(m_.shipMethods.size())]);
    }
  }

  void shipping(std::int64_t day) {
    if (rng_.chance(50)) out_.date("ShipDate", day + rng_.between(0, 5));
    if (rng_.chance(40)) ctx_.ref("ShipMethodRef", m_.shipMethods[rng_.below(m_.shipMethods.size())]);
  }

  // A line without an item (item < 0) writes only its description and the location, tax and other
  // fields. Quantity, rate and amount need an item.
  void writeLine(const DraftLine& l) {
    const SalesKind k = info_.kind;
    out_.open(line_);
    out_.preEscaped("TxnLineID", l.txnLineId);
    const Item* it = l.item >= 0 ? &m_.items[static_cast<std::size_t>(l.item)] : nullptr;
    if (it) ctx_.ref("ItemRef", it->ref);
    if (l.note)
      out_.text("Desc", l.note);
    else if (it)
      out_.text("Desc", it->desc);
    if (it) {
      out_.decimal("Quantity", l.qtyMilli, 3);
      if (l.uom >= 0) out_.text("UnitOfMeasure", lines_.unitName(l));
      out_.decimal("Rate", l.rateCents, 2);
    }
    ctx_.refIf("ClassRef", m_.classes, l.cls);
    if (it) {
      out_.amount("Amount", l.amount);
      if (lines_.lineTaxes()) out_.amount("TaxAmount", l.taxAmount);
    }
    if (l.site >= 0) ctx_.ref("InventorySiteRef", m_.sites[static_cast<std::size_t>(l.site)]);
    if (l.bin >= 0) ctx_.ref("InventorySiteLocationRef", m_.bins[static_cast<std::size_t>(l.bin)]);
    if (k != SalesKind::Estimate) lines_.serialOrLot(l);
    if ((k == SalesKind::Receipt || k == SalesKind::CreditMemo) && l.serviceDay >= 0)
      out_.date("ServiceDate", l.serviceDay);
    if (l.taxCode >= 0) ctx_.ref("SalesTaxCodeRef", m_.taxCodes[static_cast<std::size_t>(l.taxCode)].ref);
    if (k == SalesKind::Order && it) {
      // An order line reads as either not invoiced at all or fully invoiced.
      out_.decimal("Invoiced", rng_.chance(50) ? 0 : l.qtyMilli, 3);
      out_.boolean("IsManuallyClosed", false);
    }
    if (k == SalesKind::Estimate && it && rng_.chance(30)) {
      if (rng_.chance(50))
        out_.decimal("MarkupRatePercent", rng_.between(5, 40) * 1000, 3);
      else
        out_.decimal("MarkupRate", rng_.between(100, 2500), 2);
    }
    if (l.other1) out_.text("Other1", l.other1);
    if (l.other2) out_.text("Other2", l.other2);
    if (l.custom) ctx_.customValues(it->custom);
    out_.close(line_);
  }

  // A group line is followed in the vector by exactly l.components component lines. The inner loop
  // advances i past them, so the outer loop never writes them a second time.
  void writeLines() {
    const std::vector<DraftLine>& lines = lines_.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const DraftLine& l = lines[i];
      if (l.kind != DraftLine::Group) {
        writeLine(l);
        continue;
      }
      const Item& group = m_.items[static_cast<std::size_t>(l.item)];
      out_.open(group_);
      // Group lines carry a TxnLineID only from edition 3.0.
      if (e_.has(3.0)) out_.preEscaped("TxnLineID", l.txnLineId);
      ctx_.ref("ItemGroupRef", group.ref);
      out_.text("Desc", group.desc);
      out_.decimal("Quantity", l.qtyMilli, 3);
      out_.boolean("IsPrintItemsInGroup", group.printItemsInGroup);
      out_.amount("TotalAmount", l.amount);
      for (int k = 0; k < l.components; ++k) writeLine(lines[++i]);
      if (l.custom) ctx_.customValues(group.custom);
      out_.close(group_);
    }
  }

  GeneratorContext& ctx_;
  XmlStream& out_;
  const Edition& e_;
  const Features& f_;
  const CompanyModel& m_;
  const SalesKindInfo& info_;
  const DocumentCounts& counts_;
  SplitMix64 rng_;
  DocumentLines lines_;
  std::string line_, group_;
};

}  // namespace

// Returns early when there are no customers, because write() indexes m_.customers. A kind is
// skipped, and gets no response element, when its count is not positive or the edition is older
// than its `since`.
void writeSalesDocuments(GeneratorContext& ctx) {
  if (ctx.model.customers.empty()) return;
  for (const SalesKindInfo& info : kKinds) {
    const DocumentCounts& counts = ctx.options.*info.counts;
    if (counts.count <= 0 || !ctx.edition.has(info.since)) continue;
    SalesDocumentWriter writer(ctx, info);
    ctx.beginResponse(std::string(info.name) + "QueryRs");
    for (int i = 0; i < counts.count; ++i) writer.write(i);
    ctx.endResponse(std::string(info.name) + "QueryRs");
  }
}

}  // namespace vxe::qbgen
