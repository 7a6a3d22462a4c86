/*
 * Drafts the lines of one document at a time. The constructor sorts the model's items into those
 * that may stand on a line alone and the group items, and sums the default sales-tax rate. draft()
 * then refills the line list, subtotal and sales tax, which the document writer reads back through
 * the accessors. Each draft replaces the previous one, and every random choice uses the caller's
 * stream, so the caller's order of documents fixes the result.
 */
#include "qbgen/DocumentLines.h"

namespace vxe::qbgen {

namespace {

constexpr const char* kNotes[] = {"Work as quoted, \"phase 1\"", "Includes:\r\n- delivery\r\n- set-up",
                                  "Colour & finish to match sample", "Lead time 3–4 weeks"};
constexpr const char* kOthers[] = {"Batch 7", "Colour: white", "Ref, A/B", "Dock 4"};

}  // namespace

// Adding half the denominator to the magnitude before the division rounds halves away from zero,
// e.g. (1500, 1, 1000) gives 2 and (-1500, 1, 1000) gives -2. The product value * numerator must
// fit in 64 bits.
std::int64_t scaleRound(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t p = value * numerator;
  const std::int64_t half = denominator / 2;
  return p >= 0 ? (p + half) / denominator : -((-p + half) / denominator);
}

DocumentLines::DocumentLines(GeneratorContext& ctx, SplitMix64& rng, bool purchase)
    : ctx_(ctx), rng_(rng), m_(ctx.model), purchase_(purchase) {
  // Service, inventory, non-inventory and other-charge items are always eligible. Assemblies go
  // only on sales documents, and groups only when the feature is on. All other kinds never appear
  // on a line.
  for (std::size_t i = 0; i < m_.items.size(); ++i) {
    switch (m_.items[i].kind) {
      case ItemKind::Service:
      case ItemKind::Inventory:
      case ItemKind::NonInventory:
      case ItemKind::OtherCharge: items_.push_back(static_cast<int>(i)); break;
      case ItemKind::InventoryAssembly:
        if (!purchase) items_.push_back(static_cast<int>(i));
        break;
      case ItemKind::Group:
        if (ctx.features.groups) groups_.push_back(static_cast<int>(i));
        break;
      default: break;
    }
  }
  // The rate is the default tax item's own rate plus that of each of its tax items, in thousandths
  // of a percent, e.g. 0 + 6000 + 1250 = 7250, i.e. 7.25%.
  if (m_.defaultTaxItem >= 0) {
    const Item& t = m_.items[static_cast<std::size_t>(m_.defaultTaxItem)];
    taxPercentMilli_ = t.percentMilli;
    for (int r : t.taxItems) taxPercentMilli_ += m_.items[static_cast<std::size_t>(r)].percentMilli;
  }
}

bool DocumentLines::lineTaxes() const { return ctx_.edition.has(6.1, AU); }

// This requires the line's item to have a unit set and the line a unit index of 0 or more.
const std::string& DocumentLines::unitName(const DraftLine& line) const {
  const Item& it = m_.items[static_cast<std::size_t>(line.item)];
  return m_.uomSets[static_cast<std::size_t>(it.uomSet)].units[static_cast<std::size_t>(line.uom)].name;
}

// With lot numbers, serial 12345 gives LOT-2024-381 (12345 % 2 = 1, 12345 % 997 = 381); otherwise
// it gives SN100012345.
void DocumentLines::serialOrLot(const DraftLine& line) const {
  if (line.serial == 0) return;
  if (ctx_.features.lotNumbers)
    ctx_.out.text("LotNumber",
                  "LOT-" + std::to_string(2023 + line.serial % 2) + "-" + std::to_string(line.serial % 997));
  else
    ctx_.out.text("SerialNumber", "SN" + std::to_string(100000000 + line.serial));
}

DraftLine DocumentLines::itemLine(int item, std::int64_t qtyMilli, std::int64_t day, std::int64_t utc) {
  const Item& it = m_.items[static_cast<std::size_t>(item)];
  const Features& f = ctx_.features;
  DraftLine l;
  l.item = item;
  l.txnLineId = ctx_.nextTxnId(utc);
  // A quantity of 0 or more comes from the caller, for group components. Otherwise 1 to 24 units
  // are drawn, and 15% of the time they are quarter-units, e.g. 6 gives 6000 or 1500.
  l.qtyMilli = qtyMilli >= 0 ? qtyMilli : rng_.between(1, 24) * (rng_.chance(15) ? 250 : 1000);
  // Purchases use the cost, or half the sales price when no cost is set; 8% of lines then get 80%
  // to 120% of that rate.
  std::int64_t rate = purchase_ ? (it.costCents > 0 ? it.costCents : it.priceCents / 2) : it.priceCents;
  if (rng_.chance(8)) rate = scaleRound(rate, rng_.between(80, 120), 100);
  if (f.units && it.uomSet >= 0) {
    const auto& set = m_.uomSets[static_cast<std::size_t>(it.uomSet)];
    // The base unit is used 70% of the time. Otherwise the line gets another unit, which assumes
    // the set has at least two, and the rate is scaled by that unit's ratio, e.g. 250 cents at
    // ratio 12000 becomes 3000.
    l.uom = rng_.chance(70) ? 0 : static_cast<int>(1 + rng_.below(set.units.size() - 1));
    rate = scaleRound(rate, set.units[static_cast<std::size_t>(l.uom)].ratioMilli, 1000);
  }
  l.rateCents = rate;
  // Quantity times rate, in thousandths, e.g. 1500 × 3000 / 1000 = 4500 cents.
  l.amount = scaleRound(l.qtyMilli, rate, 1000);
  l.taxCode = it.taxCode;
  // Per-line tax uses the summed rate over 100000, e.g. 4500 × 7250 / 100000 = 326.25, rounded to
  // 326.
  if (lineTaxes() && m_.taxCodes[static_cast<std::size_t>(l.taxCode)].taxable)
    l.taxAmount = scaleRound(l.amount, taxPercentMilli_, 100000);
  // A class draw needs the model to have at least one class.
  if (rng_.chance(20)) l.cls = static_cast<int>(rng_.below(m_.classes.size()));
  const bool stock = it.kind == ItemKind::Inventory || it.kind == ItemKind::InventoryAssembly;
  if (stock && f.sites) {
    l.site = static_cast<int>(rng_.below(m_.sites.size()));
    // Each site owns three consecutive bins, e.g. site 2 uses bins 6 to 8.
    if (f.bins && rng_.chance(80)) l.bin = l.site * 3 + static_cast<int>(rng_.below(3));
  }
  if (stock && f.serialLot && rng_.chance(80)) l.serial = 1 + rng_.below(999999);
  // The service date falls 0 to 14 days before the document's day.
  if (it.kind == ItemKind::Service && rng_.chance(50)) l.serviceDay = day - rng_.between(0, 14);
  if (ctx_.edition.has(6.0) && rng_.chance(10)) l.other1 = kOthers[rng_.below(std::size(kOthers))];
  if (ctx_.edition.has(6.0) && rng_.chance(5)) l.other2 = kOthers[rng_.below(std::size(kOthers))];
  l.custom = !it.custom.empty() && rng_.chance(80);
  return l;
}

void DocumentLines::draft(const DocumentCounts& counts, std::int64_t day, std::int64_t utc) {
  // Resets the list and totals so that each call drafts a fresh document.
  lines_.clear();
  subtotal_ = 0;
  std::int64_t taxable = 0, lineTax = 0;
  // Group lines are capped at the line count, and there are none when the company has no eligible
  // group items.
  const int groupLines = groups_.empty() ? 0 : std::min(counts.groupLines, counts.lines);
  // The group lines stand together at a place of their own in each document.
  const int first = counts.lines > 0 ? static_cast<int>(rng_.below(static_cast<std::uint64_t>(counts.lines))) : 0;
  for (int slot = 0; slot < counts.lines; ++slot) {
    // The group run starts at slot first and wraps around, e.g. with 5 lines, first = 4 and 2
    // group lines, slots 4 and 0 hold the groups.
    const bool group = (slot - first + counts.lines) % counts.lines < groupLines;
    if (group) {
      const Item& g = m_.items[static_cast<std::size_t>(groups_[rng_.below(groups_.size())])];
      DraftLine gl;
      gl.kind = DraftLine::Group;
      // The group's index is recovered by pointer difference from the start of items.
      gl.item = static_cast<int>(&g - m_.items.data());
      gl.txnLineId = ctx_.nextTxnId(utc);
      // Each component's quantity is multiplied by the group count of 1 to 3. The component lines
      // follow the group line directly, and gl.components says how many there are.
      const std::int64_t times = rng_.between(1, 3);
      gl.qtyMilli = times * 1000;
      gl.custom = !g.custom.empty() && rng_.chance(50);
      gl.components = static_cast<int>(g.components.size());
      const std::size_t at = lines_.size();
      lines_.push_back(std::move(gl));
      for (const GroupComponent& c : g.components) {
        DraftLine cl = itemLine(c.item, c.quantityMilli * times, day, utc);
        // The group line is reached by its index at, because push_back may reallocate and
        // invalidate any reference to it.
        lines_[at].amount += cl.amount;
        lines_[at].taxAmount += cl.taxAmount;
        if (cl.taxCode >= 0 && m_.taxCodes[static_cast<std::size_t>(cl.taxCode)].taxable) taxable += cl.amount;
        lines_.push_back(std::move(cl));
      }
      // Only the group line's summed amount enters the subtotal, so its components are not counted
      // twice.
      subtotal_ += lines_[at].amount;
      lineTax += lines_[at].taxAmount;
    } else if (items_.empty() || rng_.chance(8)) {
      DraftLine l;
      l.kind = DraftLine::TextOnly;
      l.txnLineId = ctx_.nextTxnId(utc);
      l.note = kNotes[rng_.below(std::size(kNotes))];
      lines_.push_back(std::move(l));
    } else {
      DraftLine l = itemLine(items_[rng_.below(items_.size())], -1, day, utc);
      subtotal_ += l.amount;
      lineTax += l.taxAmount;
      if (l.taxCode >= 0 && m_.taxCodes[static_cast<std::size_t>(l.taxCode)].taxable) taxable += l.amount;
      lines_.push_back(std::move(l));
    }
  }
  // For example, taxable lines of 10000 at 7250 give 725 when tax is not kept per line; purchases
  // always get 0.
  salesTax_ = purchase_ ? 0 : lineTaxes() ? lineTax : scaleRound(taxable, taxPercentMilli_, 100000);
}

}  // namespace vxe::qbgen
