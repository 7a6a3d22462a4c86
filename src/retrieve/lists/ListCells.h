#pragma once
// The cells the list retrievals share (their cell forms are in
// toolkit/CellText.h).

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/values/Locale.h"
#include "qb/Record.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

// The name a list entry goes by: the member at `path` (its full name, as a
// rule), or its name when it carries no such member -- subtotal, payment,
// sales tax, group and fixed asset items have a name only.
std::string entryName(const qb::Record& entry, std::string_view path);

// The company and contact cells the customer, vendor and other-name lists
// share, from "Company Name" to "Last Name".
extern const std::span<const CellSpec> kContactCells;

// The nine address cells of a list layout ("<prefix>Address Line1" ...
// "<prefix>Address Postal Code"). Line 5 exists only from interface version
// 6; below it the cell stays empty.
class ListAddressCells {
 public:
  ListAddressCells(const RowBuilder& row, const std::string& prefix);
  void set(RowBuilder& row, const qb::Record& entry, const std::string& addressPath,
           const RetrievalContext& context) const;

 private:
  int line1_, line2_, line3_, line4_, line5_, city_, state_, country_, postalCode_;
};

}  // namespace vxe
