#include "retrieve/lists/GetVendorList.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"

namespace vxe {

namespace {

EntryRows vendorRows(RowBuilder& row, RetrievalContext& context) {
  // Vendors carry no full name: the name is the whole name.
  const TextCells texts(row, {{"ListID", "ListID"},
                              {"Vendor", "Name"},
                              {"Company Name", "CompanyName"},
                              {"Account Number", "AccountNumber"},
                              {"Contact", "Contact"},
                              {"Alt Contact", "AltContact"},
                              {"Email", "Email"},
                              {"Phone", "Phone"},
                              {"Alt Phone", "AltPhone"},
                              {"Fax", "Fax"},
                              {"Saluation", "Salutation"},
                              {"First Name", "FirstName"},
                              {"Middle Name", "MiddleName"},
                              {"Last Name", "LastName"},
                              {"Name on Check", "NameOnCheck"},
                              {"Terms", "TermsRef.FullName"},
                              {"Vendor Type", "VendorTypeRef.FullName"},
                              {"TaxID", "VendorTaxIdent"}});
  // Only multicurrency companies have the currency column, and only
  // connections from interface version 8 the prefill account's.
  const int currency = row.slot("Currency"), prefillAccount = row.slot("Prefill Account");
  const int active = row.requireSlot("Is Active"), balance = row.requireSlot("Balance"),
            creditLimit = row.requireSlot("Credit Limit"), notes = row.requireSlot("Notes"),
            eligible1099 = row.requireSlot("Eligible for 1099");
  const ListAddressCells address(row, "");
  const CustomFieldCells customFields(row, context.layout, "Vendor");

  return [&row, &context, texts, currency, prefillAccount, active, balance, creditLimit, notes, eligible1099, address,
          customFields](const qb::Record& vendor) {
    const Locale& locale = context.locale;
    row.beginRecord();
    texts.set(row, vendor);
    row.set(active, activeCell(vendor));
    address.set(row, vendor, "VendorAddress", context);
    row.set(balance, amountCell(vendor.amount("Balance"), locale));
    row.set(creditLimit, limitCell(vendor.amount("CreditLimit"), locale));
    if (versionAtLeast(context, 6.0f)) row.set(notes, textCell(vendor.text("Notes")));
    row.set(eligible1099, flagCell(vendor.boolean("IsVendorEligibleFor1099")));
    row.set(currency, textCell(vendor.text("CurrencyRef.FullName")));
    if (versionAtLeast(context, 8.0f)) row.set(prefillAccount, textCell(vendor.text("PrefillAccountRef.FullName")));
    customFields.set(row, vendor);
    row.addTo(context.window.fg);
  };
}

void vendorList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{name, "Vendor List", " vendors..", &qb::QBGlobals::VendorQuery, true, 0, wholeList, "Name"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return vendorRows(row, context); });
}

}  // namespace

void GetVendorList(RetrievalContext& context) { vendorList(context, "GetVendorList", false); }

void GetVendorListActiveInactive(RetrievalContext& context) { vendorList(context, "GetVendorListActiveInactive", true); }

}  // namespace vxe
