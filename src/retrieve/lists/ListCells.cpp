/*
 * Holds the cells several list retrievals share: the name an entry goes by, the contact cell
 * specs, and the address cells that ListAddressCells binds once from the layout and then fills for
 * each entry from a named address member.
 */
#include "retrieve/lists/ListCells.h"

#include <cmath>
#include <cstdio>

#include "toolkit/CellText.h"
#include "toolkit/Editions.h"

namespace vxe {

std::string entryName(const qb::Record& entry, std::string_view path) {
  // Only an absent member falls back to Name; a present but empty one is returned as it is. For
  // example, an item whose FullName is "Parts:Bolt" gives "Parts:Bolt", while a subtotal item with
  // no FullName gives its Name.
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

// A span lets each list pass these ahead of its own spec to RecordCells.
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
  // Absent parts become empty views, so each cell is still written; the views point into address,
  // which lives until set returns.
  const auto text = [](const std::optional<std::string>& part) {
    return part ? std::string_view(*part) : std::string_view();
  };
  row.set(line1_, text(address.Addr1));
  row.set(line2_, text(address.Addr2));
  row.set(line3_, text(address.Addr3));
  row.set(line4_, text(address.Addr4));
  // Addr5 is only read from interface version 6.
  if (versionAtLeast(context, 6.0f)) row.set(line5_, text(address.Addr5));
  row.set(city_, text(address.City));
  row.set(state_, text(address.State));
  row.set(country_, text(address.Country));
  row.set(postalCode_, text(address.PostalCode));
}

}  // namespace vxe
