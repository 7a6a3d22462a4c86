/*
 * Tests the query results that QBGlobals keeps one per kind. It checks how a run fills a result
 * through a paged iterator, how the record limit trims both the count and the page size, and how a
 * new run or Clear stops an unfinished iterator. It also checks that bad calls, error statuses,
 * malformed answers and a closed connection each raise a RuntimeError with their own number. Each
 * test builds a test::OpenLibrary, whose transport records every request's text and whose
 * processor answers from a company snapshot. The two helpers read results and request logs back
 * for the assertions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qb/QbFixtures.h"
#include "platform/RuntimeError.h"
#include "qb/QueryCollection.h"
#include "qb/qbxml/QbErrors.h"

namespace vxe::qb {
namespace {

// Reads the RefNumber of each record in order through the 1-based Item index, writing "?" where a
// record has none, so a gap shows up in the comparison.
std::vector<std::string> refNumbers(QueryCollection& q) {
  std::vector<std::string> refs;
  // Stepping Item from 1 to Count pulls later pages in, so this helper also drives the page
  // requests that the tests count.
  for (int i = 1; i <= q.Count(); ++i) refs.push_back(q.Item(i).text("RefNumber").value_or("?"));
  return refs;
}

// Counts the recorded requests that contain the fragment; a request adds one at most, however
// often the fragment appears in it.
int requestsOf(const test::OpenLibrary& library, const std::string& text) {
  int n = 0;
  for (const std::string& r : library.transport->requests()) n += r.find(text) != std::string::npos;
  return n;
}

TEST(QueryCollection, IsTheSameObjectForTheProgramsLife) {
  QBGlobals globals;
  // The result is one object per kind: the named accessor and Query by name return the same
  // address, and an unknown name throws.
  EXPECT_EQ(&globals.InvoiceQuery(), &globals.InvoiceQuery());
  EXPECT_EQ(&globals.Query("Invoice"), &globals.InvoiceQuery());
  EXPECT_NE(&globals.InvoiceQuery(), &globals.BillQuery());
  EXPECT_THROW(globals.Query("Nonsense"), RuntimeError);
}

TEST(QueryCollection, PagesThroughResultsOfAnySize) {
  // The 2 gives pages of two records, so five invoices take a Start page and two Continue pages.
  test::OpenLibrary library(test::smallCompany(), 2);
  QueryCollection& invoices = library.globals.InvoiceQuery();
  // An empty lower bound leaves the range open below, so with "ZZZZ" above, every invoice matches.
  invoices.RunRefRange("", "ZZZZ");
  EXPECT_EQ(invoices.Count(), 5);
  EXPECT_EQ(library.transport->requests().size(), 1u) << "the count comes with the first page";
  EXPECT_EQ(refNumbers(invoices), (std::vector<std::string>{"1", "2", "9", "10", "a-100"}));
  EXPECT_EQ(requestsOf(library, "iterator=\"Continue\""), 2);

  // Going back starts over and walks forward again.
  EXPECT_EQ(invoices.Item(2).text("RefNumber"), "2");
  EXPECT_EQ(invoices.Item(4).text("RefNumber"), "10");
  EXPECT_EQ(requestsOf(library, "iterator=\"Start\""), 2);
  EXPECT_EQ(library.processor->openIterators(), 1u);
  invoices.Clear();
  EXPECT_EQ(library.processor->openIterators(), 0u) << "an abandoned iterator is stopped";
  EXPECT_EQ(invoices.Count(), 0);
}

TEST(QueryCollection, TheRecordLimitCapsCountAndPages) {
  // With pages of two and a limit of 3, the first page brings two customers and the second asks
  // for only 3 - 2 = 1.
  test::OpenLibrary library(test::smallCompany(), 2);
  QueryCollection& customers = library.globals.CustomerQuery();
  customers.RunWholeList(3);
  EXPECT_EQ(customers.Count(), 3) << "four customers, active and inactive, capped at three";
  EXPECT_EQ(customers.Item(3).text("FullName"), "Café Zoë");
  EXPECT_NE(library.lastRequest().find("<MaxReturned>1</MaxReturned>"), std::string::npos)
      << "the last page asks only for what the limit leaves";
  // Record 4 lies beyond the capped count of 3 and is refused, even though the company has a
  // fourth customer.
  EXPECT_THROW(customers.Item(4), RuntimeError);

  QueryCollection& accounts = library.globals.AccountQuery();
  // This snapshot gives an empty account list, so the limit of 50000 leaves the count at 0.
  accounts.RunWholeList(50000);
  EXPECT_EQ(accounts.Count(), 0);
}

TEST(QueryCollection, ANewRunReplacesTheLastResult) {
  test::OpenLibrary library(test::smallCompany(), 2);
  QueryCollection& invoices = library.globals.InvoiceQuery();
  invoices.RunRefRange("", "ZZZZ");
  // The first run had fetched only its first page, so its iterator was still open; the second run
  // must stop it before replacing the result.
  invoices.RunRefRange("9", "10");
  EXPECT_EQ(library.processor->openIterators(), 0u);
  EXPECT_EQ(refNumbers(invoices), (std::vector<std::string>{"9", "10"}));
}

TEST(QueryCollection, NoMatchIsAnEmptyResultAndErrorsRaiseTheirStatus) {
  test::OpenLibrary library;
  QueryCollection& invoices = library.globals.InvoiceQuery();
  // No invoice in the default snapshot is dated in 2020, so the run succeeds with an empty result
  // rather than raising.
  invoices.RunDateRange(DateTime{{2020, 1, 1}}, DateTime{{2020, 12, 31}}, false);
  EXPECT_EQ(invoices.Count(), 0);
  try {
    invoices.Item(1);
    ADD_FAILURE() << "an empty result has no record 1";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
  }

  try {
    // A start later than its end is refused with number 3030, and the description says which date
    // is later.
    invoices.RunDateRange(DateTime{{2024, 2, 1}}, DateTime{{2024, 1, 1}}, false);
    ADD_FAILURE() << "a reversed range is refused";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 3030);
    EXPECT_NE(e.description().find("later than"), std::string::npos) << e.description();
  }

  // The queued answer's statusCode becomes the error number. Its statusMessage comes back with the
  // &quot; entities decoded, as the expected description shows.
  library.transport->addResponse(
      "<?xml version=\"1.0\" ?><QBXML><QBXMLMsgsRs><InvoiceQueryRs requestID=\"1\" statusCode=\"3170\" "
      "statusSeverity=\"Error\" statusMessage=\"There was an error when modifying a Invoice list, element "
      "&quot;1&quot;. "
      "It is in use.\"/></QBXMLMsgsRs></QBXML>");
  try {
    invoices.RunRefRange("1", "1");
    ADD_FAILURE() << "an error status is raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 3170);
    EXPECT_EQ(e.description(), "There was an error when modifying a Invoice list, element \"1\". It is in use.");
  }
}

TEST(QueryCollection, AnswersThatAreNotTheResponseAskedForAreRefused) {
  // Each answer fails differently: it is not XML, it is the wrong response element, it lacks a
  // statusCode, or it has no response element at all. Every one must raise BadResponse.
  const char* answers[] = {
      "not xml at all",
      "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\"/></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><InvoiceQueryRs statusSeverity=\"Info\"/></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs/></QBXML>",
  };
  for (const char* answer : answers) {
    // A fresh library per answer, so that each queued answer is the one the run receives.
    test::OpenLibrary library;
    library.transport->addResponse(answer);
    try {
      library.globals.InvoiceQuery().RunWholeList();
      ADD_FAILURE() << answer;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadResponse) << answer;
    }
  }
}

TEST(QueryCollection, RunsThatDoNotFitTheKindAreInvalidCalls) {
  test::OpenLibrary library;
  QBGlobals& g = library.globals;
  // Each call pairs a run with a kind that does not take it. The last two give a type argument
  // that customers take none of, and a type, 13, that items refuse.
  const std::function<void()> misuses[] = {
      [&] { g.CustomerQuery().RunRefRange("a", "b"); },       [&] { g.InvoiceQuery().RunNameRange("a", "b"); },
      [&] { g.CustomerQuery().RunDateRange({}, {}, false); }, [&] { g.InvoiceQuery().FindByName("Acme"); },
      [&] { g.CustomerQuery().FindByTxnID("1-1"); },          [&] { g.CustomerQuery().RunNameRange("a", "b", 6); },
      [&] { g.ItemQuery().RunNameRange("a", "b", 13); },
  };
  for (const auto& misuse : misuses) {
    try {
      misuse();
      ADD_FAILURE() << "accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    }
  }
  // No misuse reaches the transport: each call is refused before any request is written.
  EXPECT_EQ(library.transport->requests().size(), 0u);
}

TEST(QueryCollection, FindsOneRecordByNameOrTransactionID) {
  test::OpenLibrary library;
  QueryCollection& customers = library.globals.CustomerQuery();
  // The flag must be set before the find, because it shapes the request that fetches the fields.
  customers.SetIncludeCustomFields(true);
  const auto acme = customers.FindByName("Acme");
  ASSERT_TRUE(acme);
  EXPECT_EQ(acme->customFields().Value("Region"), "North");
  EXPECT_FALSE(acme->customFields().Item("SyncKey")) << "another application's data is not ours";
  EXPECT_FALSE(customers.FindByName("Nobody"));
  // FindByName returns its record on its own; the collection's count stays at zero from before.
  EXPECT_EQ(customers.Count(), 0) << "a find leaves the last result alone";

  const auto invoice = library.globals.InvoiceQuery().FindByTxnID("110-1700000110");
  ASSERT_TRUE(invoice);
  // A find by TxnID brings the invoice's lines without any flag, as the request test shows.
  EXPECT_EQ(invoice->itemLines().Count(), 1);
  EXPECT_FALSE(library.globals.InvoiceQuery().FindByTxnID("999-1"));
}

TEST(QueryCollection, NeedsAnOpenConnection) {
  test::OpenLibrary library;
  // Closing the fixture's connection makes the next run fail with NotOpen rather than send
  // anything.
  library.connection->Close();
  try {
    library.globals.InvoiceQuery().RunWholeList();
    ADD_FAILURE() << "ran without a connection";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), qberr::NotOpen);
  }
  // Globals that never opened a connection also refuse a find.
  QBGlobals fresh;
  EXPECT_THROW(fresh.CustomerQuery().FindByName("Acme"), RuntimeError);
}

TEST(QueryCollection, QueriesGoToTheConnectionOpenedLast) {
  test::OpenLibrary library;
  // A second transport over its own processor, built from the same snapshot, is what the opener
  // hands to any connection opened next.
  auto other = std::make_shared<RecordingTransport>(std::make_shared<SnapshotProcessor>(test::smallCompany()));
  library.globals.SetCompanyOpener([&](const std::string&, bool) { return other; });
  auto second = library.globals.NewConnection();
  second->Open(test::kAppName, test::kAppName, 2, test::kAccessCode, "another company", 0);
  library.globals.InvoiceQuery().RunWholeList();
  // Once the second connection is open, the first transport receives nothing further.
  EXPECT_EQ(library.transport->requests().size(), 0u);
  EXPECT_EQ(other->requests().size(), 2u);  // the host, then the query
}

}  // namespace
}  // namespace vxe::qb
