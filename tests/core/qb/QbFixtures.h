/*
 * Supplies the fixtures the library's tests open a connection with. kSmallCompany is a complete
 * response document carrying host, preferences, custom field definitions, customers, items,
 * invoices and deleted transactions, and smallCompany parses it once and hands every caller the
 * same read-only snapshot. OpenLibrary puts a SnapshotProcessor behind a RecordingTransport, makes
 * the globals' company opener return that transport, opens a connection and then empties the
 * recording, so a test sees only the requests it sends itself. answerParsed later swaps the opener
 * to the bare processor, and requestDocument wraps a request body in the envelope the processor
 * reads.
 */
#pragma once
// A small company for the library's tests: a few accounts, customers (one
// inactive, one job), items (a group with components), and invoices whose
// reference numbers, dates, paid states, lines and custom fields differ in
// the ways the filters and the records must tell apart.

#include <memory>
#include <string>

#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/RecordingTransport.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/SnapshotProcessor.h"

namespace vxe::qb::test {

// Records differ in ways a reader must handle: the fourth customer has no IsActive element, names
// carry non-ASCII letters and an escaped ampersand, the group item has no FullName, and Customer
// has two field definitions whose OwnerID differs. Invoice references run 1, 2, 9, 10 and a-100,
// so text order and numeric order disagree; the first invoice holds a memo with quotes and a line
// break, a group line with its own sublines, a line without an item and an empty custom field
// value, while others name their customer by FullName alone, leave Subtotal empty or use another
// UTC offset.
inline const char* kSmallCompany = R"(<?xml version="1.0" encoding="utf-8"?>
<?qbxml version="13.0"?>
<QBXML>
<QBXMLMsgsRs>
<HostQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK"><HostRet>
  <ProductName>QuickBooks Premier 2023</ProductName><MajorVersion>33</MajorVersion><MinorVersion>0</MinorVersion>
  <Country>US</Country>
  <SupportedQBXMLVersion>12.0</SupportedQBXMLVersion><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion>
  <QBFileMode>SingleUser</QBFileMode>
</HostRet></HostQueryRs>
<PreferencesQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK"><PreferencesRet>
  <AccountingPreferences><IsUsingAccountNumbers>true</IsUsingAccountNumbers><IsRequiringAccounts>true</IsRequiringAccounts>
    <IsUsingClassTracking>false</IsUsingClassTracking><IsUsingAuditTrail>true</IsUsingAuditTrail>
    <IsAssigningJournalEntryNumbers>true</IsAssigningJournalEntryNumbers></AccountingPreferences>
  <ItemsAndInventoryPreferences><IsTrackingSerialOrLotNumber>SerialNumber</IsTrackingSerialOrLotNumber>
    <isTrackingOnSalesTransactionsEnabled>true</isTrackingOnSalesTransactionsEnabled>
    <isTrackingOnPurchaseTransactionsEnabled>false</isTrackingOnPurchaseTransactionsEnabled></ItemsAndInventoryPreferences>
</PreferencesRet></PreferencesQueryRs>
<DataExtDefQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <DataExtDefRet><OwnerID>0</OwnerID><DataExtID>1</DataExtID><DataExtName>Region</DataExtName><DataExtType>STR255TYPE</DataExtType>
    <AssignToObject>Customer</AssignToObject><DataExtListRequire>false</DataExtListRequire><DataExtTxnRequire>false</DataExtTxnRequire><DataExtFormatString></DataExtFormatString></DataExtDefRet>
  <DataExtDefRet><OwnerID>{6B063959-81B0-4622-84A5-4B9D4A9C1E40}</OwnerID><DataExtID>2</DataExtID><DataExtName>SyncKey</DataExtName><DataExtType>STR255TYPE</DataExtType>
    <AssignToObject>Customer</AssignToObject><DataExtListRequire>false</DataExtListRequire><DataExtTxnRequire>false</DataExtTxnRequire><DataExtFormatString></DataExtFormatString></DataExtDefRet>
  <DataExtDefRet><OwnerID>0</OwnerID><DataExtID>3</DataExtID><DataExtName>Color</DataExtName><DataExtType>STR255TYPE</DataExtType>
    <AssignToObject>Item</AssignToObject><DataExtListRequire>false</DataExtListRequire><DataExtTxnRequire>false</DataExtTxnRequire><DataExtFormatString></DataExtFormatString></DataExtDefRet>
</DataExtDefQueryRs>
<CustomerQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <CustomerRet><ListID>80000001-1700000001</ListID><TimeCreated>2023-01-02T09:00:00-08:00</TimeCreated><TimeModified>2023-01-02T09:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Acme</Name><FullName>Acme</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel>
    <BillAddress><Addr1>Acme Ltd</Addr1><Addr2></Addr2><City>Springfield</City><PostalCode>01234</PostalCode></BillAddress>
    <Email>ap@acme.example</Email><AccountNumber>C-100</AccountNumber>
    <DataExtRet><OwnerID>0</OwnerID><DataExtName>Region</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue>North</DataExtValue></DataExtRet>
    <DataExtRet><OwnerID>{6B063959-81B0-4622-84A5-4B9D4A9C1E40}</OwnerID><DataExtName>SyncKey</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue>k-1</DataExtValue></DataExtRet>
  </CustomerRet>
  <CustomerRet><ListID>80000002-1700000002</ListID><TimeCreated>2023-01-03T09:00:00-08:00</TimeCreated><TimeModified>2023-03-01T10:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Job 1</Name><FullName>Acme:Job 1</FullName><IsActive>true</IsActive><ParentRef><ListID>80000001-1700000001</ListID><FullName>Acme</FullName></ParentRef><Sublevel>1</Sublevel>
  </CustomerRet>
  <CustomerRet><ListID>80000003-1700000003</ListID><TimeCreated>2023-01-04T09:00:00-08:00</TimeCreated><TimeModified>2023-01-04T09:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Café Zoë</Name><FullName>Café Zoë</FullName><IsActive>false</IsActive><Sublevel>0</Sublevel>
  </CustomerRet>
  <CustomerRet><ListID>80000004-1700000004</ListID><TimeCreated>2023-01-05T09:00:00-08:00</TimeCreated><TimeModified>2023-01-05T09:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><Name>zeta &amp; Co</Name><FullName>zeta &amp; Co</FullName><Sublevel>0</Sublevel>
  </CustomerRet>
</CustomerQueryRs>
<ItemQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <ItemServiceRet><ListID>90000001-1700000001</ListID><TimeCreated>2023-01-01T08:00:00-08:00</TimeCreated><TimeModified>2023-01-01T08:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Labor</Name><FullName>Labor</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel>
    <SalesOrPurchase><Desc>Hourly labor</Desc><Price>75.00</Price><AccountRef><FullName>Services</FullName></AccountRef></SalesOrPurchase>
    <DataExtRet><OwnerID>0</OwnerID><DataExtName>Color</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue>Blue</DataExtValue></DataExtRet>
  </ItemServiceRet>
  <ItemInventoryRet><ListID>90000002-1700000002</ListID><TimeCreated>2023-01-01T08:00:00-08:00</TimeCreated><TimeModified>2023-01-01T08:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Widget</Name><FullName>Widget</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel>
    <SalesPrice>10.00</SalesPrice><QuantityOnHand>0</QuantityOnHand>
  </ItemInventoryRet>
  <ItemGroupRet><ListID>90000003-1700000003</ListID><TimeCreated>2023-01-01T08:00:00-08:00</TimeCreated><TimeModified>2023-01-01T08:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Kit</Name><IsActive>true</IsActive>
    <ItemGroupLine><ItemRef><ListID>90000001-1700000001</ListID><FullName>Labor</FullName></ItemRef><Quantity>2</Quantity></ItemGroupLine>
    <ItemGroupLine><ItemRef><ListID>90000002-1700000002</ListID><FullName>Widget</FullName></ItemRef><Quantity>3</Quantity></ItemGroupLine>
  </ItemGroupRet>
</ItemQueryRs>
<InvoiceQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <InvoiceRet><TxnID>100-1700000100</TxnID><TimeCreated>2024-01-05T10:00:00-08:00</TimeCreated><TimeModified>2024-01-05T10:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><TxnNumber>1</TxnNumber><CustomerRef><ListID>80000001-1700000001</ListID><FullName>Acme</FullName></CustomerRef>
    <TxnDate>2024-01-05</TxnDate><RefNumber>1</RefNumber>
    <BillAddress><Addr1>Acme Ltd</Addr1><Addr2></Addr2><City>Springfield</City></BillAddress>
    <PONumber></PONumber><DueDate>2024-02-04</DueDate><Subtotal>150.00</Subtotal><BalanceRemaining>0.00</BalanceRemaining>
    <Memo>Line one, "quoted"
line two</Memo><IsPaid>true</IsPaid>
    <LinkedTxn><TxnID>200-1700000200</TxnID><TxnType>ReceivePayment</TxnType><TxnDate>2024-01-20</TxnDate><RefNumber>55</RefNumber><Amount>-150.00</Amount></LinkedTxn>
    <InvoiceLineRet><TxnLineID>101-1700000100</TxnLineID><ItemRef><ListID>90000001-1700000001</ListID><FullName>Labor</FullName></ItemRef>
      <Desc>Labor</Desc><Quantity>2</Quantity><Rate>75.00</Rate><Amount>150.00</Amount><ServiceDate>1899-12-30</ServiceDate>
      <DataExtRet><OwnerID>0</OwnerID><DataExtName>Color</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue>Red</DataExtValue></DataExtRet>
    </InvoiceLineRet>
    <InvoiceLineGroupRet><TxnLineID>102-1700000100</TxnLineID><ItemGroupRef><ListID>90000003-1700000003</ListID><FullName>Kit</FullName></ItemGroupRef>
      <Desc>Kit</Desc><Quantity>1</Quantity><IsPrintItemsInGroup>true</IsPrintItemsInGroup><TotalAmount>180.00</TotalAmount>
      <InvoiceLineRet><TxnLineID>103-1700000100</TxnLineID><ItemRef><ListID>90000001-1700000001</ListID><FullName>Labor</FullName></ItemRef><Quantity>2</Quantity><Amount>150.00</Amount></InvoiceLineRet>
      <InvoiceLineRet><TxnLineID>104-1700000100</TxnLineID><ItemRef><ListID>90000002-1700000002</ListID><FullName>Widget</FullName></ItemRef><Quantity>3</Quantity><Amount>30.00</Amount></InvoiceLineRet>
    </InvoiceLineGroupRet>
    <InvoiceLineRet><TxnLineID>105-1700000100</TxnLineID><Desc>Thank you!</Desc></InvoiceLineRet>
    <DataExtRet><OwnerID>0</OwnerID><DataExtName>Region</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue></DataExtValue></DataExtRet>
  </InvoiceRet>
  <InvoiceRet><TxnID>110-1700000110</TxnID><TimeCreated>2024-01-10T10:00:00-08:00</TimeCreated><TimeModified>2024-02-01T23:30:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><CustomerRef><FullName>Acme:Job 1</FullName></CustomerRef>
    <TxnDate>2024-01-10</TxnDate><RefNumber>2</RefNumber><Subtotal>20.00</Subtotal><BalanceRemaining>20.00</BalanceRemaining><IsPaid>false</IsPaid>
    <InvoiceLineRet><TxnLineID>111-1700000110</TxnLineID><ItemRef><FullName>Widget</FullName></ItemRef><Quantity>2</Quantity><Amount>20.00</Amount></InvoiceLineRet>
  </InvoiceRet>
  <InvoiceRet><TxnID>120-1700000120</TxnID><TimeCreated>2024-01-15T10:00:00-08:00</TimeCreated><TimeModified>2024-01-15T10:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><CustomerRef><FullName>Acme</FullName></CustomerRef>
    <TxnDate>2024-01-31</TxnDate><RefNumber>9</RefNumber><Subtotal></Subtotal><IsPaid>false</IsPaid>
  </InvoiceRet>
  <InvoiceRet><TxnID>130-1700000130</TxnID><TimeCreated>2024-02-01T10:00:00-05:00</TimeCreated><TimeModified>2024-02-02T01:30:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><CustomerRef><FullName>zeta &amp; Co</FullName></CustomerRef>
    <TxnDate>2024-02-01</TxnDate><RefNumber>10</RefNumber><Subtotal>5.00</Subtotal><IsPaid>true</IsPaid>
  </InvoiceRet>
  <InvoiceRet><TxnID>140-1700000140</TxnID><TimeCreated>2024-02-10T10:00:00-08:00</TimeCreated><TimeModified>2024-02-10T10:00:00-08:00</TimeModified>
    <EditSequence>1</EditSequence><CustomerRef><FullName>Café Zoë</FullName></CustomerRef>
    <TxnDate>2024-02-10</TxnDate><RefNumber>a-100</RefNumber><Subtotal>7.50</Subtotal><IsPaid>false</IsPaid>
  </InvoiceRet>
</InvoiceQueryRs>
<TxnDeletedQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <TxnDeletedRet><TxnDelType>Bill</TxnDelType><TxnID>300-1700000300</TxnID><TimeCreated>2024-01-01T09:00:00-08:00</TimeCreated><TimeDeleted>2024-01-31T23:59:59-08:00</TimeDeleted><RefNumber>B-7</RefNumber></TxnDeletedRet>
  <TxnDeletedRet><TxnDelType>Invoice</TxnDelType><TxnID>310-1700000310</TxnID><TimeCreated>2024-01-01T09:00:00-08:00</TimeCreated><TimeDeleted>2024-02-01T00:00:00-08:00</TimeDeleted></TxnDeletedRet>
</TxnDeletedQueryRs>
</QBXMLMsgsRs>
</QBXML>
)";

// The function-local static is initialised on the first call only, even with several threads, and
// every later call returns another owner of the same const object. OpenLibrary's default argument
// calls this, so each library opened without its own snapshot reads the same parsed company, and
// no test can change it for the others.
inline std::shared_ptr<const CompanySnapshot> smallCompany() {
  static std::shared_ptr<const CompanySnapshot> snapshot = CompanySnapshot::fromText(kSmallCompany, "small company");
  return snapshot;
}

// A request document around one request element.
inline std::string requestDocument(const std::string& body, const std::string& version = "13.0") {
  // The body goes in unchanged between the message tags, with onError set to stopOnError; for
  // example requestDocument("<HostQueryRq/>") gives the two header lines, then <QBXML><QBXMLMsgsRq
  // onError="stopOnError"><HostQueryRq/></QBXMLMsgsRq></QBXML>. The default version is the highest
  // one the small company's host lists.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"" + version +
         "\"?>\n<QBXML><QBXMLMsgsRq onError=\"stopOnError\">" + body + "</QBXMLMsgsRq></QBXML>";
}

// Passed as both the application ID and its name on every open; the connection tests check that
// neither reaches the log.
inline constexpr const char* kAppName = "Kestrow Consulting";
// Ten digits, the length an open accepts; a five-digit code fails with BadAccessCode, and this
// text must never appear in a log.
inline constexpr const char* kAccessCode = "3141592653";

// A library with an open connection to a snapshot, through a transport
// that records every request.
struct OpenLibrary {
  // The order matters: the processor must exist before the transport that wraps it, and the opener
  // must be set before NewConnection and Open, since the opener is what hands the connection its
  // transport. The page size likewise goes to the globals before any query is made.
  explicit OpenLibrary(std::shared_ptr<const CompanySnapshot> snapshot = smallCompany(), int pageSize = 500) {
    globals.SetPageSize(pageSize);
    processor = std::make_shared<SnapshotProcessor>(std::move(snapshot));
    transport = std::make_shared<RecordingTransport>(processor);
    // The lambda captures this and returns the one recording transport whatever path and flag it
    // is given, so the path "company" passed to Open is never looked up. Because it holds this, an
    // OpenLibrary must stay where it was built: a copy or a moved-from object would leave the
    // opener pointing at the original.
    globals.SetCompanyOpener([this](const std::string&, bool) { return transport; });
    connection = globals.NewConnection();
    connection->Open(kAppName, kAppName, 2, kAccessCode, "company", 0);
    // Open has already sent its own requests through the transport; clearing them leaves
    // requests() holding only what the test runs, which lastRequest and the request counts in the
    // tests depend on.
    transport->clearRequests();
  }
  // Returns the latest recorded request by reference into the transport's list; it needs at least
  // one request since the constructor cleared the list, as back() on an empty list is undefined.
  const std::string& lastRequest() const { return transport->requests().back(); }
  // From here on the processor answers by itself, handing its records over
  // parsed as it does for the program; the recording transport answers in
  // text. Queries already run keep their connection.
  void answerParsed() {
    // The new opener returns the processor itself, so requests from the new connection bypass the
    // recording: requests() and lastRequest keep showing only what was sent before this call.
    globals.SetCompanyOpener([this](const std::string&, bool) { return processor; });
    connection = globals.NewConnection();
    // The new connection opens with the same identity and code as in the constructor, so only the
    // answering side differs.
    connection->Open(kAppName, kAppName, 2, kAccessCode, "company", 0);
  }

  // Declared first, so destroyed last: the connection, transport and processor are released before
  // the globals whose opener refers to them.
  QBGlobals globals;
  // Shared by the transport and, after answerParsed, by the opener; it answers every request from
  // the snapshot.
  std::shared_ptr<SnapshotProcessor> processor;
  std::shared_ptr<RecordingTransport> transport;
  // Replaced by answerParsed; tests reach the open connection through this member.
  std::shared_ptr<QBConnection> connection;
};

}  // namespace vxe::qb::test
