#pragma once
// Small companies for the purchase retrievals' tests: two vendors with
// their addresses and currencies, the accounts the transactions post to,
// and builders for vendor transactions and their lines.

#include <string>

#include "../TestCompany.h"

namespace vxe::test {

// "Harbor Supply" (a full address, Canadian dollars) and "Lakeside Tools"
// (two address lines, US dollars); "Accounts Payable" (number 20000),
// "Fuel" (6100) and "Freight" (no number).
inline const char* kPurchaseLists = R"(
<VendorQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <VendorRet><ListID>70000001-1700000001</ListID><TimeCreated>2023-01-02T09:00:00-05:00</TimeCreated><TimeModified>2023-01-02T09:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Harbor Supply</Name><IsActive>true</IsActive>
    <VendorAddress><Addr1>Harbor Supply Ltd</Addr1><Addr2>Dock 4</Addr2><Addr3>Pier Road</Addr3><Addr4>Unit 9</Addr4><City>Halifax</City><State>NS</State><PostalCode>B3H 1A1</PostalCode><Country>Canada</Country></VendorAddress>
    <CurrencyRef><FullName>Canadian Dollar</FullName></CurrencyRef></VendorRet>
  <VendorRet><ListID>70000002-1700000002</ListID><TimeCreated>2023-01-02T09:00:00-05:00</TimeCreated><TimeModified>2023-01-02T09:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Lakeside Tools</Name><IsActive>true</IsActive>
    <VendorAddress><Addr1>Lakeside Tools</Addr1><Addr2>12 Shore Dr</Addr2><City>Duluth</City><State>MN</State><PostalCode>55802</PostalCode></VendorAddress>
    <CurrencyRef><FullName>US Dollar</FullName></CurrencyRef></VendorRet>
</VendorQueryRs>
<AccountQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">
  <AccountRet><ListID>60000001-1700000001</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Accounts Payable</Name><FullName>Accounts Payable</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel><AccountType>AccountsPayable</AccountType><AccountNumber>20000</AccountNumber></AccountRet>
  <AccountRet><ListID>60000002-1700000002</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Fuel</Name><FullName>Fuel</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel><AccountType>Expense</AccountType><AccountNumber>6100</AccountNumber></AccountRet>
  <AccountRet><ListID>60000003-1700000003</ListID><TimeCreated>2023-01-01T08:00:00-05:00</TimeCreated><TimeModified>2023-01-01T08:00:00-05:00</TimeModified>
    <EditSequence>1</EditSequence><Name>Freight</Name><FullName>Freight</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel><AccountType>Expense</AccountType></AccountRet>
</AccountQueryRs>
)";

// The purchase lists, the sales lists' items and the records of one kind.
inline TestCompany purchaseCompany(const std::string& kind, const std::string& records) {
  return TestCompany().withSalesLists().withSection(kPurchaseLists).with(kind, records);
}

// A vendor transaction of `kind` ("Bill", "ItemReceipt", "VendorCredit")
// created on 8 February 2024; `body` follows VendorRef (in protocol order).
inline std::string vendorTxn(const std::string& kind, const std::string& txnId, const std::string& body,
                             const std::string& vendor = "Harbor Supply",
                             const std::string& modified = "2024-02-08T11:30:00") {
  return "<" + kind + "Ret>" + el("TxnID", txnId) + el("TimeCreated", "2024-02-08T11:30:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + ref("VendorRef", vendor) + body + "</" +
         kind + "Ret>\n";
}

// A bill: TxnDate 8 February 2024 and RefNumber; `amounts` and `tail` stand
// where the protocol puts them (`tail` holds the lines and OpenAmount).
inline std::string bill(const std::string& txnId, const std::string& refNumber, const std::string& tail,
                        const std::string& vendor = "Harbor Supply") {
  return vendorTxn("Bill", txnId,
                   ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2024-02-08") + el("DueDate", "2024-03-09") +
                       el("AmountDue", "1250.50") + el("RefNumber", refNumber) + ref("TermsRef", "Net 30") +
                       el("Memo", "February stock") + tail + el("OpenAmount", "250.50"),
                   vendor);
}

inline std::string expenseLine(const std::string& id, const std::string& account, const std::string& amount,
                               const std::string& body = "") {
  return "<ExpenseLineRet>" + el("TxnLineID", id) + ref("AccountRef", account) + el("Amount", amount) + body +
         "</ExpenseLineRet>";
}
inline std::string itemLine(const std::string& id, const std::string& item, const std::string& body) {
  return "<ItemLineRet>" + el("TxnLineID", id) + ref("ItemRef", item) + body + "</ItemLineRet>";
}

}  // namespace vxe::test
