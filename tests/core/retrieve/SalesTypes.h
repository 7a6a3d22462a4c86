#pragma once
// The sales types, each described once: its export type, the kind of its
// records and how to write one, the routine whose title its errors carry,
// and what its layout has (paid status, group lines, GST and PST, where the
// sales tax columns stand).
//
// sales_types_test.cpp joins every described type to the shared suites of
// RetrievalSuites.h with rows written from its description; each type's own
// file holds its golden rows and the cells only it has:
//
//   INSTANTIATE_TEST_SUITE_P(
//       Estimate, GoldenRows,
//       ::testing::ValuesIn(inBothModes(kEstimate, kFullEstimate, acmeInCustomerTable, lineRows, headerRows)),
//       caseName<GoldenCase>);

#include <functional>
#include <string>
#include <vector>

#include "RetrievalSuites.h"

namespace vxe::test {

// A record of the type: its id, reference number, the elements after the
// reference number and the customer.
using RecordWriter = std::function<std::string(const std::string& txnId, const std::string& refNumber,
                                               const std::string& body, const std::string& customer)>;

struct SalesType {
  std::string exportType;    // "Sales Receipt"
  std::string kind;          // of the records: "SalesReceipt"
  std::string routine;       // "GetSalesReceipts"
  RecordWriter writer = {};  // empty: a document of the kind (TestCompany.h)
  std::string idCaption = "TxnId";
  bool lines = true;              // a row per line (the line element is kind + "LineRet")
  bool groupLines = true;         // a shown group line gives its components
  bool paidStatus = false;        // the query carries the panel's paid status
  bool gst = false;               // the tax editions show GST and PST
  bool cdnTaxCode = true;         // the line's tax code stands again under "TxnLine CDNTaxCode"
  int salesTaxColumn = -1;        // of "SalesTaxPercentage" ("GST" in a tax edition), "SalesTaxTotal" next
  std::string badComponent = {};  // a component line's elements the expansion fails on

  // The name of the type's rows in the test names: "SalesReceipt".
  std::string name() const {
    std::string n;
    for (const char c : exportType)
      if (c != ' ') n += c;
    return n;
  }

  std::string record(const std::string& txnId, const std::string& refNumber, const std::string& body,
                     const std::string& customer = "Acme") const {
    return writer ? writer(txnId, refNumber, body, customer) : document(kind, txnId, refNumber, body, customer);
  }
  std::string line(const std::string& txnLineId, const std::string& item, const std::string& body) const {
    return documentLine(kind, txnLineId, item, body);
  }
  std::string groupLine(const std::string& txnLineId, const std::string& body, const std::string& components,
                        const std::string& item = "Kit") const {
    return documentGroupLine(kind, txnLineId, body, components, item);
  }
  // The sales lists and these records.
  TestCompany company(const std::string& records) const { return salesCompany(kind, records); }
};

// A run of the type over the sales lists and these records.
struct SalesRun : RetrievalFixture {
  SalesRun(const SalesType& type, const std::string& records)
      : RetrievalFixture(type.exportType, type.company(records)) {}
};

// The customer table's Acme: account number, e-mail and currency.
inline void acmeInCustomerTable(RetrievalFixture& x) {
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.test", "Canadian Dollar"});
}

inline const SalesType kInvoice{.exportType = "Invoice",
                                .kind = "Invoice",
                                .routine = "GetInvoices",
                                .paidStatus = true,
                                .gst = true,
                                .salesTaxColumn = 35,
                                .badComponent = el("Amount", "thirty")};

inline const SalesType kSalesOrder{.exportType = "Sales Order",
                                   .kind = "SalesOrder",
                                   .routine = "GetSalesOrders",
                                   .cdnTaxCode = false,
                                   .salesTaxColumn = 31,
                                   .badComponent = el("Amount", "thirty")};

inline const SalesType kSalesReceipt{.exportType = "Sales Receipt",
                                     .kind = "SalesReceipt",
                                     .routine = "GetSalesReceipts",
                                     .gst = true,
                                     .salesTaxColumn = 29,
                                     .badComponent = el("Quantity", "three")};

inline const SalesType kEstimate{.exportType = "Estimate",
                                 .kind = "Estimate",
                                 .routine = "GetEstimates",
                                 .gst = true,
                                 .salesTaxColumn = 29,
                                 .badComponent = el("MarkupRate", "lots")};

// Credit memos carry their class, receivables account and template before
// the date, 8 January 2024; their group lines are written as they are.
inline const SalesType kCreditMemo{
    .exportType = "Credit Memo",
    .kind = "CreditMemo",
    .routine = "GetCreditMemos",
    .writer =
        [](const std::string& txnId, const std::string& refNumber, const std::string& body,
           const std::string& customer) {
          return "<CreditMemoRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-08T10:00:00-05:00") +
                 el("TimeModified", "2024-01-08T10:00:00-05:00") + el("EditSequence", "1") +
                 ref("CustomerRef", customer) + ref("ClassRef", "Retail") + ref("ARAccountRef", "Accounts Receivable") +
                 ref("TemplateRef", "Credit Form") + el("TxnDate", "2024-01-08") + el("RefNumber", refNumber) + body +
                 "</CreditMemoRet>\n";
        },
    .groupLines = false,
    .salesTaxColumn = 34};

// Invoices with the payments, credit memos and deposits linked to them: a
// row per link, no lines.
inline const SalesType kInvoiceWithPayments{.exportType = "Invoice with Payments",
                                            .kind = "Invoice",
                                            .routine = "GetInvoicesWithPayments",
                                            .lines = false,
                                            .groupLines = false,
                                            .gst = true,
                                            .salesTaxColumn = 34};

// Received payments of `customer` dated 10 January 2024 to the receivables
// account: a row per transaction each is applied to.
inline const SalesType kReceivePayment{
    .exportType = "Receive Payment",
    .kind = "ReceivePayment",
    .routine = "GetRecPayments",
    .writer =
        [](const std::string& txnId, const std::string& refNumber, const std::string& body,
           const std::string& customer) {
          return "<ReceivePaymentRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-10T10:00:00-05:00") +
                 el("TimeModified", "2024-01-10T10:00:00-05:00") + el("EditSequence", "1") +
                 ref("CustomerRef", customer) + ref("ARAccountRef", "Accounts Receivable") +
                 el("TxnDate", "2024-01-10") + el("RefNumber", refNumber) + body + "</ReceivePaymentRet>\n";
        },
    .idCaption = "TxnID",
    .lines = false,
    .groupLines = false};

// Statement charges to Acme dated 12 January 2024: a row per charge.
inline std::string charge(const std::string& txnId, const std::string& refNumber, const std::string& body,
                          const std::string& date = "2024-01-12", const std::string& modified = "2024-01-12T10:00:00") {
  return "<ChargeRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-12T10:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + ref("CustomerRef", "Acme") +
         el("TxnDate", date) + el("RefNumber", refNumber) + body + "</ChargeRet>\n";
}
inline const SalesType kStatementCharge{
    .exportType = "Statement Charge",
    .kind = "Charge",
    .routine = "GetStatementCharge",
    .writer = [](const std::string& txnId, const std::string& refNumber, const std::string& body,
                 const std::string&) { return charge(txnId, refNumber, body); },
    .idCaption = "TxnID",
    .lines = false,
    .groupLines = false};

// The types whose rows are the lines of their records.
inline const std::vector<SalesType>& lineTypes() {
  static const std::vector<SalesType> types = {kInvoice, kSalesOrder, kSalesReceipt, kEstimate, kCreditMemo};
  return types;
}

// The golden rows of a type in both modes: its records, the lookups the
// rows need, the rows of line mode and those of header mode.
inline std::vector<GoldenCase> inBothModes(const SalesType& type, const std::string& records, const SetUp& setUp,
                                           const Table& lineRows, const Table& headerRows,
                                           Cells notAskedInHeader = {}) {
  return {GoldenCase{.name = "line mode",
                     .exportType = type.exportType,
                     .company = type.company(records),
                     .setUp = setUp,
                     .rows = lineRows},
          GoldenCase{.name = "header mode",
                     .exportType = type.exportType,
                     .company = type.company(records),
                     .setUp = setUp,
                     .header = true,
                     .rows = headerRows,
                     .notAsked = std::move(notAskedInHeader)}};
}

}  // namespace vxe::test
