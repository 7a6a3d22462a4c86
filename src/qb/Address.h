#pragma once
// A qbXML address aggregate (BillAddress, ShipAddress, VendorAddress, ...).
// Each line is Null when the response did not carry it.

#include <optional>
#include <string>

namespace vxe::qb {

struct Address {
  bool present = false;  // the aggregate itself was in the record
  std::optional<std::string> Addr1, Addr2, Addr3, Addr4, Addr5;
  std::optional<std::string> City, State, PostalCode, Country, Note;
};

// A reference to a list entry (CustomerRef, ItemRef, ...).
struct Ref {
  bool present = false;
  std::optional<std::string> ListID;
  std::optional<std::string> FullName;
};

}  // namespace vxe::qb
