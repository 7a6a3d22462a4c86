#pragma once
// The seam between the library and whatever answers qbXML: a request
// document in, a response document out. A transport that cannot process the
// document at all (it is not XML, not valid qbXML) raises a RuntimeError;
// a request it processes but refuses is answered with an error status.
//
// A transport that already holds its records parsed (the company snapshot)
// may also answer a query without writing the records out as text for the
// client to parse again: it hands over the response document without them
// and the records themselves, holding what the text would have held. A
// report's rows are handed over the same way, packed.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "qb/qbxml/PackedReportRows.h"

namespace vxe::qb {

struct ParsedAnswer {
  std::string envelope;                   // the response document, the records (or report rows) left out
  std::vector<pugi::xml_node> records;    // holding only what the query asked for
  std::shared_ptr<const void> keepAlive;  // whatever the records live in
  // A report's rows; the envelope's ReportRet then holds no ReportData.
  bool reportRowsHandedOver = false;
  PackedReportRows reportRows;
};

class QbTransport {
 public:
  virtual ~QbTransport() = default;
  virtual std::string processRequest(const std::string& qbxml) = 0;
  // For a document of one query or report request: false when this
  // transport answers only in text (then nothing was sent).
  virtual bool processRequestParsed(const std::string& /*qbxml*/, ParsedAnswer& /*answer*/) { return false; }
};

}  // namespace vxe::qb
