/*
 * Binds the eight address columns under one prefix to row slots once, then fills them from one
 * address aggregate of a record per row.
 */
#include "retrieve/sales/AddressCells.h"

#include "toolkit/CellText.h"

namespace vxe {

AddressCells::AddressCells(const RowBuilder& row, const std::string& prefix) {
  // This order must match the order of the values in set, because slot i gets the i-th address
  // field. For example, prefix "Ship To" at index 4 gives "Ship To City", filled from City.
  static constexpr const char* kParts[] = {"Line1", "Line2", "Line3", "Line4",
                                           "City",  "State", "Postal Code", "Country"};
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = row.requireSlot(prefix + " " + kParts[i]);
}

void AddressCells::set(RowBuilder& row, const qb::Record& record, std::string_view element) const {
  const qb::Address a = record.address(element);
  const std::optional<std::string>* values[] = {&a.Addr1, &a.Addr2, &a.Addr3,      &a.Addr4,
                                                &a.City,  &a.State, &a.PostalCode, &a.Country};
  for (std::size_t i = 0; i < slots_.size(); ++i) row.set(slots_[i], textCell(*values[i]));
}

}  // namespace vxe
