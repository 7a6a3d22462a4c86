/*
 * Builds the "Vendor List" in two forms that differ only in wholeList. The plain form lets the
 * library choose the vendors; the include-inactive form reads every vendor and keeps those that
 * pass the name test. Both hand the same row writer to the shared walk, which binds its slots once
 * and then, for each vendor, fills contacts, vendor cells, address, the version-dependent notes
 * and prefill account, and the vendor custom fields.
 */
#include "retrieve/lists/GetVendorList.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

// Vendors carry no full name: the name is the whole name.
constexpr CellSpec kVendorCells[] = {
    {"ListID", "ListID"},
    {"Vendor", "Name"},
    {"Name on Check", "NameOnCheck"},
    {"Terms", "TermsRef.FullName"},
    {"Vendor Type", "VendorTypeRef.FullName"},
    {"TaxID", "VendorTaxIdent"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Balance", "Balance", CellKind::ListAmount},
    {"Credit Limit", "CreditLimit", CellKind::Limit},
    {"Eligible for 1099", "IsVendorEligibleFor1099", CellKind::Flag},
    // Only multicurrency companies have the column.
    {"Currency", "CurrencyRef.FullName", CellKind::Text, Column::Optional},
};

EntryRows vendorRows(RowBuilder& row, RetrievalContext& context) {
  const RecordCells cells(row, kContactCells, kVendorCells);
  // Only connections from interface version 8 have the prefill account's column.
  const int prefillAccount = row.slot("Prefill Account"), notes = row.requireSlot("Notes");
  const ListAddressCells address(row, "");
  // Reads the layout's Vendor custom-field columns.
  const CustomFieldCells customFields(row, context.layout, "Vendor");

  // Slots and cell sets are copied into the writer, but row and context are held by reference, so
  // both must outlive it; retrieveList keeps the row alive for the whole walk.
  return [&row, &context, cells, prefillAccount, notes, address, customFields](const qb::Record& vendor) {
    row.beginRecord();
    cells.set(row, vendor, context);
    address.set(row, vendor, "VendorAddress", context);
    // Below version 6 the Notes cell is not written at all.
    if (versionAtLeast(context, 6.0f)) row.set(notes, textCell(vendor.text("Notes")));
    // The version is tested for each vendor; below 8 the prefill column is left unwritten even
    // when the layout has it.
    if (versionAtLeast(context, 8.0f)) row.set(prefillAccount, textCell(vendor.text("PrefillAccountRef.FullName")));
    customFields.set(row, vendor);
    row.addTo(context.window.fg);
  };
}

void vendorList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{.name = name,
                            .exportType = "Vendor List",
                            .progressSuffix = " vendors..",
                            .collection = &qb::QBGlobals::VendorQuery,
                            .customFields = true,
                            .wholeList = wholeList,
                            .namePath = "Name"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return vendorRows(row, context); });
}

}  // namespace

void GetVendorList(RetrievalContext& context) { vendorList(context, "GetVendorList", false); }

void GetVendorListActiveInactive(RetrievalContext& context) {
  vendorList(context, "GetVendorListActiveInactive", true);
}

}  // namespace vxe
