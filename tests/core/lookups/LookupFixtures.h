/*
 * Builds canned QuickBooks responses for the lookup tests and wires them into the library.
 * companyDocument wraps list responses after a fixed host response, and lookupCompany parses
 * kLookupLists once and shares the snapshot. FailingTransport sits in front of a SnapshotProcessor
 * and throws for requests its predicate picks. LookupLibrary ties a QBGlobals, that transport and
 * an open connection together, and the globals' company opener hands out whichever transport the
 * latest open() made.
 */
#pragma once
// Small companies for the lookup and custom-field tests, and a transport
// that fails chosen requests.

#include <functional>
#include <memory>
#include <string>

#include "platform/RuntimeError.h"
#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/qbxml/QbTransport.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/SnapshotProcessor.h"

namespace vxe::test {

// The envelope around a company's lists.
inline std::string companyDocument(const std::string& lists) {
  // The lists text goes between the host response and the closing tags, so it must consist of
  // complete response elements.
  return R"(<?xml version="1.0" encoding="utf-8"?>
<?qbxml version="13.0"?>
<QBXML><QBXMLMsgsRs>
<HostQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK"><HostRet>
  <ProductName>QuickBooks Premier 2023</ProductName><MajorVersion>33</MajorVersion><MinorVersion>0</MinorVersion>
  <Country>US</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion><QBFileMode>SingleUser</QBFileMode>
</HostRet></HostQueryRs>
)" + lists +
         "\n</QBXMLMsgsRs></QBXML>\n";
}

// Name and full name both take fullName unchanged, and the ListID is fullName with an A- prefix.
// The AccountNumber element is left out for an empty number.
inline std::string accountRet(const std::string& fullName, const std::string& number, bool active = true) {
  return "<AccountRet><ListID>A-" + fullName + "</ListID><Name>" + fullName + "</Name><FullName>" + fullName +
         "</FullName><IsActive>" + (active ? "true" : "false") + "</IsActive><AccountType>Expense</AccountType>" +
         (number.empty() ? "" : "<AccountNumber>" + number + "</AccountNumber>") + "</AccountRet>\n";
}

// Accounts, customers and vendors whose values differ in the ways the
// lookups must tell apart: missing values, an inactive entry, a job, names
// that differ only in case or by a trailing space, non-ASCII names.
inline const std::string kLookupLists = R"(
<AccountQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <AccountRet><ListID>10</ListID><Name>Checking</Name><FullName>Checking</FullName><IsActive>true</IsActive><AccountType>Bank</AccountType><AccountNumber>1000</AccountNumber></AccountRet>
  <AccountRet><ListID>11</ListID><Name>Services</Name><FullName>Sales:Services</FullName><IsActive>true</IsActive><AccountType>Income</AccountType><AccountNumber>4010</AccountNumber></AccountRet>
  <AccountRet><ListID>12</ListID><Name>Office Supplies</Name><FullName>Office Supplies</FullName><IsActive>true</IsActive><AccountType>Expense</AccountType></AccountRet>
  <AccountRet><ListID>13</ListID><Name>Old Fees</Name><FullName>Old Fees</FullName><IsActive>false</IsActive><AccountType>Expense</AccountType><AccountNumber>6999</AccountNumber></AccountRet>
  <AccountRet><ListID>14</ListID><Name>Café Zoë Deposits</Name><FullName>Café Zoë Deposits</FullName><IsActive>true</IsActive><AccountType>Bank</AccountType><AccountNumber>1010</AccountNumber></AccountRet>
</AccountQueryRs>
<CustomerQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <CustomerRet><ListID>20</ListID><Name>Acme</Name><FullName>Acme</FullName><IsActive>true</IsActive>
    <Email>ap@acme.example</Email><AccountNumber>C-100</AccountNumber><CurrencyRef><FullName>US Dollar</FullName></CurrencyRef>
    <DataExtRet><OwnerID>0</OwnerID><DataExtName>ABA Routing Number</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue>011000015</DataExtValue></DataExtRet>
    <DataExtRet><OwnerID>0</OwnerID><DataExtName>Bank Account Number</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue>000123456789</DataExtValue></DataExtRet>
  </CustomerRet>
  <CustomerRet><ListID>21</ListID><Name>Job 1</Name><FullName>Acme:Job 1</FullName><IsActive>true</IsActive>
    <Email>site@acme.example</Email></CustomerRet>
  <CustomerRet><ListID>22</ListID><Name>Bolt &amp; Nut</Name><FullName>Bolt &amp; Nut</FullName><IsActive>false</IsActive>
    <AccountNumber>C-200</AccountNumber><CurrencyRef><FullName>Canadian Dollar</FullName></CurrencyRef>
    <DataExtRet><OwnerID>0</OwnerID><DataExtName>ABA Routing Number</DataExtName><DataExtType>STR255TYPE</DataExtType><DataExtValue>021000021</DataExtValue></DataExtRet>
  </CustomerRet>
</CustomerQueryRs>
<VendorQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <VendorRet><ListID>30</ListID><Name>Søren Rope Works</Name><IsActive>true</IsActive><CurrencyRef><FullName>Euro</FullName></CurrencyRef></VendorRet>
  <VendorRet><ListID>31</ListID><Name>Maine Revenue Services</Name><IsActive>true</IsActive></VendorRet>
</VendorQueryRs>
)";

// A function-local static: the document is parsed on the first call, and every later call shares
// that const snapshot.
inline std::shared_ptr<const qb::CompanySnapshot> lookupCompany() {
  static const auto snapshot = qb::CompanySnapshot::fromText(companyDocument(kLookupLists), "lookup company");
  return snapshot;
}

// Passes requests on to another transport, except those the test chooses to
// fail: those raise the error a broken link to QuickBooks would.
class FailingTransport : public qb::QbTransport {
 public:
  // Tests compare the error box text with this text and this number.
  inline static const std::string kFailure = "QuickBooks stopped answering";
  static constexpr int kFailureNumber = -2147220445;

  FailingTransport(std::shared_ptr<qb::QbTransport> inner, std::function<bool(const std::string&)> failWhen)
      : inner_(std::move(inner)), failWhen_(std::move(failWhen)) {}

  // The predicate is checked before forwarding, so a chosen request never reaches the inner
  // transport. An empty predicate forwards everything.
  std::string processRequest(const std::string& qbxml) override {
    if (failWhen_ && failWhen_(qbxml)) throw RuntimeError(kFailureNumber, kFailure);
    return inner_->processRequest(qbxml);
  }
  // Replaces the predicate for later requests only; passing nullptr turns failing off.
  void failWhen(std::function<bool(const std::string&)> when) { failWhen_ = std::move(when); }

 private:
  std::shared_ptr<qb::QbTransport> inner_;
  std::function<bool(const std::string&)> failWhen_;
};

// A library whose connection reaches a company through a FailingTransport.
// open() makes a fresh connection, as the retrieval run does, possibly to
// another company.
struct LookupLibrary {
  // Page size and opener are set before open() creates the first connection. The opener lambda
  // captures this and reads transport when called, so connections made after open() swaps the
  // transport get the new one. Because of that capture, the library must stay where it was built.
  explicit LookupLibrary(std::shared_ptr<const qb::CompanySnapshot> company = lookupCompany(), int pageSize = 500) {
    globals.SetPageSize(pageSize);
    globals.SetCompanyOpener([this](const std::string&, bool) { return transport; });
    open(std::move(company));
  }

  // Each call makes a fresh transport with no predicate, so a failWhen set earlier is dropped, and
  // it replaces the connection, opened with fixed arguments.
  void open(std::shared_ptr<const qb::CompanySnapshot> company) {
    transport =
        std::make_shared<FailingTransport>(std::make_shared<qb::SnapshotProcessor>(std::move(company)), nullptr);
    connection = globals.NewConnection();
    connection->Open("Kestrow Consulting", "Kestrow Consulting", 2, "3141592653", "company", 0);
  }

  // Declared first, so it is destroyed last, after the connection it made.
  qb::QBGlobals globals;
  std::shared_ptr<FailingTransport> transport;
  std::shared_ptr<qb::QBConnection> connection;
};

}  // namespace vxe::test
