#pragma once
// What the sales retrievals read of an item line that differs between an
// ordinary line and a group line.
//
// A group line (InvoiceLineGroupRet, SalesOrderLineGroupRet, ...) names its
// item through ItemGroupRef and carries its total as TotalAmount; an
// ordinary line has ItemRef and Amount. The retrievals treat both as one
// kind of line, so a group line written as an ordinary row shows the group's
// own name and total.

#include <optional>
#include <string>

#include "qb/Record.h"

namespace vxe {

// The full name of the line's item; "" for a line without one (a
// description-only line).
std::string salesLineItemName(const qb::Record& line);

// The line's amount: Amount, or TotalAmount on a group line.
std::optional<double> salesLineAmount(const qb::Record& line);

// True when the line names an item and that item is a group item (item
// type 6). A line without an item is never a group line, and its item is
// not looked up.
bool namesGroupItem(const qb::Record& line);

}  // namespace vxe
