// The library against qbXML written by others: the requests of Intuit's SDK
// samples and of a public test suite, and responses QuickBooks itself wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/qb/QbFixtures.h"
#include "qb/QueryCollection.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QueryKinds.h"
#include "support/TestSupport.h"

namespace vxe::qb {
namespace {

// The sample tree under the test data directory. It is walked recursively, so requests are found
// in any folder below it.
const std::string kSamples = std::string(VXE_TEST_DATA_DIR) + "/qb/samples";

// Keeps only .xml files with a /requests/ directory somewhere in their path. Sorting gives the
// files, and so the SCOPED_TRACE output, a fixed order whatever order the directory iterator
// yields.
std::vector<std::filesystem::path> sampleRequests() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples))
    if (entry.is_regular_file() && entry.path().extension() == ".xml" &&
        entry.path().string().find("/requests/") != std::string::npos)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A tail longer than the text gives false before compare is reached, so the offset text.size() -
// tail.size() never wraps below zero.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ExternalSamples, EverySampleRequestIsAnsweredRequestByRequest) {
  const auto files = sampleRequests();
  // With the sample folder absent the loop below would pass without checking anything, so at least
  // 59 files are required first.
  ASSERT_GE(files.size(), 59u) << "the sample requests are missing";
  const auto sample = CompanySnapshot::fromText(
      vxe::test::readFileBytes(std::string(VXE_SOURCE_DIR) + "/data/sample-company.qbxml"), "sample company");
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    // A fresh processor for each file, so nothing one sample's requests do can change what the
    // next one sees.
    SnapshotProcessor processor(sample);
    std::string answer;
    ASSERT_NO_THROW(answer = processor.processRequest(vxe::test::readFileBytes(file.string())));

    pugi::xml_document request;
    ASSERT_TRUE(request.load_file(file.c_str()));
    pugi::xml_document response;
    ASSERT_TRUE(response.load_string(answer.c_str())) << answer;
    const pugi::xml_node msgs = request.child("QBXML").child("QBXMLMsgsRq");
    // Only continueOnError lets the answer go on after a refused request. Any other value, or no
    // attribute, means the walk stops at the first refusal.
    const bool continueOnError = std::string(msgs.attribute("onError").value()) == "continueOnError";
    // The response children are walked in step with the request's element children, one answer per
    // request, in request order.
    pugi::xml_node rs = response.child("QBXML").child("QBXMLMsgsRs").first_child();
    for (pugi::xml_node rq = msgs.first_child(); rq; rq = rq.next_sibling()) {
      // Text, whitespace and comment nodes among the requests have no answer, so they must not
      // advance rs.
      if (rq.type() != pugi::node_element) continue;
      ASSERT_TRUE(rs) << "no answer to " << rq.name();
      std::string name = rq.name();
      // The expected answer name swaps the last two characters, so CustomerQueryRq becomes
      // CustomerQueryRs. Note that name itself is changed by replace.
      EXPECT_EQ(rs.name(), name.replace(name.size() - 2, 2, "Rs"));
      EXPECT_STREQ(rs.attribute("requestID").value(), rq.attribute("requestID").value());
      // A missing statusCode reads as -1, which none of the accepted codes below match.
      const int status = rs.attribute("statusCode").as_int(-1);
      // A query may answer with any of four codes. Every other request must be answered with 1030,
      // since it would change the company.
      if (endsWith(rq.name(), "QueryRq")) {
        EXPECT_TRUE(status == 0 || status == 1 || status == 500 || status == 530) << rq.name() << " " << status;
      } else {
        EXPECT_EQ(status, 1030) << rq.name() << " changes the company";
        // Without continueOnError nothing is answered after the first refusal, so the comparison
        // for this file ends here.
        if (!continueOnError) break;
      }
      rs = rs.next_sibling();
    }
  }
}

// A BillQueryRs written by QuickBooks, read as one page. Typed accessors reach into aggregates by
// dotted paths. An absent Memo reads as nullopt, and TimeCreated yields the clock reading and,
// separately, its offset in minutes, -480 for -08:00.
TEST(ExternalSamples, AGenuineBillQueryResponseReadsIntoRecords) {
  const std::string text = vxe::test::readFileBytes(kSamples + "/QBXML_SDK_Samples/responses/LastResponse.xml");
  const auto page = ResponsePage::parse(text, "BillQueryRs", &queryKind("Bill"));
  ASSERT_EQ(page->records().size(), 3u);
  // A record is built from the shared page and one of its nodes, numbered from 0 in records().
  const Record first(page, page->records()[0]);
  EXPECT_EQ(first.text("TxnID"), "7-1646382259");
  EXPECT_EQ(first.integer("TxnNumber"), 3);
  EXPECT_EQ(first.ref("VendorRef").FullName, "v1");
  EXPECT_EQ(first.ref("VendorRef").ListID, "80000001-1646382185");
  EXPECT_EQ(first.text("APAccountRef.FullName"), "Accounts Payable");
  EXPECT_EQ(first.date("TxnDate"), (Date{2022, 3, 4}));
  EXPECT_EQ(first.date("DueDate"), (Date{2022, 3, 14}));
  EXPECT_EQ(first.amount("AmountDue"), 2000.0);
  EXPECT_EQ(first.text("Memo"), std::nullopt);
  EXPECT_EQ(first.boolean("IsPaid"), false);
  EXPECT_EQ(first.dateTime("TimeCreated"), (DateTime{{2022, 3, 4}, 0, 24, 19}));
  EXPECT_EQ(first.utcOffsetMinutes("TimeCreated"), -480);
  // This bill has neither item nor expense lines, so both lists count zero rather than failing.
  EXPECT_EQ(first.itemLines().Count(), 0);
  EXPECT_EQ(first.expenseLines().Count(), 0);

  const Record second(page, page->records()[1]);
  EXPECT_EQ(second.amount("AmountDue"), 70.0);
  EXPECT_EQ(second.amount("OpenAmount"), 120.0);
  // The memo must be present here, since find is called on the dereferenced optional.
  EXPECT_NE(second.text("Memo")->find("Purchase Order Modify Sample for modified PO 5"), std::string::npos);
}

TEST(ExternalSamples, GenuineResponsesWithLinesCustomFieldsAndIterators) {
  const std::string responses = kSamples + "/qbwc-qbxml/responses/";
  const auto orders = ResponsePage::parse(vxe::test::readFileBytes(responses + "purchase_order_query_rs.xml"),
                                          "PurchaseOrderQueryRs", &queryKind("PurchaseOrder"));
  // An iterator that has nothing left still reports its ID.
  EXPECT_EQ(orders->iteratorRemainingCount(), 0);
  EXPECT_EQ(orders->iteratorID(), "{ee76b904-7ef8-4b83-9841-63d4715a273b}");
  ASSERT_EQ(orders->records().size(), 1u);
  const Record order(orders, orders->records()[0]);
  const LineList lines = order.itemLines();
  ASSERT_EQ(lines.Count(), 1);
  // Line lists are numbered from 1, as in Item(1).
  EXPECT_EQ(lines.Item(1).text("ItemRef.FullName"), "test inventory part");
  EXPECT_EQ(lines.Item(1).quantity("Quantity"), 5.0);
  EXPECT_EQ(order.customFields().Count(), 3);
  // Custom fields are looked up by their name.
  EXPECT_EQ(order.customFields().Value("Custom Field 2"), "test 2");

  const auto page = ResponsePage::parse(vxe::test::readFileBytes(responses + "customer_query_terator_rs.xml"),
                                        "CustomerQueryRs", &queryKind("Customer"));
  // Here 18 records remain behind the iterator, so this page is not the last.
  EXPECT_EQ(page->iteratorRemainingCount(), 18);
  EXPECT_EQ(page->iteratorID(), "{eb05f701-e727-472f-8ade-6753c4f67a46}");

  const auto accounts = ResponsePage::parse(vxe::test::readFileBytes(responses + "account_query_rs.xml"),
                                            "AccountQueryRs", &queryKind("Account"));
  ASSERT_EQ(accounts->records().size(), 2u);
  // The AccountType text of the second account is mapped to its number within
  // EnumKind::AccountType.
  EXPECT_EQ(Record(accounts, accounts->records()[1]).enumeration("AccountType", EnumKind::AccountType), 2);
}

TEST(ExternalSamples, AGenuineResponseIsACompanySnapshot) {
  // A response holds QBXMLMsgsRs with *QueryRs elements, which is all a snapshot is.
  test::OpenLibrary library(CompanySnapshot::fromText(
      vxe::test::readFileBytes(kSamples + "/QBXML_SDK_Samples/responses/LastResponse.xml"), "LastResponse"));
  // The bills of the LastResponse page become the company the query runs against.
  QueryCollection& bills = library.globals.BillQuery();
  // From and To are the same day. The first bill, dated 4 March, lies outside it, and two bills
  // are expected to remain.
  bills.RunDateRange(DateTime{{2022, 3, 6}}, DateTime{{2022, 3, 6}}, false, false, PaidStatus::NotPaidOnly);
  ASSERT_EQ(bills.Count(), 2);
  // The two bills are expected in this order.
  EXPECT_EQ(bills.Item(1).text("TxnID"), "16-1646632498");
  EXPECT_EQ(bills.Item(2).text("TxnID"), "19-1646632525");
}

}  // namespace
}  // namespace vxe::qb
