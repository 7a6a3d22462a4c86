#include "toolkit/PayeeAddressCells.h"

#include "toolkit/CellText.h"

namespace vxe {

// Binds the eight address columns under a prefix and copies an address's optional parts into them
// in the same order.
PayeeAddressCells::PayeeAddressCells(const RowBuilder& row, const std::string& prefix) {
  static constexpr const char* kParts[] = {"Address Line 1", "Address Line2", "Address Line3",       "Address Line4",
                                           "Address City",   "Address State", "Address Postal Code", "Address Country"};
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = row.requireSlot(prefix + kParts[i]);
}

void PayeeAddressCells::set(RowBuilder& row, const qb::Address& a) const {
  const std::optional<std::string>* values[] = {&a.Addr1, &a.Addr2, &a.Addr3,      &a.Addr4,
                                                &a.City,  &a.State, &a.PostalCode, &a.Country};
  // kParts and values share one order, so slot i takes part i; an absent part writes an empty
  // cell.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    row.set(slots_[i], values[i]->has_value() ? std::string_view(**values[i]) : std::string_view());
}

}  // namespace vxe
