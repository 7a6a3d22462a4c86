// Every record kind the exports read, generated on its own: the company
// parses, the library's query finds each record, the export type's
// retrieval gives the rows the records call for without an error, and what
// the records refer to (customers, vendors, items, accounts, the documents
// a payment is applied to) is in the company.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/retrieve/RetrievalFixture.h"
#include "qb/DeletedTxnQuery.h"
#include "qb/QueryCollection.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe::qbgen {
namespace {

// Counts the nodes an XPath selects under any node, including a whole document. An expression that
// matches nothing gives 0.
std::size_t count(const pugi::xml_node& from, const std::string& xpath) {
  return from.select_nodes(xpath.c_str()).size();
}

// A row per top-level line (a group line is one row).
std::function<std::size_t(const pugi::xml_document&)> linesOf(const std::string& record, const std::string& kind) {
  // Builds a union XPath across all records of one type. For record "SalesOrderRet" and kind
  // "SalesOrder" it counts //SalesOrderRet/SalesOrderLineRet and
  // //SalesOrderRet/SalesOrderLineGroupRet together.
  return [record, kind](const pugi::xml_document& doc) {
    return count(doc, "//" + record + "/" + kind + "LineRet | //" + record + "/" + kind + "LineGroupRet");
  };
}

// A row per line index of the longer of the expense and item lists.
std::function<std::size_t(const pugi::xml_document&)> sideBySide(const std::string& record) {
  // Adds up the per-record maximum of expense lines and item lines. A bill with 3 expense lines
  // and 5 item or item group lines adds 5 rows, not 8.
  return [record](const pugi::xml_document& doc) {
    std::size_t rows = 0;
    for (const pugi::xpath_node& r : doc.select_nodes(("//" + record).c_str()))
      rows += std::max(count(r.node(), "ExpenseLineRet"), count(r.node(), "ItemLineRet | ItemGroupLineRet"));
    return rows;
  };
}

// One generated record kind, with what its export must show. It is used both as a gtest parameter
// and to name the instantiated test.
struct KindCase {
  const char* what;
  std::function<void(GeneratorOptions&)> options;
  const char* record;     // the Ret element
  // The exact number of nodes the record XPath must select in the generated text.
  std::size_t records;    // how many the options ask for
  const char* queryKind;  // the library's query of them ("" for deleted transactions)
  const char* exportType;
  // Computes the expected number of export rows from the parsed document.
  std::function<std::size_t(const pugi::xml_document&)> rows;
};

// A shared base where invoices is 0, so each case adds only the documents it needs. The seed is
// fixed at 3. Groups, custom fields, units, sites and serial/lot tracking are all on, so group
// lines and the wider layouts are allowed.
GeneratorOptions base() {
  GeneratorOptions o;
  o.customers = 25;
  o.vendors = 6;
  o.items = 45;
  o.invoices = 0;
  o.seed = 3;
  o.groups = o.customFields = o.unitsOfMeasure = o.sites = o.serialLot = true;
  return o;
}

const KindCase kCases[] = {
    {"sales orders",
     [](GeneratorOptions& o) {
       // The first value is the document count, matching the 12 SalesOrderRet records expected
       // below.
       o.salesOrders = {12, 4, 1};
     },
     "SalesOrderRet", 12, "SalesOrder", "Sales Order", linesOf("SalesOrderRet", "SalesOrder")},
    {"estimates",
     [](GeneratorOptions& o) {
       o.estimates = {11, 5, 2};
     },
     "EstimateRet", 11, "Estimate", "Estimate", linesOf("EstimateRet", "Estimate")},
    {"sales receipts",
     [](GeneratorOptions& o) {
       o.salesReceipts = {10, 3, 1};
     },
     "SalesReceiptRet", 10, "SalesReceipt", "Sales Receipt", linesOf("SalesReceiptRet", "SalesReceipt")},
    {"credit memos",
     [](GeneratorOptions& o) {
       o.creditMemos = {9, 4, 1};
     },
     "CreditMemoRet", 9, "CreditMemo", "Credit Memo", linesOf("CreditMemoRet", "CreditMemo")},
    {"statement charges", [](GeneratorOptions& o) { o.charges = 15; }, "ChargeRet", 15, "Charge", "Statement Charge",
     [](const pugi::xml_document& doc) { return count(doc, "//ChargeRet"); }},
    {"received payments",
     [](GeneratorOptions& o) {
       // Received payments need invoices to apply to, so this case also generates 30 invoices and
       // 10 statement charges.
       o.invoices = 30;
       o.charges = 10;
       o.receivePayments = {14, 3, 0};
     },
     "ReceivePaymentRet", 14, "ReceivePayment", "Receive Payment",
     // A row per invoice or charge paid; a payment applied to nothing still shows.
     [](const pugi::xml_document& doc) {
       // One row per applied document, plus one for each payment applied to nothing. A payment
       // paying two invoices gives 2 rows, and an unapplied payment gives 1.
       return count(doc, "//AppliedToTxnRet") + count(doc, "//ReceivePaymentRet[not(AppliedToTxnRet)]");
     }},
    {"bills with group lines",
     [](GeneratorOptions& o) {
       o.bills = 8;
       o.linesPerBill = 7;
       // Two group lines per bill are only allowed because base() turns groups on.
       o.billGroupLines = 2;
     },
     "BillRet", 8, "Bill", "Bill", sideBySide("BillRet")},
    {"item receipts",
     [](GeneratorOptions& o) {
       o.itemReceipts = {10, 6, 1};
     },
     "ItemReceiptRet", 10, "ItemReceipt", "Item Receipt", sideBySide("ItemReceiptRet")},
    {"vendor credits",
     [](GeneratorOptions& o) {
       o.vendorCredits = {7, 9, 2};
     },
     "VendorCreditRet", 7, "VendorCredit", "Vendor Credit", sideBySide("VendorCreditRet")},
    {"purchase orders",
     [](GeneratorOptions& o) {
       o.purchaseOrders = {10, 5, 1};
     },
     "PurchaseOrderRet", 10, "PurchaseOrder", "Purchase Order", linesOf("PurchaseOrderRet", "PurchaseOrder")},
    {"bill payments by check",
     [](GeneratorOptions& o) {
       o.bills = 20;
       // Bill payments need bills, so 20 bills are generated for these checks to pay. Expected
       // rows are one per applied document.
       o.billPaymentChecks = {9, 2, 0};
     },
     "BillPaymentCheckRet", 9, "BillPaymentCheck", "Bill Payment",
     [](const pugi::xml_document& doc) { return count(doc, "//AppliedToTxnRet"); }},
    {"bill payments by card",
     [](GeneratorOptions& o) {
       o.bills = 20;
       o.billPaymentCards = {6, 3, 0};
     },
     "BillPaymentCreditCardRet", 6, "BillPaymentCreditCard", "Bill Payment",
     [](const pugi::xml_document& doc) { return count(doc, "//AppliedToTxnRet"); }},
    {"deleted bills",
     [](GeneratorOptions& o) {
       o.bills = 5;
       // Sixteen deleted transactions beside five live bills. The query kind is empty, so the test
       // below counts them through DeletedTxnQuery instead of a record query.
       o.deletedTxns = 16;
     },
     "TxnDeletedRet", 16, "", "Quendle Bill",
     // The bills side by side, then a row per deleted bill.
     [](const pugi::xml_document& doc) {
       return sideBySide("BillRet")(doc) + count(doc, "//TxnDeletedRet[TxnDelType='Bill']");
     }},
    // The lists show their active entries.
    {"other names", [](GeneratorOptions& o) { o.otherNames = 25; }, "OtherNameRet", 25, "OtherName", "Other Name List",
     [](const pugi::xml_document& doc) { return count(doc, "//OtherNameRet[IsActive='true']"); }},
    {"accounts beyond the chart", [](GeneratorOptions& o) { o.extraAccounts = 40; }, "AccountRet[ParentRef]", 43,
     "Account", "Account List",
     [](const pugi::xml_document& doc) { return count(doc, "//AccountRet[IsActive='true']"); }},
    {"checks alone", [](GeneratorOptions& o) { o.checks = 7; }, "CheckRet", 7, "Check", "Check",
     sideBySide("CheckRet")},
    {"time entries alone", [](GeneratorOptions& o) { o.timeEntries = 13; }, "TimeTrackingRet", 13, "TimeTracking",
     "Time Tracking", [](const pugi::xml_document& doc) { return count(doc, "//TimeTrackingRet"); }},
};

// Parameterised over kCases, so each record kind runs as its own named test.
class GeneratedKinds : public testing::TestWithParam<KindCase> {};

TEST_P(GeneratedKinds, ParseAndExportWithARowForEveryLine) {
  const KindCase& c = GetParam();
  GeneratorOptions o = base();
  c.options(o);
  // Generates the company as text and parses it separately with pugixml. The expected counts come
  // from the same bytes the library is given.
  const std::string text = generateCompany(o);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
  ASSERT_EQ(count(doc, std::string("//") + c.record), c.records);

  test::RetrievalFixture x(c.exportType, qb::CompanySnapshot::fromText(text, c.what));
  // Turns on the layout columns for units, sites and serial/lot numbers, which base() generates,
  // so those records can be shown.
  x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.serialLotNumbers = true;
  // Every record: a list's whole name range, every transaction's date.
  const bool list = std::string(c.exportType).find("List") != std::string::npos;
  x.optFilter.select(list ? 0 : 1);
  x.txtRefNoTo.setText(list ? "\xEF\xBF\xBF" : "ZZZZ");  // a list's range up to U+FFFF: every name
  // A date range wide enough for any transaction the generator dates.
  x.dtpFrom.setValue(Date{1990, 1, 1});
  x.dtpTo.setValue(Date{2040, 12, 31});

  // An empty queryKind selects the deleted-transaction path, since those records have no query of
  // their own.
  if (*c.queryKind) {
    qb::QueryCollection& query = x.open.globals.Query(c.queryKind);
    if (list)
      query.RunWholeList();
    else
      query.RunDateRange(DateTime{Date{1990, 1, 1}}, DateTime{Date{2040, 12, 31}}, false, true);
    // The library's query must find as many records as the parsed XML holds Ret elements of that
    // kind.
    EXPECT_EQ(query.Count(), static_cast<int>(count(doc, std::string("//") + c.queryKind + "Ret")));
  } else {
    qb::DeletedTxnQuery deleted(x.open.globals);
    deleted.Run(0);
    EXPECT_EQ(deleted.Count(), static_cast<int>(c.records));
  }

  x.run();

  // Any message box shown during retrieval fails the case, and the last box's title and text are
  // printed.
  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().title << ": " << x.dialogs.lastBox().text;
  const std::size_t rows = c.rows(doc);
  // Requiring at least one expected row keeps the row check below from passing with an empty
  // export.
  EXPECT_GT(rows, 0u);
  // One grid row is subtracted before comparing, so only the remaining rows must equal the
  // expected count.
  EXPECT_EQ(static_cast<std::size_t>(x.fg.Rows() - 1), rows);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GeneratedKinds, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KindCase>& param) {
                           std::string name;
                           // Turns each description into a valid test name, e.g. "bill payments by
                           // check" becomes "bill_payments_by_check". The cast to unsigned char
                           // keeps std::isalnum defined for bytes above 0x7F.
                           for (char ch : std::string(param.param.what))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The documents a payment is applied to are documents of the company, of
// the payment's own customer or vendor, dated no later than the payment.
TEST(GeneratedKinds, PaymentsAreAppliedToTheirPartysDocuments) {
  GeneratorOptions o = base();
  o.invoices = 40;
  o.charges = 15;
  o.bills = 25;
  o.receivePayments = {20, 4, 0};
  o.billPaymentChecks = {10, 3, 0};
  o.billPaymentCards = {5, 2, 0};
  const std::string text = generateCompany(o);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
  struct Document {
    std::string type, party, date, ref;
  };
  // Indexes every invoice, charge and bill by TxnID, so each application can be looked up and
  // compared field by field.
  std::map<std::string, Document> documents;
  const struct {
    const char* type;
    const char* party;
  } kinds[] = {{"Invoice", "CustomerRef"}, {"Charge", "CustomerRef"}, {"Bill", "VendorRef"}};
  for (const auto& kind : kinds)
    for (const pugi::xpath_node& d : doc.select_nodes(("//" + std::string(kind.type) + "Ret").c_str()))
      documents[d.node().child_value("TxnID")] = {kind.type, d.node().child(kind.party).child_value("ListID"),
                                                  d.node().child_value("TxnDate"), d.node().child_value("RefNumber")};
  std::size_t applied = 0;
  for (const char* payments : {"//ReceivePaymentRet", "//BillPaymentCheckRet", "//BillPaymentCreditCardRet"}) {
    const bool received = std::string(payments) == "//ReceivePaymentRet";
    for (const pugi::xpath_node& p : doc.select_nodes(payments)) {
      // A received payment names its customer in CustomerRef. Bill payments name their vendor in
      // PayeeEntityRef.
      const std::string party = p.node().child(received ? "CustomerRef" : "PayeeEntityRef").child_value("ListID");
      std::set<std::string> paid;
      for (const pugi::xml_node a : p.node().children("AppliedToTxnRet")) {
        ++applied;
        const auto found = documents.find(a.child_value("TxnID"));
        ASSERT_NE(found, documents.end()) << payments << " applied to " << a.child_value("TxnID");
        EXPECT_EQ(found->second.type, a.child_value("TxnType"));
        EXPECT_EQ(found->second.party, party) << payments;
        EXPECT_EQ(found->second.date, a.child_value("TxnDate"));
        EXPECT_EQ(found->second.ref, a.child_value("RefNumber"));
        // Compares the two date texts as strings, so a document dated after its payment fails.
        EXPECT_LE(found->second.date, std::string(p.node().child_value("TxnDate")));
        // Each payment's own set catches the same TxnID applied twice by one payment. Different
        // payments may still share a document.
        EXPECT_TRUE(paid.insert(a.child_value("TxnID")).second) << "paid twice by one payment";
      }
    }
  }
  // Requiring more than 80 applications keeps the checks above from passing vacuously on sparse
  // output.
  EXPECT_GT(applied, 80u);
}

// Counts and group lines that cannot be met are refused with a message.
TEST(GeneratedKinds, OptionsTheCompanyCannotMeetAreRefused) {
  struct Case {
    std::function<void(GeneratorOptions&)> change;
    const char* message;
  };
  const Case cases[] = {
      {[](GeneratorOptions& o) { o.salesOrders.groupLines = 1, o.groups = false; }, "group lines need group items"},
      {[](GeneratorOptions& o) { o.billGroupLines = 2, o.groups = false; }, "group lines need group items"},
      {[](GeneratorOptions& o) { o.receivePayments.groupLines = 1; }, "group lines per received payment must be"},
      {[](GeneratorOptions& o) { o.receivePayments.count = 3; }, "received payments need invoices"},
      {[](GeneratorOptions& o) { o.billPaymentCards.count = 3; }, "bill payments need bills"},
      {[](GeneratorOptions& o) { o.estimates.count = 2, o.customers = 0; }, "need at least one customer"},
      {[](GeneratorOptions& o) { o.purchaseOrders.count = 2, o.vendors = 0; }, "need at least one vendor"},
      {[](GeneratorOptions& o) { o.creditMemos.lines = -1; }, "lines per credit memo must be between"},
      {[](GeneratorOptions& o) { o.transfers = -2; }, "transfers must be between"},
  };
  for (const Case& c : cases) {
    GeneratorOptions o = base();
    c.change(o);
    try {
      // Calls validate directly, so these options are refused without generating any text.
      validate(o);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vxe::qbgen
