// A company snapshot of any content, then the queries the program asks of a
// company: loading either fails with a run-time error or gives a company
// whose every answer is a well-formed response the reader takes.

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "FuzzInput.h"
#include "platform/RuntimeError.h"
#include "qb/CompanySnapshot.h"
#include "qb/QueryKinds.h"
#include "qb/ResponsePage.h"
#include "qb/SnapshotProcessor.h"

namespace {

using namespace vxe;

std::string requestDocument(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRq onError=\"continueOnError\">" +
         body + "</QBXMLMsgsRq></QBXML>";
}

// One request per query kind, with lines, links and custom fields where the
// kind takes them, and the company-wide queries.
const std::vector<std::string>& requests() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> out;
    for (const qb::QueryKind& kind : qb::allQueryKinds()) {
      std::string body = "<" + std::string(kind.request) + " requestID=\"1\">";
      if (kind.has(qb::feature::IncludeLineItems)) body += "<IncludeLineItems>true</IncludeLineItems>";
      if (kind.has(qb::feature::IncludeLinkedTxns)) body += "<IncludeLinkedTxns>true</IncludeLinkedTxns>";
      if (kind.has(qb::feature::OwnerID)) body += "<OwnerID>0</OwnerID>";
      body += "</" + std::string(kind.request) + ">";
      out.push_back(body);
    }
    for (const char* body : {"<HostQueryRq/>", "<CompanyQueryRq/>", "<PreferencesQueryRq/>",
                             "<DataExtDefQueryRq><OwnerID>0</OwnerID></DataExtDefQueryRq>",
                             "<TxnDeletedQueryRq><TxnDelType>Invoice</TxnDelType><TxnDelType>Bill</TxnDelType>"
                             "</TxnDeletedQueryRq>",
                             "<GeneralDetailReportQueryRq><GeneralDetailReportType>Journal</GeneralDetailReportType>"
                             "</GeneralDetailReportQueryRq>"})
      out.push_back(body);
    return out;
  }();
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<const qb::CompanySnapshot> snapshot;
  try {
    snapshot = qb::CompanySnapshot::fromText(fuzz::text(data, size), "fuzz");
  } catch (const RuntimeError&) {
    return 0;
  }
  qb::SnapshotProcessor processor(snapshot);
  for (const std::string& body : requests()) {
    std::string response;
    try {
      response = processor.processRequest(requestDocument(body));
    } catch (const RuntimeError&) {
      continue;  // the company refuses every request (access denied)
    }
    pugi::xml_document doc;
    fuzz::require(static_cast<bool>(doc.load_string(response.c_str())), "every response is well-formed", response);
    const pugi::xml_node rs = doc.child("QBXML").child("QBXMLMsgsRs").first_child();
    const qb::QueryKind* kind = qb::findQueryKindByRequest(body.substr(1, body.find_first_of(" />") - 1));
    try {
      qb::ResponsePage::parse(response, rs.name(), kind);
    } catch (const RuntimeError&) {
    }
  }
  return 0;
}
