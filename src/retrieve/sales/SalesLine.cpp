/*
 * Reads the item name and amount from whichever fields the line carries, depending on whether it
 * is a group line, and decides whether the line's item is a group item.
 */
#include "retrieve/sales/SalesLine.h"

namespace vxe {

namespace {
// Compared against ItemRecord()->ItemType() in namesGroupItem.
constexpr int kGroupItemType = 6;
}

std::string salesLineItemName(const qb::Record& line) {
  // A missing name becomes an empty string.
  return line.text(line.isGroupLine() ? "ItemGroupRef.FullName" : "ItemRef.FullName").value_or(std::string());
}

std::optional<double> salesLineAmount(const qb::Record& line) {
  return line.amount(line.isGroupLine() ? "TotalAmount" : "Amount");
}

bool namesGroupItem(const qb::Record& line) {
  // An empty name returns false before ItemRecord is called, so a line without an item never
  // triggers a lookup.
  if (salesLineItemName(line).empty()) return false;
  const std::optional<qb::Record> item = line.ItemRecord();
  // Both conditions must hold: the item record must be found and its type must equal
  // kGroupItemType.
  return item && item->ItemType() == kGroupItemType;
}

}  // namespace vxe
