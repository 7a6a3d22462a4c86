/*
 * Generates InvoiceQueryRs. writeInvoices makes one InvoiceWriter and calls write for each invoice
 * index in order. write picks a customer and day and builds the lines into lines_. It then derives
 * subtotal, tax, applied payment and balance from those lines and writes the header, an optional
 * linked payment and the lines. Last, it records the ledger postings and the open receivable in
 * the context for the payment and report sections. Lines are kept flat: a group line is directly
 * followed by its component lines, and the totals, postings and writeLines all rely on that
 * layout.
 */
#include <algorithm>

#include "qbgen/DocumentLines.h"
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

// The memo, note and "other" texts contain quotes, CR-LF, tabs, non-ASCII letters and XML special
// characters, so every invoice text element passes through escaping.
constexpr const char* kMemos[] = {
    "Thank you for your order",          "Order, \"rush\" delivery",          "Deliver to rear entrance\r\nRing twice",
    "Müller & Söhne <priority>",         "Split shipment;\tsee packing slip", "Per quote #1142, 10% off labour",
    "Re-issued — replaces earlier copy", "It's the customer's 2nd order"};
constexpr const char* kLineNotes[] = {"Work carried out 1–3 March, per quote #77",
                                      "Note: \"fragile\" — handle with care",
                                      "Includes:\r\n- removal of old unit\r\n- disposal",
                                      "Ümlaut & <angle> check, 5' x 3'", "Labour, materials & sundries"};
constexpr const char* kOthers[] = {"Batch 7", "Colour: white", "Ref, A/B", "Dock 4"};

// One invoice line before it is written; -1, 0 or null marks an absent element. Quantities are in
// thousandths, so qtyMilli 2500 is 2.5. Rates and amounts are in cents. Percents are in
// thousandths of a percent, so 10000 is 10%.
struct Line {
  enum Kind { Item, DescOnly, Group } kind = Item;
  int item = -1;
  const char* note = nullptr;   // description-only text
  std::int64_t qtyMilli = -1;   // -1: no quantity
  int uom = -1;                 // unit index in the item's set
  std::int64_t rateCents = -1;  // -1: none
  std::int64_t ratePercentMilli = -1;
  int cls = -1;
  bool hasAmount = false;
  std::int64_t amount = 0;
  std::int64_t taxAmount = 0;
  int site = -1, bin = -1;
  std::uint64_t serial = 0;  // 0: none
  std::int64_t serviceDay = -1;
  int taxCode = -1;
  const char* other1 = nullptr;
  const char* other2 = nullptr;
  bool custom = false;
  std::string txnLineId;
  // Used only on group lines. writeLines writes this many following entries of lines_ inside the
  // group.
  int components = 0;  // group lines: the component lines that follow
};

class InvoiceWriter {
 public:
  // Sorts item indexes by kind into the pools that buildLines draws from.
  explicit InvoiceWriter(GeneratorContext& ctx)
      : ctx_(ctx), out_(ctx.out), e_(ctx.edition), f_(ctx.features), m_(ctx.model), rng_(ctx.options.seed, "invoices") {
    for (std::size_t i = 0; i < m_.items.size(); ++i) {
      switch (m_.items[i].kind) {
        case ItemKind::Service:
        case ItemKind::Inventory:
        case ItemKind::NonInventory:
        case ItemKind::OtherCharge:
        case ItemKind::InventoryAssembly: sellable_.push_back(static_cast<int>(i)); break;
        case ItemKind::Discount: discounts_.push_back(static_cast<int>(i)); break;
        case ItemKind::Subtotal: subtotals_.push_back(static_cast<int>(i)); break;
        case ItemKind::Group: groups_.push_back(static_cast<int>(i)); break;
        // Items of any other kind are never drawn as invoice lines.
        default: break;
      }
    }
    // The tax rate is the default tax item's percent plus the percents of the items it lists. For
    // example, 6000 + 1250 = 7250, which is 7.25%. With no default tax item the rate stays 0, and
    // every tax computed here is 0.
    if (m_.defaultTaxItem >= 0) {
      const Item& t = m_.items[static_cast<std::size_t>(m_.defaultTaxItem)];
      taxPercentMilli_ = t.percentMilli;
      for (int r : t.taxItems) taxPercentMilli_ += m_.items[static_cast<std::size_t>(r)].percentMilli;
    }
  }

  void write(int index, int count) {
    // The caller has already returned when there are no customers, so below gets a non-zero bound.
    const Customer& c = m_.customers[rng_.below(m_.customers.size())];
    const std::int64_t span = m_.lastTxnDay - m_.firstTxnDay;
    // Same spread as GeneratorContext::spreadDay with three days of jitter, but drawn from this
    // writer's own stream.
    std::int64_t day = m_.firstTxnDay + (count > 1 ? span * index / (count - 1) : 0) + rng_.between(-3, 3);
    day = std::clamp(day, m_.firstTxnDay, m_.lastTxnDay);
    const Stamp created{day * 86400 + rng_.between(8 * 3600, 18 * 3600) - m_.offsetMinutes * 60, m_.offsetMinutes};
    Stamp modified = created;
    if (rng_.chance(30)) modified.utcSeconds += rng_.between(3600, 60 * 86400);
    // Taken before buildLines, so the invoice's TxnID comes before its lines' TxnLineIDs in the
    // shared sequence.
    const std::string txnId = ctx_.nextTxnId(created.utcSeconds);

    buildLines(day, created);

    // Totals: every line amount counts except subtotal lines, which only
    // repeat what stands above them.
    std::int64_t subtotal = 0, taxable = 0, lineTax = 0;
    for (const Line& l : lines_) {
      // Group lines are skipped because their components sit in lines_ as well and are counted
      // there. Adding the group's amount too would count them twice.
      if (!l.hasAmount || l.kind == Line::Group || isSubtotal(l)) continue;
      subtotal += l.amount;
      lineTax += l.taxAmount;
      if (l.taxCode >= 0 && m_.taxCodes[static_cast<std::size_t>(l.taxCode)].taxable) taxable += l.amount;
    }
    // Only an AU company taxes per line. has(6.1, AU) is true for AU3.0 whatever its version, and
    // false for every other edition.
    const bool lineTaxes = e_.has(6.1, AU);
    // Otherwise tax is the taxable sum times the rate. For example, 10000 cents at 7250 gives
    // scaleRound(10000, 7250, 100000) = 725 cents.
    const std::int64_t salesTax = lineTaxes ? lineTax : scaleRound(taxable, taxPercentMilli_, 100000);
    const std::int64_t total = subtotal + salesTax;
    std::int64_t applied = 0;
    // Draws 0–44 pay the invoice in full, and 45–59 pay 30–90% of it. Higher draws leave it
    // unpaid, and so does a total of 0 or less.
    const auto paidDraw = rng_.below(100);
    if (total > 0 && paidDraw < 45)
      applied = total;
    else if (total > 0 && paidDraw < 60)
      applied = scaleRound(total, rng_.between(30, 90), 100);
    const std::int64_t balance = total - applied;

    // With currencies on, a customer with a negative currency index gets 0, the home currency.
    // With currencies off, -1 means no CurrencyRef at all.
    const int currency = f_.currency ? std::max(c.currency, 0) : -1;
    // The exchange rate is in ten-thousandths, so 10000 is 1.0000. A foreign rateMicro of 1250000
    // with a draw of 1000 gives 12500 = 1.2500, and the 980–1020 draw moves it by up to 2%.
    std::int64_t rate4 = 10000;
    if (currency > 0)
      rate4 = scaleRound(m_.currencies[static_cast<std::size_t>(currency)].rateMicro, rng_.between(980, 1020), 100000);

    out_.open("InvoiceRet");
    out_.preEscaped("TxnID", txnId);
    out_.dateTime("TimeCreated", created);
    out_.dateTime("TimeModified", modified);
    out_.integer("EditSequence", modified.utcSeconds);
    out_.integer("TxnNumber", index + 1);
    ctx_.ref("CustomerRef", c.ref);
    const int cls = c.classIndex >= 0 ? c.classIndex
                    : rng_.chance(30) ? static_cast<int>(rng_.below(m_.classes.size()))
                                      : -1;
    ctx_.refIf("ClassRef", m_.classes, cls);
    ctx_.refIf("ARAccountRef", m_.accounts,
               currency > 0 ? m_.arByCurrency[static_cast<std::size_t>(currency)] : m_.arAccount);
    // Drawn for every invoice, even when TemplateRef is then skipped. Adding, removing or
    // reordering any draw in write changes every later invoice for the same seed. The
    // finance-charge template is templates[3], so the model needs at least four.
    const bool financeCharge = rng_.chance(1);
    if (e_.has(3.0) && rng_.chance(92)) ctx_.ref("TemplateRef", m_.templates[financeCharge ? 3 : rng_.below(3)]);
    out_.date("TxnDate", day);
    // About one invoice in a hundred was saved without a number.
    if (index % 97 != 50) out_.integer("RefNumber", 1000 + index + 1);
    if (c.hasBill) {
      ctx_.address("BillAddress", c.bill);
      ctx_.addressBlock("BillAddressBlock", c.bill);
    }
    if (c.hasShip) {
      ctx_.address("ShipAddress", c.ship);
      ctx_.addressBlock("ShipAddressBlock", c.ship);
    }
    out_.boolean("IsPending", false);
    out_.boolean("IsFinanceCharge", financeCharge);
    if (rng_.chance(30))
      out_.text("PONumber", rng_.chance(10) ? "PO, " + std::to_string(rng_.between(1, 999))
                                            : "PO-" + std::to_string(rng_.between(10000, 99999)));
    if (c.terms >= 0) ctx_.ref("TermsRef", m_.terms[static_cast<std::size_t>(c.terms)]);
    // Without terms the due date is the transaction date.
    out_.date("DueDate", day + (c.terms >= 0 ? m_.termsDays[static_cast<std::size_t>(c.terms)] : 0));
    if (c.rep >= 0) ctx_.ref("SalesRepRef", m_.salesReps[static_cast<std::size_t>(c.rep)]);
    if (rng_.chance(10)) out_.text("FOB", rng_.chance(50) ? "Origin" : "Destination");
    if (rng_.chance(50)) out_.date("ShipDate", day + rng_.between(0, 5));
    if (rng_.chance(40)) ctx_.ref("ShipMethodRef", m_.shipMethods[rng_.below(m_.shipMethods.size())]);
    out_.amount("Subtotal", subtotal);
    if (m_.defaultTaxItem >= 0) {
      ctx_.refIf("ItemSalesTaxRef", m_.items, m_.defaultTaxItem);
      out_.decimal("SalesTaxPercentage", taxPercentMilli_, 3);
    }
    out_.amount("SalesTaxTotal", salesTax);
    // Payments are written as a negative AppliedAmount, while BalanceRemaining is total plus that
    // value.
    out_.amount("AppliedAmount", -applied);
    out_.amount("BalanceRemaining", balance);
    if (currency >= 0) {
      ctx_.ref("CurrencyRef", m_.currencies[static_cast<std::size_t>(currency)].ref);
      out_.decimal("ExchangeRate", rate4, 4);
      // The home-currency balance is the balance times the rate: 8000 cents at 12500 gives 10000.
      if (e_.has(8.0)) out_.amount("BalanceRemainingInHomeCurrency", scaleRound(balance, rate4, 10000));
    }
    if (rng_.chance(20)) out_.text("Memo", kMemos[rng_.below(std::size(kMemos))]);
    if (e_.has(2.0)) out_.boolean("IsPaid", balance == 0);
    if (rng_.chance(35)) ctx_.ref("CustomerMsgRef", m_.customerMsgs[rng_.below(m_.customerMsgs.size())]);
    out_.boolean("IsToBePrinted", rng_.chance(30));
    if (e_.has(6.0)) out_.boolean("IsToBeEmailed", !c.email.empty() && rng_.chance(40));
    // Only tax editions pass this check, at any version; a US company never gets IsTaxIncluded.
    if (e_.has(6.0, NotUS)) out_.boolean("IsTaxIncluded", false);
    // The customer's tax code is used as an index without a check, so every customer must have
    // one.
    ctx_.ref("CustomerSalesTaxCodeRef", m_.taxCodes[static_cast<std::size_t>(c.taxCode)].ref);
    // Customers with terms index 3 get a 2% discount if they pay within 10 days: a total of 50000
    // gives 1000.
    if (c.terms == 3) {
      out_.amount("SuggestedDiscountAmount", scaleRound(total, 2, 100));
      out_.date("SuggestedDiscountDate", day + 10);
    }
    if (e_.has(6.0) && rng_.chance(10)) out_.text("Other", "Job #" + std::to_string(rng_.between(100, 999)));
    // The last group is 100000000000 + index, twelve digits, so each invoice's GUID differs from
    // every other invoice's.
    if (e_.has(9.0) && rng_.chance(3))
      out_.text("ExternalGUID", "{5A7C0E52-0000-4C1B-9D3E-" + std::to_string(100000000000 + index) + "}");
    // Only part-paid or fully paid invoices link a payment, and only from 1.1. Its ID is drawn
    // after the line IDs.
    if (applied != 0 && e_.has(1.1)) linkedPayment(day, created.utcSeconds, applied);
    writeLines();
    post(index, day, c, txnId, currency, salesTax, total);
    // The receivable keeps the full total, not the balance. Its party is the customer's index,
    // found from the reference's position in model.customers.
    ctx_.receivables.push_back({"Invoice", txnId, index % 97 != 50 ? std::to_string(1000 + index + 1) : "", day, total,
                                static_cast<int>(&c - m_.customers.data())});
    if (!c.custom.empty()) {
      // The invoice keeps its own copy of the customer's fields; now and
      // then one was changed on the form.
      if (rng_.chance(10)) {
        auto values = c.custom;
        // front() is used only because c.custom was checked non-empty above.
        values.front().second += " (amended)";
        ctx_.customValues(values);
      } else {
        ctx_.customValues(c.custom);
      }
    }
    out_.close("InvoiceRet");
  }

 private:
  // The invoice's postings: the receivable, each line's income account and
  // the sales tax.
  void post(int index, std::int64_t day, const Customer& c, const std::string& txnId, int currency,
            std::int64_t salesTax, std::int64_t total) {
    // Double entry: the receivable is debited with the total, and each counted line credits its
    // income account. Sales tax is credited to the tax account. The credits add up to subtotal +
    // salesTax, which is total, so the postings sum to zero. Discount lines, being negative, debit
    // income.
    LedgerTxn txn{.txnNumber = index + 1,
                  .type = "Invoice",
                  .day = day,
                  .refNumber = index % 97 != 50 ? std::to_string(1000 + index + 1) : "",
                  .name = c.fullName,
                  .txnId = txnId,
                  .postings = {}};
    const int ar = currency > 0 ? m_.arByCurrency[static_cast<std::size_t>(currency)] : m_.arAccount;
    txn.postings.push_back({ar, total, -1});
    for (const Line& l : lines_) {
      if (!l.hasAmount || l.kind == Line::Group || isSubtotal(l) || l.amount == 0) continue;
      const int income = l.item >= 0 ? m_.items[static_cast<std::size_t>(l.item)].incomeAccount : -1;
      // Lines with no item, or whose item has no income account, post to the model's income
      // account.
      txn.postings.push_back({income >= 0 ? income : m_.incomeAccount, -l.amount, l.cls});
    }
    if (salesTax != 0) txn.postings.push_back({m_.salesTaxAccount, -salesTax, -1});
    ctx_.ledger.push_back(std::move(txn));
  }

  bool isSubtotal(const Line& l) const {
    return l.item >= 0 && m_.items[static_cast<std::size_t>(l.item)].kind == ItemKind::Subtotal;
  }

  // Pays 3 to 45 days after the invoice. The payment's ID uses the invoice's creation time shifted
  // by the same number of days.
  void linkedPayment(std::int64_t day, std::int64_t createdUtc, std::int64_t applied) {
    const std::int64_t payDay = day + rng_.between(3, 45);
    out_.open("LinkedTxn");
    out_.preEscaped("TxnID", ctx_.nextTxnId(createdUtc + (payDay - day) * 86400));
    out_.preEscaped("TxnType", "ReceivePayment");
    out_.date("TxnDate", payDay);
    if (rng_.chance(70)) out_.integer("RefNumber", rng_.between(1000, 99999));
    if (e_.has(3.0)) out_.preEscaped("LinkType", "AMTTYPE");
    out_.amount("Amount", -applied);
    out_.close("LinkedTxn");
  }

  // An item line of `itemIndex` with quantity `qty` (thousandths; -1 to draw one).
  Line itemLine(int itemIndex, std::int64_t qty, std::int64_t day, std::int64_t utc) {
    const Item& it = m_.items[static_cast<std::size_t>(itemIndex)];
    Line l;
    l.item = itemIndex;
    l.txnLineId = ctx_.nextTxnId(utc);
    const bool stock = it.kind == ItemKind::Inventory || it.kind == ItemKind::InventoryAssembly;
    if (qty < 0) {
      if (it.kind == ItemKind::OtherCharge && rng_.chance(50))
        qty = -1;  // a flat charge: rate and amount only
      else if (rng_.chance(15))
        qty = rng_.between(1, 40) * 250;
      else
        qty = rng_.between(1, 20) * 1000;
    }
    l.qtyMilli = qty;
    std::int64_t rate = it.priceCents;
    // 8% of lines have the price changed on the form to 80–120% of the list price.
    if (rng_.chance(8)) rate = scaleRound(rate, rng_.between(80, 120), 100);  // price overridden on the form
    // Units apply only with a quantity, so flat charges never get a unit. Index 0 is the base
    // unit. Any other unit scales the rate by its ratio, so ratioMilli 12000 multiplies it by 12.
    if (f_.units && e_.has(7.0) && it.uomSet >= 0 && qty >= 0) {
      const auto& set = m_.uomSets[static_cast<std::size_t>(it.uomSet)];
      // Mostly the base unit; now and then a larger or smaller one.
      l.uom = rng_.chance(70) ? 0 : static_cast<int>(1 + rng_.below(set.units.size() - 1));
      rate = scaleRound(rate, set.units[static_cast<std::size_t>(l.uom)].ratioMilli, 1000);
    }
    l.rateCents = rate;
    l.hasAmount = true;
    // The amount is quantity times rate: qty 2500 at 1200 cents gives 3000 cents, and a flat
    // charge's amount is its rate.
    l.amount = qty >= 0 ? scaleRound(qty, rate, 1000) : rate;
    l.taxCode = it.taxCode;
    // Under AU line tax the item's tax code is used as an index, so every sold item needs a valid
    // one.
    if (e_.has(6.1, AU) && m_.taxCodes[static_cast<std::size_t>(l.taxCode)].taxable)
      l.taxAmount = scaleRound(l.amount, taxPercentMilli_, 100000);
    if (rng_.chance(20)) l.cls = static_cast<int>(rng_.below(m_.classes.size()));
    if (stock && f_.sites) {
      l.site = static_cast<int>(rng_.below(m_.sites.size()));
      // Each site owns three consecutive bins, so site 2 uses bins 6, 7 or 8.
      if (f_.bins && rng_.chance(80)) l.bin = l.site * 3 + static_cast<int>(rng_.below(3));
    }
    // A non-zero serial means writeLine writes either a lot number or a serial number, depending
    // on the lot-numbers feature.
    if (stock && f_.serialLot && rng_.chance(80)) l.serial = 1 + rng_.below(999999);
    if (it.kind == ItemKind::Service && rng_.chance(50)) l.serviceDay = day - rng_.between(0, 14);
    if (e_.has(6.0) && rng_.chance(10)) l.other1 = kOthers[rng_.below(std::size(kOthers))];
    if (e_.has(6.0) && rng_.chance(5)) l.other2 = kOthers[rng_.below(std::size(kOthers))];
    l.custom = !it.custom.empty() && rng_.chance(80);
    return l;
  }

  // Each slot yields one top-level line; a group also adds its components after it. A draw below
  // 12 makes a group, below 18 a description-only line, below 22 a discount and below 25 a
  // subtotal; anything else makes an item line. When a branch's extra conditions fail, the draw
  // falls through to the next test. For example, draw 5 with groups off gives a description line,
  // and draw 20 with no discount items can become a subtotal or an item line. With no sellable
  // items, every non-group slot becomes a description line.
  void buildLines(std::int64_t day, const Stamp& created) {
    lines_.clear();
    const std::int64_t utc = created.utcSeconds;
    std::int64_t sinceSubtotal = 0;
    // Holds the index of the top-level line a discount may reduce. A discount resets it so two
    // discounts never stack, and a subtotal sets it to itself so a discount can follow a subtotal.
    std::size_t previous = SIZE_MAX;  // top-level line a discount would apply to
    for (int slot = 0; slot < ctx_.options.linesPerInvoice; ++slot) {
      const auto draw = rng_.below(100);
      if (f_.groups && !groups_.empty() && draw < 12) {
        const int g = groups_[rng_.below(groups_.size())];
        const Item& group = m_.items[static_cast<std::size_t>(g)];
        Line gl;
        gl.kind = Line::Group;
        gl.item = g;
        gl.txnLineId = ctx_.nextTxnId(utc);
        // The group is taken 1 to 3 times, and each component quantity is multiplied by that.
        const std::int64_t times = rng_.between(1, 3);
        gl.qtyMilli = times * 1000;
        gl.custom = !group.custom.empty() && rng_.chance(50);
        const std::size_t at = lines_.size();
        lines_.push_back(gl);
        std::int64_t sum = 0;
        for (const auto& comp : group.components) {
          // Component amounts are summed into the group's amount and added to sinceSubtotal once,
          // through the group, not line by line.
          Line cl = itemLine(comp.item, comp.quantityMilli * times, day, utc);
          sum += cl.amount;
          lines_.push_back(std::move(cl));
        }
        lines_[at].components = static_cast<int>(group.components.size());
        lines_[at].hasAmount = true;
        lines_[at].amount = sum;
        sinceSubtotal += sum;
        previous = at;
      } else if (draw < 18 || sellable_.empty()) {
        Line l;
        l.kind = Line::DescOnly;
        l.txnLineId = ctx_.nextTxnId(utc);
        l.note = kLineNotes[rng_.below(std::size(kLineNotes))];
        lines_.push_back(std::move(l));
      } else if (draw < 22 && !discounts_.empty() && previous != SIZE_MAX && lines_[previous].amount > 0) {
        const int d = discounts_[rng_.below(discounts_.size())];
        const Item& disc = m_.items[static_cast<std::size_t>(d)];
        Line l;
        l.item = d;
        l.txnLineId = ctx_.nextTxnId(utc);
        l.hasAmount = true;
        if (disc.percentRate) {
          l.ratePercentMilli = disc.percentMilli;
          // A percent discount takes that share of the previous line: 20000 cents at 10000 (10%)
          // gives -2000. A fixed discount is capped at the previous line's amount, so the pair
          // never goes below zero.
          l.amount = -scaleRound(lines_[previous].amount, disc.percentMilli, 100000);
        } else {
          l.rateCents = disc.priceCents;
          l.amount = -std::min(disc.priceCents, lines_[previous].amount);
        }
        l.taxCode = disc.taxCode;
        if (e_.has(6.1, AU) && m_.taxCodes[static_cast<std::size_t>(l.taxCode)].taxable)
          l.taxAmount = scaleRound(l.amount, taxPercentMilli_, 100000);
        sinceSubtotal += l.amount;
        previous = SIZE_MAX;
        lines_.push_back(std::move(l));
      } else if (draw < 25 && !subtotals_.empty() && sinceSubtotal != 0) {
        Line l;
        l.item = subtotals_[rng_.below(subtotals_.size())];
        l.txnLineId = ctx_.nextTxnId(utc);
        l.hasAmount = true;
        l.amount = sinceSubtotal;
        sinceSubtotal = 0;
        previous = lines_.size();
        lines_.push_back(std::move(l));
      } else {
        Line l = itemLine(sellable_[rng_.below(sellable_.size())], -1, day, utc);
        sinceSubtotal += l.amount;
        previous = lines_.size();
        lines_.push_back(std::move(l));
      }
    }
  }

  void writeLine(const Line& l) {
    out_.open("InvoiceLineRet");
    out_.preEscaped("TxnLineID", l.txnLineId);
    // Description-only lines have no item, so it is null for them and they get only their note.
    const Item* it = l.item >= 0 ? &m_.items[static_cast<std::size_t>(l.item)] : nullptr;
    if (it) ctx_.ref("ItemRef", it->ref);
    if (l.note)
      out_.text("Desc", l.note);
    else if (it)
      out_.text("Desc", it->desc);
    if (l.qtyMilli >= 0) out_.decimal("Quantity", l.qtyMilli, 3);
    // A unit is set only by itemLine, which always has an item, so it is not null here.
    if (l.uom >= 0) {
      out_.text("UnitOfMeasure",
                m_.uomSets[static_cast<std::size_t>(it->uomSet)].units[static_cast<std::size_t>(l.uom)].name);
    }
    // Percent discounts write RatePercent and other lines with a rate write Rate; subtotal and
    // description lines write neither.
    if (l.ratePercentMilli >= 0)
      out_.decimal("RatePercent", l.ratePercentMilli, 3);
    else if (l.rateCents >= 0)
      out_.decimal("Rate", l.rateCents, 2);
    ctx_.refIf("ClassRef", m_.classes, l.cls);
    if (l.hasAmount) out_.amount("Amount", l.amount);
    // In AU every line with an amount gets TaxAmount, including 0 for untaxed lines.
    if (l.hasAmount && e_.has(6.1, AU)) out_.amount("TaxAmount", l.taxAmount);
    if (l.site >= 0) ctx_.ref("InventorySiteRef", m_.sites[static_cast<std::size_t>(l.site)]);
    if (l.bin >= 0) ctx_.ref("InventorySiteLocationRef", m_.bins[static_cast<std::size_t>(l.bin)]);
    if (l.serial != 0) {
      // Both numbers come from the serial. Serial 12345 gives lot "LOT-2024-381" (12345 % 2 = 1
      // and 12345 % 997 = 381), or serial "SN100012345".
      if (f_.lotNumbers)
        out_.text("LotNumber", "LOT-" + std::to_string(2023 + l.serial % 2) + "-" + std::to_string(l.serial % 997));
      else
        out_.text("SerialNumber", "SN" + std::to_string(100000000 + l.serial));
    }
    if (l.serviceDay >= 0) out_.date("ServiceDate", l.serviceDay);
    if (l.taxCode >= 0) ctx_.ref("SalesTaxCodeRef", m_.taxCodes[static_cast<std::size_t>(l.taxCode)].ref);
    if (l.other1) out_.text("Other1", l.other1);
    if (l.other2) out_.text("Other2", l.other2);
    // Writes the item's own custom values; the line keeps no values of its own.
    if (l.custom) ctx_.customValues(it->custom);
    out_.close("InvoiceLineRet");
  }

  void writeLines() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (l.kind != Line::Group) {
        writeLine(l);
        continue;
      }
      const Item& group = m_.items[static_cast<std::size_t>(l.item)];
      out_.open("InvoiceLineGroupRet");
      // The group's TxnLineID is written only from 2.1, though it was drawn from the sequence in
      // every version.
      if (e_.has(2.1)) out_.preEscaped("TxnLineID", l.txnLineId);
      ctx_.ref("ItemGroupRef", group.ref);
      out_.text("Desc", group.desc);
      out_.decimal("Quantity", l.qtyMilli, 3);
      out_.boolean("IsPrintItemsInGroup", group.printItemsInGroup);
      out_.amount("TotalAmount", l.amount);
      // ++i consumes the component lines, so the outer loop does not write them a second time
      // outside the group.
      for (int k = 0; k < l.components; ++k) writeLine(lines_[++i]);
      if (l.custom) ctx_.customValues(group.custom);
      out_.close("InvoiceLineGroupRet");
    }
  }

  GeneratorContext& ctx_;
  XmlStream& out_;
  const Edition& e_;
  const Features& f_;
  const CompanyModel& m_;
  // Seeded from the options' seed together with the label "invoices".
  SplitMix64 rng_;
  std::vector<int> sellable_, discounts_, subtotals_, groups_;
  std::int64_t taxPercentMilli_ = 0;
  std::vector<Line> lines_;
};

}  // namespace

// Writes nothing, not even an empty response, when no invoices are asked for or the company has no
// customers.
void writeInvoices(GeneratorContext& ctx) {
  const int count = ctx.options.invoices;
  if (count == 0 || ctx.model.customers.empty()) return;
  ctx.beginResponse("InvoiceQueryRs");
  // The constructor writes nothing; it only sorts the items and sets the tax rate, so building it
  // after beginResponse adds no output.
  InvoiceWriter writer(ctx);
  for (int i = 0; i < count; ++i) writer.write(i, count);
  ctx.endResponse("InvoiceQueryRs");
}

}  // namespace vxe::qbgen
