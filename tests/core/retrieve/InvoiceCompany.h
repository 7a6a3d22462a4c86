/*
 * Builds the XML text of a small company for the invoice tests and parses it into a snapshot. el
 * and ref make single elements, invoice, line, groupLine and customField nest them in a fixed
 * element order, and invoiceCompanyText wraps the fixed list responses and the caller's invoices
 * in one message set. No helper escapes anything, so every argument must already be valid XML
 * text.
 */
#pragma once
// Small companies for the invoice retrieval's tests: a fixed set of lists
// (customers, a service, an inventory part, a group item of both, sales-tax
// items and groups) and the invoices a test writes with the helpers below.

#include <memory>
#include <string>

#include "qb/CompanySnapshot.h"

namespace vxe::test {

// One element with text: el("Memo", "x") -> "<Memo>x</Memo>". The text is
// written as given (escape it yourself where it needs it).
inline std::string el(const std::string& name, const std::string& text) {
  // The same name opens and closes the element, so a name carrying attributes would also end up in
  // the closing tag.
  return "<" + name + ">" + text + "</" + name + ">";
}
// A reference by full name: ref("ClassRef", "Retail").
inline std::string ref(const std::string& name, const std::string& fullName) {
  // For example, ref("ItemRef", "Labor") gives "<ItemRef><FullName>Labor</FullName></ItemRef>",
  // with the full name written unescaped.
  return "<" + name + "><FullName>" + fullName + "</FullName></" + name + ">";
}

// An invoice of customer "Acme" dated 5 January 2024, modified the same
// day; `body` follows RefNumber (addresses, dates, amounts, lines, custom
// fields, in protocol order).
inline std::string invoice(const std::string& txnId, const std::string& refNumber, const std::string& body,
                           const std::string& customer = "Acme", const std::string& modified = "2024-01-05T10:00:00") {
  // `modified` must come without an offset, because "-05:00" is appended to it, just as the
  // creation time carries that offset. The element order is TxnID, TimeCreated, TimeModified,
  // EditSequence (always "1"), CustomerRef, TxnDate, RefNumber, then `body`. The trailing newline
  // separates consecutive invoices in the response.
  return "<InvoiceRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-05T10:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + ref("CustomerRef", customer) +
         el("TxnDate", "2024-01-05") + el("RefNumber", refNumber) + body + "</InvoiceRet>\n";
}

// An item line of `item` ("" for a description-only line).
inline std::string line(const std::string& txnLineId, const std::string& item, const std::string& body) {
  // An empty item leaves out ItemRef entirely instead of writing an empty reference.
  return "<InvoiceLineRet>" + el("TxnLineID", txnLineId) + (item.empty() ? "" : ref("ItemRef", item)) + body +
         "</InvoiceLineRet>";
}

// A group line of the group item "Kit" with its component lines.
inline std::string groupLine(const std::string& txnLineId, const std::string& body, const std::string& components,
                             const std::string& item = "Kit") {
  // IsPrintItemsInGroup always stands between `body` and `components`, so `body` holds the group's
  // own fields and `components` holds its item lines, typically built with line().
  return "<InvoiceLineGroupRet>" + el("TxnLineID", txnLineId) + ref("ItemGroupRef", item) + body +
         el("IsPrintItemsInGroup", "true") + components + "</InvoiceLineGroupRet>";
}

inline std::string customField(const std::string& name, const std::string& value) {
  // OwnerID "0" and the type STR255TYPE are fixed; only the name and value vary, and both are
  // written unescaped.
  return "<DataExtRet><OwnerID>0</OwnerID>" + el("DataExtName", name) + el("DataExtType", "STR255TYPE") +
         el("DataExtValue", value) + "</DataExtRet>";
}

// The fixed lists are a host response, customers Acme and Beta, the service Labor, the inventory
// part Widget, and Kit, a group of 2 Labor and 3 Widget. It also holds tax items at rates 5, 7 and
// 0, the group GST/PST of the first two, and Zero Group, which lists Zero Rate twice. Every
// response carries status code 0.
inline const char* kInvoiceCompanyLists = R"(
<HostQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK"><HostRet>
  <ProductName>QuickBooks Premier 2023</ProductName><MajorVersion>33</MajorVersion><MinorVersion>0</MinorVersion>
  <Country>US</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion><QBFileMode>SingleUser</QBFileMode>
</HostRet></HostQueryRs>
<CustomerQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <CustomerRet><ListID>80000001-1700000001</ListID><TimeCreated>2023-01-02T09:00:00-05:00</TimeCreated><TimeModified>2023-01-02T09:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Acme</Name><FullName>Acme</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel></CustomerRet>
  <CustomerRet><ListID>80000002-1700000002</ListID><TimeCreated>2023-01-02T09:00:00-05:00</TimeCreated><TimeModified>2023-01-02T09:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Beta</Name><FullName>Beta</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel></CustomerRet>
</CustomerQueryRs>
<ItemQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <ItemServiceRet><ListID>90000001-1700000001</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Labor</Name><FullName>Labor</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel></ItemServiceRet>
  <ItemInventoryRet><ListID>90000002-1700000002</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Widget</Name><FullName>Widget</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel></ItemInventoryRet>
  <ItemGroupRet><ListID>90000003-1700000003</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Kit</Name><IsActive>true</IsActive>
    <ItemGroupLine><ItemRef><FullName>Labor</FullName></ItemRef><Quantity>2</Quantity></ItemGroupLine>
    <ItemGroupLine><ItemRef><FullName>Widget</FullName></ItemRef><Quantity>3</Quantity></ItemGroupLine></ItemGroupRet>
  <ItemSalesTaxRet><ListID>90000011-1700000011</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>GST</Name><IsActive>true</IsActive><TaxRate>5</TaxRate></ItemSalesTaxRet>
  <ItemSalesTaxRet><ListID>90000012-1700000012</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>PST (BC)</Name><IsActive>true</IsActive><TaxRate>7</TaxRate></ItemSalesTaxRet>
  <ItemSalesTaxRet><ListID>90000013-1700000013</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Zero Rate</Name><IsActive>true</IsActive><TaxRate>0</TaxRate></ItemSalesTaxRet>
  <ItemSalesTaxGroupRet><ListID>90000021-1700000021</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>GST/PST</Name><IsActive>true</IsActive>
    <ItemSalesTaxRef><ListID>90000011-1700000011</ListID><FullName>GST</FullName></ItemSalesTaxRef>
    <ItemSalesTaxRef><ListID>90000012-1700000012</ListID><FullName>PST (BC)</FullName></ItemSalesTaxRef></ItemSalesTaxGroupRet>
  <ItemSalesTaxGroupRet><ListID>90000022-1700000022</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Zero Group</Name><IsActive>true</IsActive>
    <ItemSalesTaxRef><ListID>90000013-1700000013</ListID><FullName>Zero Rate</FullName></ItemSalesTaxRef>
    <ItemSalesTaxRef><ListID>90000013-1700000013</ListID><FullName>Zero Rate</FullName></ItemSalesTaxRef></ItemSalesTaxGroupRet>
</ItemQueryRs>
)";

// The lists above and the given invoices.
inline std::string invoiceCompanyText(const std::string& invoices) {
  // The XML declaration and processing instruction come before the root, and the lists precede the
  // invoice query response. An empty `invoices` still gives that response, with no records in it.
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRs>") +
         kInvoiceCompanyLists +
         "<InvoiceQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n" + invoices +
         "</InvoiceQueryRs>\n</QBXMLMsgsRs></QBXML>\n";
}

inline std::shared_ptr<const qb::CompanySnapshot> invoiceCompany(const std::string& invoices) {
  // Each call builds the whole text afresh from the given invoices and passes it, with a fixed
  // description string, to fromText.
  return qb::CompanySnapshot::fromText(invoiceCompanyText(invoices), "invoice test company");
}

}  // namespace vxe::test
