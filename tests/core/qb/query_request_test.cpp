/*
 * Compares the exact qbXML text that each kind of run writes against a full document built around
 * an expected body. The table covers reference, name and date ranges, whole lists and
 * single-record finds across several kinds, with the include flags, paid status, record limit and
 * item type each adding their element. A second test follows a paged run into its Continue request
 * and the Stop request that Clear sends. Each case uses a fresh OpenLibrary, so the last recorded
 * request is that case's own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/qb/QbFixtures.h"
#include "qb/QueryCollection.h"

namespace vxe::qb {
namespace {

// Wraps a body in the prolog, the qbxml version 13.0 instruction and a stopOnError message set.
// The body must carry its own indentation and end with a newline, because the comparison is exact.
std::string document(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML>\n"
         "  <QBXMLMsgsRq onError=\"stopOnError\">\n" +
         body + "  </QBXMLMsgsRq>\n</QBXML>\n";
}

// A row of the table: a label for failure messages, the call to make, and the request body it must
// produce.
struct RequestCase {
  const char* what;
  std::function<void(QBGlobals&)> run;
  std::string body;
};

// The requests the runs write: real qbXML, every part in its schema place.
// (Each is also accepted by the processor, which checks the order.)
TEST(QueryRequest, RunsWriteTheirFiltersInSchemaOrder) {
  // Both bounds carry a time. Modified-date filters write it in full (2024-01-01T08:30:00), while
  // the transaction-date filter keeps only the dates 2024-01-01 and 2024-02-29.
  const DateTime from{{2024, 1, 1}, 8, 30, 0};
  const DateTime to{{2024, 2, 29}, 23, 59, 59};
  const RequestCase cases[] = {
      {"invoices by reference number, with lines, paid, custom fields",
       [](QBGlobals& g) {
         g.InvoiceQuery().SetIncludeCustomFields(true);
         // The third argument asks for lines. The custom-fields flag shows up as OwnerID 0,
         // written after IncludeLineItems, and PaidStatus goes between the filter and the flags.
         g.InvoiceQuery().RunRefRange("1", "ZZZZ", true, PaidStatus::PaidOnly);
       },
       R"(    <InvoiceQueryRq requestID="1" iterator="Start">
      <MaxReturned>500</MaxReturned>
      <RefNumberRangeFilter>
        <FromRefNumber>1</FromRefNumber>
        <ToRefNumber>ZZZZ</ToRefNumber>
      </RefNumberRangeFilter>
      <PaidStatus>PaidOnly</PaidStatus>
      <IncludeLineItems>true</IncludeLineItems>
      <OwnerID>0</OwnerID>
    </InvoiceQueryRq>
)"},
      {"invoices modified in a window, with linked transactions",
       [&](QBGlobals& g) {
         g.InvoiceQuery().SetIncludeLinkedTxns(true);
         // True picks the modified-date filter. Lines are not asked for, yet the
         // linked-transactions flag still writes its element after PaidStatus.
         g.InvoiceQuery().RunDateRange(from, to, true, false, PaidStatus::NotPaidOnly);
       },
       R"(    <InvoiceQueryRq requestID="1" iterator="Start">
      <MaxReturned>500</MaxReturned>
      <ModifiedDateRangeFilter>
        <FromModifiedDate>2024-01-01T08:30:00</FromModifiedDate>
        <ToModifiedDate>2024-02-29T23:59:59</ToModifiedDate>
      </ModifiedDateRangeFilter>
      <PaidStatus>NotPaidOnly</PaidStatus>
      <IncludeLinkedTxns>true</IncludeLinkedTxns>
    </InvoiceQueryRq>
)"},
      {"invoices dated in a window; a paid status All is the default and left out",
       [&](QBGlobals& g) { g.InvoiceQuery().RunDateRange(from, to, false, true); },
       R"(    <InvoiceQueryRq requestID="1" iterator="Start">
      <MaxReturned>500</MaxReturned>
      <TxnDateRangeFilter>
        <FromTxnDate>2024-01-01</FromTxnDate>
        <ToTxnDate>2024-02-29</ToTxnDate>
      </TxnDateRangeFilter>
      <IncludeLineItems>true</IncludeLineItems>
    </InvoiceQueryRq>
)"},
      {"an open lower reference bound", [](QBGlobals& g) { g.InvoiceQuery().RunRefRange("", "1005"); },
       R"(    <InvoiceQueryRq requestID="1" iterator="Start">
      <MaxReturned>500</MaxReturned>
      <RefNumberRangeFilter>
        <ToRefNumber>1005</ToRefNumber>
      </RefNumberRangeFilter>
    </InvoiceQueryRq>
)"},
      {"the whole account list, capped (accounts take no iterator)",
       [](QBGlobals& g) { g.AccountQuery().RunWholeList(50000); },
       R"(    <AccountQueryRq requestID="1">
      <MaxReturned>50000</MaxReturned>
      <ActiveStatus>All</ActiveStatus>
    </AccountQueryRq>
)"},
      {"customers by name with custom fields",
       [](QBGlobals& g) {
         g.CustomerQuery().SetIncludeCustomFields(true);
         // The ampersand in the name is escaped as &amp; in FromName.
         g.CustomerQuery().RunNameRange("A & B", "ZZZZ");
       },
       R"(    <CustomerQueryRq requestID="1" iterator="Start">
      <MaxReturned>500</MaxReturned>
      <NameRangeFilter>
        <FromName>A &amp; B</FromName>
        <ToName>ZZZZ</ToName>
      </NameRangeFilter>
      <OwnerID>0</OwnerID>
    </CustomerQueryRq>
)"},
      {"vendors modified since", [&](QBGlobals& g) { g.VendorQuery().RunModifiedDateRange(from, to); },
       R"(    <VendorQueryRq requestID="1" iterator="Start">
      <MaxReturned>500</MaxReturned>
      <FromModifiedDate>2024-01-01T08:30:00</FromModifiedDate>
      <ToModifiedDate>2024-02-29T23:59:59</ToModifiedDate>
    </VendorQueryRq>
)"},
      {"group items by name: the group item query", [](QBGlobals& g) { g.ItemQuery().RunNameRange("", "ZZZZ", 6); },
       R"(    <ItemGroupQueryRq requestID="1" iterator="Start">
      <MaxReturned>500</MaxReturned>
      <NameRangeFilter>
        <ToName>ZZZZ</ToName>
      </NameRangeFilter>
    </ItemGroupQueryRq>
)"},
      {"units of measure, the whole list", [](QBGlobals& g) { g.UnitOfMeasureSetQuery().RunWholeList(); },
       R"(    <UnitOfMeasureSetQueryRq requestID="1">
      <ActiveStatus>All</ActiveStatus>
    </UnitOfMeasureSetQueryRq>
)"},
      {"a customer by name", [](QBGlobals& g) { g.CustomerQuery().FindByName("Acme:Job 1"); },
       R"(    <CustomerQueryRq requestID="1">
      <FullName>Acme:Job 1</FullName>
    </CustomerQueryRq>
)"},
      {"an invoice by TxnID with its lines", [](QBGlobals& g) { g.InvoiceQuery().FindByTxnID("110-1700000110"); },
       R"(    <InvoiceQueryRq requestID="1">
      <TxnID>110-1700000110</TxnID>
      <IncludeLineItems>true</IncludeLineItems>
    </InvoiceQueryRq>
)"},
  };
  for (const RequestCase& c : cases) {
    test::OpenLibrary library;
    c.run(library.globals);
    // Exactly one request must be recorded, so that lastRequest is the one this case wrote.
    ASSERT_EQ(library.transport->requests().size(), 1u) << c.what;
    EXPECT_EQ(library.lastRequest(), document(c.body)) << c.what;
  }
}

TEST(QueryRequest, LaterPagesRepeatTheQueryUnderTheIterator) {
  // Pages of two; the five invoices need three pages.
  test::OpenLibrary library(test::smallCompany(), 2);
  QueryCollection& invoices = library.globals.InvoiceQuery();
  invoices.RunRefRange("1", "ZZZZ", true);  // five invoices: three pages of two
  // Record 3 is the first record of page two, so reading it sends the first Continue request.
  invoices.Item(3);
  ASSERT_EQ(library.transport->requests().size(), 2u);
  const std::string& next = library.lastRequest();
  const std::size_t start = next.find("iteratorID=\"{");
  ASSERT_NE(start, std::string::npos) << next;
  // The offset 12 skips the characters of iteratorID=" and lands on the opening brace; 38
  // characters from there are taken as the id, which is reused in the expected texts.
  const std::string id = next.substr(start + 12, 38);
  // A later page repeats the filter and the lines flag under the same requestID and the iterator's
  // id, with the page size of 2 as MaxReturned.
  EXPECT_EQ(next, document("    <InvoiceQueryRq requestID=\"1\" iterator=\"Continue\" iteratorID=\"" + id + R"(">
      <MaxReturned>2</MaxReturned>
      <RefNumberRangeFilter>
        <FromRefNumber>1</FromRefNumber>
        <ToRefNumber>ZZZZ</ToRefNumber>
      </RefNumberRangeFilter>
      <IncludeLineItems>true</IncludeLineItems>
    </InvoiceQueryRq>
)"));
  // Leaving the result before its last page ends the iterator.
  invoices.Clear();
  // Clearing before page three sends a bare, self-closing Stop that carries only the iterator's
  // id.
  EXPECT_EQ(library.lastRequest(),
            document("    <InvoiceQueryRq requestID=\"1\" iterator=\"Stop\" iteratorID=\"" + id + "\"/>\n"));
}

}  // namespace
}  // namespace vxe::qb
