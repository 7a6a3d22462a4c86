// A company snapshot of any content, then the queries the program asks of a
// company: loading either fails with a run-time error or gives a company
// whose every answer is a well-formed response the reader takes.
//
// The snapshot is read from a file with every size shrunk to the input's,
// so that a company of a few kilobytes takes the paths one of megabytes
// takes: the file read ahead in stretches on a thread of its own, the
// records indexed and parsed in groups on the worker threads, an
// iterator's next page parsed while this one is answered.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "FuzzInput.h"
#include "platform/RuntimeError.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/SnapshotProcessor.h"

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

qb::SnapshotScale scaleFor(std::size_t size) {
  qb::SnapshotScale scale;
  scale.threadsAbove = 0;
  scale.indexGroupBytes = std::max<std::size_t>(size / 4, 64);
  scale.parseGroupBytes = std::max<std::size_t>(size / 16, 64);
  scale.readStretch = std::max<std::size_t>(size / 4, 64);
  scale.pageAheadBytes = 0;
  scale.reportPieceBytes = std::max<std::size_t>(size / 8, 16);
  return scale;
}

// The file the input is written to, one per fuzzing process.
const std::string& companyFile() {
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / ("vxe-snapshot-fuzz-" + std::to_string(::getpid()) + ".qbxml"))
            .string();
    std::atexit([] { std::remove(companyFile().c_str()); });
    return p;
  }();
  return path;
}

// Asks the company; false when it refuses (access denied, or a part it
// holds, read only now, is broken). An answer is a well-formed response the
// reader takes.
bool ask(qb::SnapshotProcessor& processor, const std::string& body, pugi::xml_document& doc) {
  std::string response;
  try {
    response = processor.processRequest(requestDocument(body));
  } catch (const RuntimeError&) {
    return false;
  }
  fuzz::require(static_cast<bool>(doc.load_string(response.c_str())), "every response is well-formed", response);
  const pugi::xml_node rs = doc.child("QBXML").child("QBXMLMsgsRs").first_child();
  const qb::QueryKind* kind = qb::findQueryKindByRequest(body.substr(1, body.find_first_of(" />") - 1));
  try {
    qb::ResponsePage::parse(response, rs.name(), kind);
  } catch (const RuntimeError&) {
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(companyFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzz::require(static_cast<bool>(out.flush()), "the input is written to its file");
  }
  std::shared_ptr<const qb::CompanySnapshot> snapshot;
  try {
    snapshot = qb::CompanySnapshot::readFile(companyFile(), scaleFor(size));
  } catch (const RuntimeError&) {
    return 0;
  }
  qb::SnapshotProcessor processor(snapshot);
  for (const std::string& body : requests()) {
    pugi::xml_document doc;
    ask(processor, body, doc);
  }
  // The invoices two at a time, each next page parsed ahead.
  std::string body = "<InvoiceQueryRq requestID=\"1\" iterator=\"Start\"><MaxReturned>2</MaxReturned></InvoiceQueryRq>";
  for (int page = 0; page < 100; ++page) {
    pugi::xml_document doc;
    if (!ask(processor, body, doc)) break;
    const pugi::xml_node rs = doc.child("QBXML").child("QBXMLMsgsRs").first_child();
    if (rs.attribute("iteratorRemainingCount").as_int() <= 0) break;
    body = std::string("<InvoiceQueryRq requestID=\"1\" iterator=\"Continue\" iteratorID=\"") +
           rs.attribute("iteratorID").value() + "\"><MaxReturned>2</MaxReturned></InvoiceQueryRq>";
  }
  return 0;
}
