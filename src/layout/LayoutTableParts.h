#pragma once
// Building blocks of the layout tables: caption runs that several layouts
// share, and the tables of each area. Internal to src/layout.

#include <initializer_list>
#include <string>
#include <vector>

#include "layout/LayoutTable.h"

namespace vxe::layout_parts {

using Captions = std::vector<std::string>;

// The captions of the given runs, one after the other.
inline Captions join(std::initializer_list<Captions> runs) {
  Captions all;
  for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

// The first `count` captions of a run.
inline Captions firstOf(const Captions& run, std::size_t count) {
  return Captions(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(count));
}

// "Bill To Line1" ... "Bill To Country", "Ship To Line1" ... (sales documents).
inline Captions documentAddress(const std::string& prefix) {
  return {prefix + " Line1", prefix + " Line2", prefix + " Line3",       prefix + " Line4",
          prefix + " City",  prefix + " State", prefix + " Postal Code", prefix + " Country"};
}

// "Address Line 1" (with a blank) then "Address Line2" ... (payees and vendors).
inline Captions payeeAddress(const std::string& prefix) {
  return {prefix + "Address Line 1",      prefix + "Address Line2",  prefix + "Address Line3",
          prefix + "Address Line4",       prefix + "Address City",   prefix + "Address State",
          prefix + "Address Postal Code", prefix + "Address Country"};
}

// "Address Line1" ... "Address Line5", city, state, country, postal code (name lists).
inline Captions listAddress(const std::string& prefix) {
  return {prefix + "Address Line1", prefix + "Address Line2",   prefix + "Address Line3",
          prefix + "Address Line4", prefix + "Address Line5",   prefix + "Address City",
          prefix + "Address State", prefix + "Address Country", prefix + "Address Postal Code"};
}

// The six expense-line and eight item-line captions of bills, checks,
// item receipts and vendor credits.
inline Captions expenseLine(const std::string& prefix) {
  return {prefix + " Account",  prefix + " Amount",          prefix + " Memo",
          prefix + " Customer", prefix + " Billable Status", prefix + " Class"};
}
inline Captions itemLine() {
  return {"TxnItemLine Item",   "TxnItemLine Description", "TxnItemLine Quantity",        "TxnItemLine Cost",
          "TxnItemLine Amount", "TxnItemLine Customer",    "TxnItemLine Billable Status", "TxnItemLine Class"};
}

// The four inventory columns that follow the line captions, line layout only.
inline std::vector<OptionalColumns> inventoryColumns(bool LayoutContext::*serialLotFlag,
                                                     std::vector<Condition> alsoWhen = {}) {
  auto gate = [&](bool LayoutContext::*f) {
    std::vector<Condition> when{lineOnly(), flag(f)};
    when.insert(when.end(), alsoWhen.begin(), alsoWhen.end());
    return when;
  };
  return {column("Unit of Measure", gate(&LayoutContext::unitsOfMeasure)),
          column("Inventory Site", gate(&LayoutContext::inventorySites)),
          column("Serial/Lot Number", gate(serialLotFlag)),
          column("Inventory Bin", gate(&LayoutContext::inventoryBins))};
}

inline OptionalColumns currencyPair() {
  return pair("Currency", "Exchange Rate", {flag(&LayoutContext::multiCurrency)});
}

// The panel of most transaction types: both search options and the
// "Suppress Transaction Lines" box enabled, in this order.
inline std::vector<PanelStep> transactionPanel() {
  using C = LayoutTarget::Ctl;
  return {enable(C::optFilter0), enable(C::optFilter1), enable(C::chkSuppress)};
}

inline BaseColumns always(Captions captions) {
  return {BaseColumns::Applies::Always, BaseColumns::Edition::Any, std::move(captions)};
}
inline BaseColumns suppressed(Captions captions) {
  return {BaseColumns::Applies::Suppressed, BaseColumns::Edition::Any, std::move(captions)};
}
inline BaseColumns lines(Captions captions) {
  return {BaseColumns::Applies::Line, BaseColumns::Edition::Any, std::move(captions)};
}
inline BaseColumns linesTaxCode(Captions captions) {
  return {BaseColumns::Applies::Line, BaseColumns::Edition::TaxCode, std::move(captions)};
}
inline BaseColumns linesNoTaxCode(Captions captions) {
  return {BaseColumns::Applies::Line, BaseColumns::Edition::NotTaxCode, std::move(captions)};
}

// The tables of each area.
std::vector<LayoutTable> salesLayouts();
std::vector<LayoutTable> purchaseLayouts();
std::vector<LayoutTable> bankingLayouts();
std::vector<LayoutTable> reportLayouts();
std::vector<LayoutTable> listLayouts();

}  // namespace vxe::layout_parts
