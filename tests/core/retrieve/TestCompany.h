#pragma once
// The text of the small companies the retrieval tests run over: the
// snapshot's wrapper with a host section, then the query responses a test
// adds (records of one kind each, preferences, a section cut out of a
// sample), and the builders of the records themselves.

#include <memory>
#include <string>

#include "qb/snapshot/CompanySnapshot.h"

namespace vxe::test {

// One element with text: el("Memo", "x") -> "<Memo>x</Memo>". The text is
// written as given (escape it yourself where it needs it).
inline std::string el(const std::string& name, const std::string& text) {
  return "<" + name + ">" + text + "</" + name + ">";
}
// A reference by full name: ref("ClassRef", "Retail").
inline std::string ref(const std::string& name, const std::string& fullName) {
  return "<" + name + "><FullName>" + fullName + "</FullName></" + name + ">";
}
inline std::string customField(const std::string& name, const std::string& value) {
  return "<DataExtRet><OwnerID>0</OwnerID>" + el("DataExtName", name) + el("DataExtType", "STR255TYPE") +
         el("DataExtValue", value) + "</DataExtRet>";
}

// A query response of `kind`: response("CreditMemo", "<CreditMemoRet>...")
// -> <CreditMemoQueryRs ...>...</CreditMemoQueryRs>.
inline std::string response(const std::string& kind, const std::string& records) {
  return "<" + kind + "QueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n" + records +
         "</" + kind + "QueryRs>\n";
}

// The lists the sales records refer to: customers "Acme" and "Beta"; the
// service "Labor", the part "Widget" and the group "Kit" of both; the tax
// items "GST" (5%), "PST (BC)" (7%) and "Zero Rate", the tax group
// "GST/PST" of the first two and "Zero Group" of zero rates.
inline const char* kSalesLists = R"(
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

// A company of a US Premier host that answers qbXML 13.0, and the sections
// added to it in order. A value: a test table can hold one per row.
class TestCompany {
 public:
  // The customers, items and tax items of kSalesLists.
  TestCompany& withSalesLists() {
    sections_ += kSalesLists;
    return *this;
  }
  // The records of one kind: with("Invoice", invoice(...) + invoice(...)).
  TestCompany& with(const std::string& kind, const std::string& records) {
    sections_ += response(kind, records);
    return *this;
  }
  // A response section written out whole (one cut from a sample file).
  TestCompany& withSection(const std::string& section) {
    sections_ += section;
    return *this;
  }

  std::string text() const {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRs>"
           "<HostQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\"><HostRet>"
           "<ProductName>QuickBooks Premier 2023</ProductName><MajorVersion>33</MajorVersion>"
           "<MinorVersion>0</MinorVersion><Country>US</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion>"
           "<QBFileMode>SingleUser</QBFileMode></HostRet></HostQueryRs>\n" +
           sections_ + "</QBXMLMsgsRs></QBXML>\n";
  }
  std::shared_ptr<const qb::CompanySnapshot> snapshot() const {
    return qb::CompanySnapshot::fromText(text(), "test company");
  }

 private:
  std::string sections_;
};

// The sales lists and the records of one kind.
inline TestCompany salesCompany(const std::string& kind, const std::string& records) {
  return TestCompany().withSalesLists().with(kind, records);
}
// The entries of one list and nothing else.
inline TestCompany listCompany(const std::string& kind, const std::string& entries) {
  return TestCompany().with(kind, entries);
}

// ---------------------------------------------------------------------------
// Sales records. `kind` names the record's qbXML kind: "Invoice",
// "SalesOrder", "SalesReceipt", "Estimate" (SalesTypes.h describes each
// sales type with its writers).

// A document of `customer` dated 5 January 2024, modified at `modified`;
// `body` follows RefNumber (addresses, dates, amounts, lines, custom fields,
// in protocol order).
inline std::string document(const std::string& kind, const std::string& txnId, const std::string& refNumber,
                            const std::string& body, const std::string& customer = "Acme",
                            const std::string& modified = "2024-01-05T10:00:00") {
  return "<" + kind + "Ret>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-05T10:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + ref("CustomerRef", customer) +
         el("TxnDate", "2024-01-05") + el("RefNumber", refNumber) + body + "</" + kind + "Ret>\n";
}
// An item line of `item` ("" for a description-only line).
inline std::string documentLine(const std::string& kind, const std::string& txnLineId, const std::string& item,
                                const std::string& body) {
  return "<" + kind + "LineRet>" + el("TxnLineID", txnLineId) + (item.empty() ? "" : ref("ItemRef", item)) + body +
         "</" + kind + "LineRet>";
}
// A group line of the group item `item` with its component lines.
inline std::string documentGroupLine(const std::string& kind, const std::string& txnLineId, const std::string& body,
                                     const std::string& components, const std::string& item = "Kit") {
  return "<" + kind + "LineGroupRet>" + el("TxnLineID", txnLineId) + ref("ItemGroupRef", item) + body +
         el("IsPrintItemsInGroup", "true") + components + "</" + kind + "LineGroupRet>";
}

// A group line of a purchase record (bill, item receipt, vendor credit, check,
// card charge or credit): `body` (Desc, Quantity, UnitOfMeasure) and the
// group's total stand before the component lines.
inline std::string itemGroupLine(const std::string& txnLineId, const std::string& body, const std::string& total,
                                 const std::string& components, const std::string& item = "Kit") {
  return "<ItemGroupLineRet>" + el("TxnLineID", txnLineId) + ref("ItemGroupRef", item) + body +
         el("TotalAmount", total) + components + "</ItemGroupLineRet>";
}

// ---------------------------------------------------------------------------
// List entries.

// A list entry `element` ("CustomerRet", ...) with its identity and times;
// `body` follows the name elements, in protocol order. Entries of the lists
// that have no full name (vendors, employees, price levels, other names,
// some item types) carry their name alone.
inline std::string entry(const std::string& element, const std::string& listId, const std::string& name,
                         const std::string& body, bool active = true,
                         const std::string& modified = "2024-01-05T10:00:00", bool fullName = true) {
  return "<" + element + ">" + el("ListID", listId) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + el("Name", name) +
         (fullName ? el("FullName", name) : "") + el("IsActive", active ? "true" : "false") + body + "</" + element +
         ">\n";
}

inline std::string nameOnlyEntry(const std::string& element, const std::string& listId, const std::string& name,
                                 const std::string& body, bool active = true,
                                 const std::string& modified = "2024-01-05T10:00:00") {
  return entry(element, listId, name, body, active, modified, false);
}

}  // namespace vxe::test
