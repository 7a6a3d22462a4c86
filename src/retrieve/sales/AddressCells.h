#pragma once
// The eight cells of a document address under "<prefix> Line1" to
// "<prefix> Line4", "<prefix> City", "<prefix> State", "<prefix> Postal Code"
// and "<prefix> Country" ("Bill To", "Ship To"). An address the record does
// not carry gives eight empty cells.

#include <array>
#include <string>
#include <string_view>

#include "qb/Record.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class AddressCells {
 public:
  // Every column must be in the layout.
  AddressCells(const RowBuilder& row, const std::string& prefix);

  // `element` is the record's address aggregate: "BillAddress", "ShipAddress".
  void set(RowBuilder& row, const qb::Record& record, std::string_view element) const;

 private:
  std::array<int, 8> slots_;
};

}  // namespace vxe
