// The journal entry retrieval: one row per line with the amount under
// "Line Debit" or "Line Credit" by the kind of line, the currency and
// home-currency cells by interface version and edition, the search it runs,
// entries of any length, and its error report.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "BankingRecords.h"

namespace vxe {
namespace {

using test::el;
using test::journalLine;
using test::ref;
using test::RetrievalErrors;
using test::Table;
using test::TxnDateSearch;
using V = std::vector<std::string>;

// Builds one JournalEntryRet through test::txn, with the RefNumber element placed ahead of the
// caller's body. The date and modification time have defaults, so most tests pass only the id,
// reference and lines. The date search suite passes its own values for both.
std::string entry(const std::string& txnId, const std::string& refNumber, const std::string& body,
                  const std::string& date = "2024-01-12", const std::string& modified = "2024-01-12T10:00:00") {
  return test::txn("JournalEntryRet", txnId, date, el("RefNumber", refNumber) + body, modified);
}

// Fixture for the "Journal Entry" export type, whose company holds the given XML as its
// "JournalEntry" records.
struct JournalRun : test::RetrievalFixture {
  explicit JournalRun(const std::string& entries)
      : RetrievalFixture("Journal Entry", test::TestCompany().with("JournalEntry", entries)) {}
};

TEST(JournalEntryRows, OneRowPerLineWithTheAmountUnderItsSide) {
  // The BillableStatus values are checked in the "Billable" column by number: NotBillable gives
  // "1", HasBeenBilled gives "2" and Billable gives "0". The comma inside the memo stays within
  // one cell.
  const std::string lines = journalLine("Debit", "Office Supplies", "250.00",
                                        el("Memo", "Reclass, Q1") + ref("EntityRef", "Acme") +
                                            ref("ClassRef", "Retail") + el("BillableStatus", "NotBillable")) +
                            journalLine("Credit", "Checking", "250.00", el("Memo", "Reclass, Q1")) +
                            journalLine("Debit", "Suspense", "0.00", el("BillableStatus", "HasBeenBilled")) +
                            journalLine("Credit", "Suspense", "0.00", el("BillableStatus", "Billable"));
  // Entry 2-B has four lines and IsAdjustment true, so every one of its rows shows "True". Entry
  // 1-A has an empty body and is expected to give no row at all.
  JournalRun x(entry("2-B", "JE-2", el("IsAdjustment", "true") + lines) + entry("1-A", "JE-1", ""));
  // With usesAccountNumbers on, Office Supplies shows as its number 6100. Checking has an empty
  // number, and Suspense is not in the table, so both show by name.
  x.lookups.gAccountTable.AddRow({"Office Supplies", "6100"});
  x.lookups.gAccountTable.AddRow({"Checking", ""});
  x.host.usesAccountNumbers = true;

  // The run must report completion, and no message box may have been shown.
  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  // The eleven fixed captions. The next test cuts its tails at index 11, so it depends on this
  // count.
  EXPECT_EQ(x.captions(), (V{"TxnId", "TxnDate", "RefNumber", "Line Account", "Line Debit", "Line Credit", "Line Memo",
                             "Line Entity", "Line Class", "Billable", "Is Adjustment"}));
  // The entry without lines gives no row; the lines keep the entry's order,
  // debits and credits mixed; an account without a number keeps its name.
  EXPECT_EQ(x.rows(), (Table{
                          {"2-B", "1/12/2024", "JE-2", "6100", "250", "", "Reclass, Q1", "Acme", "Retail", "1", "True"},
                          {"2-B", "1/12/2024", "JE-2", "Checking", "", "250", "Reclass, Q1", "", "", "", "True"},
                          {"2-B", "1/12/2024", "JE-2", "Suspense", "0", "", "", "", "", "2", "True"},
                          {"2-B", "1/12/2024", "JE-2", "Suspense", "", "0", "", "", "", "0", "True"},
                      }));
}

TEST(JournalEntryRows, CurrencyCellsByInterfaceVersionAndHomeCurrencyCellsOutsideTheUS) {
  // One debit line under a header that carries every currency element, so the row has exactly one
  // data row whose trailing cells vary by case.
  const std::string amounts = el("IsAdjustment", "false") + el("IsHomeCurrencyAdjustment", "true") +
                              el("IsAmountsEnteredInHomeCurrency", "false") + ref("CurrencyRef", "Euro") +
                              el("ExchangeRate", "1.0925") + journalLine("Debit", "Checking", "10.00");
  // Each case sets the interface version as a number, the qbxml version as text and the country.
  // It gives the caption-then-value tail expected after the eleven fixed cells.
  const struct {
    const char* name;
    float version;
    bool multiCurrency;
    const char* qbxmlVersion;
    const char* country;
    V tail;  // the cells after "Is Adjustment": captions, then values
  } cases[] = {
      {"US, multicurrency from 8", 13.0f, true, "13.0", "US", {"Currency", "Exchange Rate", "Euro", "1.0925"}},
      {"US, single currency", 13.0f, false, "13.0", "US", {}},
      {"US before 8", 7.0f, true, "7.0", "US", {}},
      {"outside the US, version 7",
       7.0f,
       true,
       "7.0",
       "CA",
       {"Home Currency Adjustment", "Amounts In Home Currency", "True", "False"}},
      {"outside the US, before 7", 6.0f, true, "6.0", "CA", {}},
      {"UK edition from 8",
       13.0f,
       true,
       "UK3.0",
       "GB",
       {"Currency", "Exchange Rate", "Home Currency Adjustment", "Amounts In Home Currency", "Euro", "1.0925", "True",
        "False"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JournalRun x(entry("1", "JE-1", amounts));
    x.interfaceVersion = c.version;
    x.layout.multiCurrency = c.multiCurrency;
    x.qbxmlVersion = c.qbxmlVersion;
    x.country = c.country;

    // The completion flag is not checked here; only the message boxes and the row are.
    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    const V captions = x.captions();
    ASSERT_EQ(x.rows().size(), 1u);
    const V row = x.rows()[0];
    // Joins the captions from index 11 with the values from index 11. For the US multicurrency
    // case this gives {"Currency", "Exchange Rate"} followed by {"Euro", "1.0925"}, which matches
    // that case's four-element tail.
    V tail(captions.begin() + 11, captions.end());
    tail.insert(tail.end(), row.begin() + 11, row.end());
    EXPECT_EQ(tail, c.tail);
  }
}

// Always with the lines, whatever the panel shows.
INSTANTIATE_TEST_SUITE_P(
    JournalEntry, TxnDateSearch,
    ::testing::ValuesIn(test::dateSearches(
        {.exportType = "Journal Entry",
         .kind = "JournalEntry",
         .idCaption = "TxnId",
         .record =
             [](const std::string& id, const std::string& date, const std::string& modified) {
               // Each entry carries one debit line with the amount id + ".00", so each entry gives
               // exactly one row. Its reference is "JE-" + id, so the reference search for "JE-2"
               // finds the entry with id 2.
               return entry(id, "JE-" + id, journalLine("Debit", "Checking", id + ".00"), date, modified);
             },
         .refNumber = "JE-2",
         .byRefNumber = "<RefNumberRangeFilter><FromRefNumber>JE-2</FromRefNumber><ToRefNumber>JE-2</ToRefNumber>",
         // Left ticked by another type: journal entries have no header-only form.
         .setUp = [](test::RetrievalFixture& x) { x.headerMode(); },
         .asked = {"<IncludeLineItems>true</IncludeLineItems>"}})),
    test::caseName<test::DateSearchCase>);
// A single entry with 40000 lines must come out as 40000 rows, and the cells near the end must
// still be correct.
TEST(JournalEntryRows, AnEntryOfFortyThousandLinesExportsWhole) {
  constexpr int kLines = 40000;
  std::string lines;
  // Reserving space up front keeps the 40000 appends from reallocating the string again and again.
  lines.reserve(kLines * 120);
  // Odd j gives a debit and even j gives a credit, and line j's amount is j.00.
  for (int j = 1; j <= kLines; ++j)
    lines += journalLine(j % 2 ? "Debit" : "Credit", "Checking", std::to_string(j) + ".00");
  JournalRun x(entry("1", "JE-1", lines));

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  // The expected count is one above the number of lines.
  ASSERT_EQ(x.fg.Rows(), kLines + 1);
  EXPECT_EQ(x.cell(kLines - 1, "Line Credit"), std::to_string(kLines));
  EXPECT_EQ(x.cell(kLines - 2, "Line Debit"), std::to_string(kLines - 1));
}

// The second entry's amount "a lot" cannot be read. The error box is titled for GetJournalEntries,
// and only entry 1's row remains.
INSTANTIATE_TEST_SUITE_P(JournalEntry, RetrievalErrors,
                         ::testing::Values(test::ErrorCase{
                             .name = "a bad amount keeps the entries before",
                             .exportType = "Journal Entry",
                             .company = test::TestCompany().with(
                                 "JournalEntry", entry("1", "JE-1", journalLine("Debit", "Checking", "5.00")) +
                                                     entry("2", "JE-2", journalLine("Debit", "Checking", "a lot"))),
                             .title = "Error in frmMain: Function GetJournalEntries",
                             .columns = {{"TxnId", {"1"}}}}),
                         test::caseName<test::ErrorCase>);

}  // namespace
}  // namespace vxe
