#pragma once
// The seam between the library and whatever answers qbXML: a request
// document in, a response document out. A transport that cannot process the
// document at all (it is not XML, not valid qbXML) raises a RuntimeError;
// a request it processes but refuses is answered with an error status.

#include <string>

namespace vxe::qb {

class QbTransport {
 public:
  virtual ~QbTransport() = default;
  virtual std::string processRequest(const std::string& qbxml) = 0;
};

}  // namespace vxe::qb
