#pragma once
// The GST and PST a sales document charges, as the tax editions (UK, CA,
// AU) show them in place of the US sales tax percentage and total.
//
// A qbXML sales document carries one sales-tax total. Where the company
// defines its sales tax codes (the tax item each code charges), the total is
// shared between GST and PST as the lines charge them: each line's amount at
// the rates of the tax items its code names, so a line that bears only GST
// adds nothing to the PST.
//
// Otherwise the document's own sales-tax item decides: where it is a
// sales-tax group, its first tax item is the GST and the others are the PST
// (the editions' own "GST/PST" group), and the total is shared between the
// two by their rates. A single tax item, or a group whose rates cannot share
// the total, charges everything as GST.
//
// Either way the shares are to the cent, the PST taking what the GST leaves.
// A document retrieved without its lines is read again with them.

#include "qb/Record.h"

namespace vxe {

struct SalesTaxAmounts {
  double gst = 0;
  double pst = 0;
};

// Looks the tax codes and tax items up in the company (the library keeps
// what it has looked up, so each is asked for once).
SalesTaxAmounts salesTaxAmounts(const qb::Record& txn);

}  // namespace vxe
