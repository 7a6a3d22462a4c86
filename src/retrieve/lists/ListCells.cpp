#include "retrieve/lists/ListCells.h"

#include <cmath>
#include <cstdio>

#include "toolkit/CellText.h"
#include "toolkit/Editions.h"

namespace vxe {

std::string entryName(const qb::Record& entry, std::string_view path) {
  if (auto name = entry.text(path)) return *name;
  return textCell(entry.text("Name"));
}

namespace {

constexpr CellSpec kContacts[] = {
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
};

}  // namespace

const std::span<const CellSpec> kContactCells(kContacts);

ListAddressCells::ListAddressCells(const RowBuilder& row, const std::string& prefix)
    : line1_(row.requireSlot(prefix + "Address Line1")),
      line2_(row.requireSlot(prefix + "Address Line2")),
      line3_(row.requireSlot(prefix + "Address Line3")),
      line4_(row.requireSlot(prefix + "Address Line4")),
      line5_(row.requireSlot(prefix + "Address Line5")),
      city_(row.requireSlot(prefix + "Address City")),
      state_(row.requireSlot(prefix + "Address State")),
      country_(row.requireSlot(prefix + "Address Country")),
      postalCode_(row.requireSlot(prefix + "Address Postal Code")) {}

void ListAddressCells::set(RowBuilder& row, const qb::Record& entry, const std::string& addressPath,
                           const RetrievalContext& context) const {
  const qb::Address address = entry.address(addressPath);
  row.set(line1_, textCell(address.Addr1));
  row.set(line2_, textCell(address.Addr2));
  row.set(line3_, textCell(address.Addr3));
  row.set(line4_, textCell(address.Addr4));
  if (versionAtLeast(context, 6.0f)) row.set(line5_, textCell(address.Addr5));
  row.set(city_, textCell(address.City));
  row.set(state_, textCell(address.State));
  row.set(country_, textCell(address.Country));
  row.set(postalCode_, textCell(address.PostalCode));
}

}  // namespace vxe
