#pragma once
// The eight cells of a payee's or vendor's address under "<prefix>Address
// Line 1" (with a blank), "<prefix>Address Line2" to "<prefix>Address
// Line4", "<prefix>Address City", "<prefix>Address State", "<prefix>Address
// Postal Code" and "<prefix>Address Country" (prefix "" or "Vendor "). The
// document addresses ("Bill To Line1" ...) are the sales address cells'.
// An address that is not there gives eight empty cells.

#include <array>
#include <string>

#include "qb/Address.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class PayeeAddressCells {
 public:
  // Every column must be in the layout.
  PayeeAddressCells(const RowBuilder& row, const std::string& prefix);

  void set(RowBuilder& row, const qb::Address& address) const;

 private:
  std::array<int, 8> slots_;
};

}  // namespace vxe
