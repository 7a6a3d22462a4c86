/*
 * Caches each vendor's address by name, so the vendor list is queried once for each distinct name.
 * A name that is not found caches an empty address and is not asked again.
 */
#include "retrieve/purchases/VendorAddresses.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"

namespace vxe {

const qb::Address& VendorAddresses::of(const std::string& vendorName) {
  if (auto it = found_.find(vendorName); it != found_.end()) return it->second;
  qb::Address address;
  if (const std::optional<qb::Record> vendor = library_.VendorQuery().FindByName(vendorName))
    address = vendor->address("VendorAddress");
  return found_.emplace(vendorName, std::move(address)).first->second;
}

}  // namespace vxe
