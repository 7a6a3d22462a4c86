#pragma once
// The addresses of the vendors a retrieval's transactions name, each found
// once: a company with a hundred thousand bills of forty vendors asks forty
// times, not once per row. A vendor the company does not hold (renamed or
// deleted since the transaction) has no address: its cells stay empty and
// the retrieval goes on.

#include <string>
#include <unordered_map>

#include "qb/Address.h"

namespace vxe {

namespace qb {
class QBGlobals;
}

class VendorAddresses {
 public:
  explicit VendorAddresses(qb::QBGlobals& library) : library_(library) {}

  // The vendor's own address (VendorAddress of the vendor record).
  const qb::Address& of(const std::string& vendorName);

 private:
  qb::QBGlobals& library_;
  std::unordered_map<std::string, qb::Address> found_;
};

}  // namespace vxe
