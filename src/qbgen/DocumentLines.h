#pragma once
// The lines of the sales documents besides invoices and of purchase orders,
// drafted before their document is written (its totals come from them):
// item lines of the items one sells or buys, now and then a line of text
// alone, and group lines each followed by the lines of the group's items.

#include <cstdint>
#include <string>
#include <vector>

#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

struct DraftLine {
  enum Kind { Item, TextOnly, Group } kind = Item;
  int item = -1;
  const char* note = nullptr;   // the text of a text-only line
  std::int64_t qtyMilli = -1;   // thousandths; -1: no quantity
  int uom = -1;                 // unit index in the item's set
  std::int64_t rateCents = -1;  // sales price or purchase cost
  std::int64_t amount = 0;      // cents; a group line's is its components' sum
  std::int64_t taxAmount = 0;   // the line's own tax (the editions that keep it per line)
  int cls = -1;
  int site = -1, bin = -1;
  std::uint64_t serial = 0;  // 0: none
  std::int64_t serviceDay = -1;
  int taxCode = -1;
  const char* other1 = nullptr;
  const char* other2 = nullptr;
  bool custom = false;  // carries its item's custom fields
  int components = 0;   // group lines: the component lines that follow
  std::string txnLineId;
};

class DocumentLines {
 public:
  // `purchase`: lines of what one buys, at cost (purchase orders).
  DocumentLines(GeneratorContext& ctx, SplitMix64& rng, bool purchase);

  // `counts.lines` top-level lines, `counts.groupLines` of them group lines
  // (where the company has group items), for a document made at `utc` on `day`.
  void draft(const DocumentCounts& counts, std::int64_t day, std::int64_t utc);

  const std::vector<DraftLine>& lines() const { return lines_; }
  std::int64_t subtotal() const { return subtotal_; }
  // The sales tax of the document: the lines' own where lines carry it,
  // else the taxable lines' sum at the default rate.
  std::int64_t salesTax() const { return salesTax_; }
  std::int64_t taxPercentMilli() const { return taxPercentMilli_; }
  bool lineTaxes() const;

  // The name of the line's unit of measure.
  const std::string& unitName(const DraftLine& line) const;
  // The serial or lot number element of a line that has one.
  void serialOrLot(const DraftLine& line) const;

 private:
  DraftLine itemLine(int item, std::int64_t qtyMilli, std::int64_t day, std::int64_t utc);

  GeneratorContext& ctx_;
  SplitMix64& rng_;
  const CompanyModel& m_;
  bool purchase_;
  std::vector<int> items_, groups_;
  std::int64_t taxPercentMilli_ = 0;
  std::vector<DraftLine> lines_;
  std::int64_t subtotal_ = 0, salesTax_ = 0;
};

// value * numerator / denominator, rounded half away from zero.
std::int64_t scaleRound(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

}  // namespace vxe::qbgen
