#pragma once
// The GST and PST a sales document charges, as the tax editions (UK, CA,
// AU) show them in place of the US sales tax percentage and total.
//
// A qbXML sales document carries one sales-tax total, charged through the
// sales-tax item it names. Where that item is a sales-tax group, its first
// tax item is the GST and the others are the PST (the editions' own "GST/PST"
// group), so the total is shared between the two by their rates, to the
// cent, the PST taking what the GST leaves. A single tax item, or a group
// whose rates cannot share the total, charges everything as GST.

#include "qb/Record.h"

namespace vxe {

struct SalesTaxAmounts {
  double gst = 0;
  double pst = 0;
};

// Looks the sales-tax item and the items of a group up in the company
// (the library keeps what it has looked up, so each is asked for once).
SalesTaxAmounts salesTaxAmounts(const qb::Record& txn);

}  // namespace vxe
