#pragma once
// Small companies for the tests of the sales order, sales receipt and
// estimate retrievals: the lists of the invoice tests' company and the
// documents a test writes with the helpers below. `kind` names the
// document's qbXML kind: "SalesOrder", "SalesReceipt", "Estimate".

#include <memory>
#include <string>

#include "InvoiceCompany.h"
#include "qb/CompanySnapshot.h"

namespace vxe::test {

// A document of customer "Acme" dated 5 January 2024; `body` follows
// RefNumber.
inline std::string document(const std::string& kind, const std::string& txnId, const std::string& refNumber,
                            const std::string& body, const std::string& customer = "Acme") {
  return "<" + kind + "Ret>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-05T10:00:00-05:00") +
         el("TimeModified", "2024-01-05T10:00:00-05:00") + el("EditSequence", "1") + ref("CustomerRef", customer) +
         el("TxnDate", "2024-01-05") + el("RefNumber", refNumber) + body + "</" + kind + "Ret>\n";
}

// An item line of `item` ("" for a description-only line).
inline std::string documentLine(const std::string& kind, const std::string& txnLineId, const std::string& item,
                                const std::string& body) {
  return "<" + kind + "LineRet>" + el("TxnLineID", txnLineId) + (item.empty() ? "" : ref("ItemRef", item)) + body +
         "</" + kind + "LineRet>";
}

// A group line of the group item "Kit" with its component lines.
inline std::string documentGroupLine(const std::string& kind, const std::string& txnLineId, const std::string& body,
                                     const std::string& components) {
  return "<" + kind + "LineGroupRet>" + el("TxnLineID", txnLineId) + ref("ItemGroupRef", "Kit") + body +
         el("IsPrintItemsInGroup", "true") + components + "</" + kind + "LineGroupRet>";
}

inline std::shared_ptr<const qb::CompanySnapshot> salesCompany(const std::string& kind, const std::string& documents) {
  const std::string text =
      std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRs>") +
      kInvoiceCompanyLists + "<" + kind + "QueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n" +
      documents + "</" + kind + "QueryRs>\n</QBXMLMsgsRs></QBXML>\n";
  return qb::CompanySnapshot::fromText(text, "sales test company");
}

}  // namespace vxe::test
