// Quendle bills: bill rows in their reader's fixed cell order with the time
// modified last, the date-modified window to the last second of the To
// date, and one "DELETED" row per bill deleted in that window.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "PurchaseCompany.h"

namespace vxe {
namespace {

using test::bill;
using test::el;
using test::expenseLine;
using test::itemLine;
using test::ref;
using test::TxnDateSearch;
using V = std::vector<std::string>;

// `deleted`: the time deleted with its offset.
std::string deletedTxn(const std::string& type, const std::string& txnId, const std::string& deleted) {
  // TimeCreated is fixed and RefNumber is "R-"+txnId. That ref number appears as the third cell of
  // each deleted row.
  return "<TxnDeletedRet>" + el("TxnDelType", type) + el("TxnID", txnId) +
         el("TimeCreated", "2024-01-01T08:00:00-05:00") + el("TimeDeleted", deleted) + el("RefNumber", "R-" + txnId) +
         "</TxnDeletedRet>";
}

// The date pickers default to 1 and 29 February 2024, a leap year. The given deleted transactions
// fill the company's TxnDeleted section.
struct QuendleRun : test::RetrievalFixture {
  QuendleRun(const std::string& bills, const std::string& deleted = "")
      : RetrievalFixture("Quendle Bill", test::purchaseCompany("Bill", bills).with("TxnDeleted", deleted)) {
    dtpFrom.setValue(Date{2024, 2, 1});
    dtpTo.setValue(Date{2024, 2, 29});
  }
};

// These are the same cells as a Bill export's B-1 without the final due date, leaving 17 header
// cells.
const V kBillCells{"B-1",
                   "Net 30",
                   "1001",
                   "2/8/2024",
                   "Harbor Supply",
                   "Harbor Supply Ltd",
                   "Dock 4",
                   "Pier Road",
                   "Unit 9",
                   "Halifax",
                   "NS",
                   "B3H 1A1",
                   "Canada",
                   "1250.5",
                   "250.5",
                   "February stock",
                   "Accounts Payable"};
// This is B-1's time modified as a row prints it, with seconds and AM or PM.
const char* kModified = "2/8/2024 11:30:00 AM";

V join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The 38 captions are 17 header cells, 15 line and time cells, and 6 columns no Quendle cell
// fills. The row follows the reader's fixed order, so the time modified sits in the 32nd cell even
// though its caption is last, and the six switched-on columns trail empty.
TEST(QuendleBillRows, LineRowsFollowTheReadersOrderWithTheTimeModifiedLast) {
  QuendleRun x(bill("B-1", "1001",
                    expenseLine("E1", "Fuel", "100.00", el("Memo", "Diesel") + el("BillableStatus", "Billable")) +
                        itemLine("I1", "Widget", el("Quantity", "2") + el("Cost", "5") + el("Amount", "10.00")) +
                        itemLine("I2", "Labor", el("Amount", "20.00")) +
                        itemLine("I3", "Widget", el("Amount", "1.00"))));
  x.layout.multiCurrency = x.layout.unitsOfMeasure = true;  // columns no Quendle cell fills
  x.country = "CA";                                         // and the sales-tax-code columns

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  const V captions = x.captions();
  ASSERT_EQ(captions.size(), 38u);
  EXPECT_EQ(captions.back(), "TimeModified");
  // These are the six expense cells, left empty on rows with no expense line beside the item.
  const V empty6(6, "");
  EXPECT_EQ(x.rows(),
            (test::Table{
                join(join(kBillCells,
                          {"Fuel", "100", "Diesel", "", "0", "", "Widget", "", "2", "5", "10", "", "", "", kModified}),
                     V(6, "")),
                join(join(join(kBillCells, empty6), {"Labor", "", "0", "0", "20", "", "", "", kModified}), V(6, "")),
                join(join(join(kBillCells, empty6), {"Widget", "", "0", "0", "1", "", "", "", kModified}), V(6, "")),
            }));
}

// The window runs from 2024-02-01 00:00:00 to 2024-02-29 23:59:59 at -05:00. D-from at exactly the
// start is in, and D-before is out. D-west-last at 20:59:59-08:00 is 23:59:59-05:00, so it is in.
// D-west-after is 00:00 on 1 March, so it is out. D-east-before at 05:59:59+01:00 is 23:59:59 on
// 31 January, so it is out. The invoice is out by type. A midnight time prints as just the date,
// and D-west-last prints in its own offset's clock.
TEST(QuendleBillRows, HeaderRowsAndDeletedRowsOfTheDateWindow) {
  // The window is the machine's days (-05:00 here); a time deleted in
  // another offset is in it when the instant is.
  QuendleRun x(bill("B-1", "1001", ""), deletedTxn("Bill", "D-from", "2024-02-01T00:00:00-05:00") +
                                            deletedTxn("Bill", "D-before", "2024-01-31T23:59:59-05:00") +
                                            deletedTxn("Bill", "D-last", "2024-02-29T23:59:59-05:00") +
                                            deletedTxn("Bill", "D-after", "2024-03-01T00:00:00-05:00") +
                                            deletedTxn("Invoice", "D-invoice", "2024-02-10T09:00:00-05:00") +
                                            deletedTxn("Bill", "D-west-last", "2024-02-29T20:59:59-08:00") +
                                            deletedTxn("Bill", "D-west-after", "2024-02-29T21:00:00-08:00") +
                                            deletedTxn("Bill", "D-east-before", "2024-02-01T05:59:59+01:00"));
  x.headerMode();

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  // Both kinds of row have 19 cells. A header row is 17 cells, the time modified and one empty
  // cell. A deleted row is the id, DELETED, the ref number, 15 more DELETED cells and the time
  // deleted.
  ASSERT_EQ(x.captions().size(), 19u);
  const V deleted(15, "DELETED");
  EXPECT_EQ(x.rows(), (test::Table{
                          join(kBillCells, {kModified, ""}),
                          join(join({"D-from", "DELETED", "R-D-from"}, deleted), {"2/1/2024"}),
                          join(join({"D-last", "DELETED", "R-D-last"}, deleted), {"2/29/2024 11:59:59 PM"}),
                          join(join({"D-west-last", "DELETED", "R-D-west-last"}, deleted), {"2/29/2024 8:59:59 PM"}),
                      }));
}

// Bill early was modified one second before the window. Bill last was modified at its final
// second, although its transaction date of 2023 lies outside it. Mode 1 keeps only last, with or
// without the date-modified box ticked. Mode 0 lists both bills.
TEST(QuendleBillRows, TheDateAndRefNoSearchesSelectByDateModifiedToTheEndOfTheToDate) {
  const std::string bills =
      test::vendorTxn("Bill", "early",
                      ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2024-02-08") + el("AmountDue", "1") +
                          el("RefNumber", "7"),
                      "Harbor Supply", "2024-01-31T23:59:59") +
      test::vendorTxn("Bill", "last",
                      ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2023-05-01") + el("AmountDue", "1") +
                          el("RefNumber", "8") + expenseLine("E", "Fuel", "1"),
                      "Harbor Supply", "2024-02-29T23:59:59");
  const struct {
    int option;
    int useDateModified;
    V ids;
  } cases[] = {{1, 0, {"last"}}, {1, 1, {"last"}}, {0, 0, {"early", "last"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("search mode " + std::to_string(c.option));
    QuendleRun x(bills, deletedTxn("Bill", "gone", "2024-02-10T09:00:00-05:00"));
    x.headerMode();
    x.optFilter.select(c.option);
    x.chkUseDateModified.setValue(c.useDateModified);
    x.lblLastDate.setCaption("2/28/2024 8:00:00 AM");  // never read
    x.choosePaidStatus("Paid");                        // never passed

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.requests().find("<PaidStatus>"), std::string::npos);
    // This copies the case's expected ids so that appending gone leaves the case itself unchanged
    // for the next iteration.
    V ids = c.ids;
    ids.push_back("gone");  // the deleted rows follow the date pickers in both modes
    EXPECT_EQ(x.column("TxnId"), ids);
  }
}

// Since Last Export takes the bills changed and the bills deleted from the
// stored time to the present, not the days of the date pickers: right after
// an export, a run finds only what changed since.
TEST(QuendleBillRows, SinceLastExportTakesWhatChangedOrWasDeletedAfterTheStoredTime) {
  auto modifiedBill = [](const std::string& id, const std::string& modified) {
    return test::vendorTxn("Bill", id,
                           ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2024-01-02") +
                               el("AmountDue", "1") + el("RefNumber", id),
                           "Harbor Supply", modified);
  };
  // The stored time is 1/10/2024 8:30:00 AM. Bill at matches it exactly and is included, while
  // before, one second earlier, is not. In-the-pickers falls inside the picker days yet is
  // dropped. Gone-west at 06:30-08:00 equals the upper bound of 09:30-05:00 and is included, so
  // both ends are inclusive. The invoice is dropped by type.
  QuendleRun x(modifiedBill("in-the-pickers", "2024-01-05T10:00:00") + modifiedBill("before", "2024-01-10T08:29:59") +
                   modifiedBill("at", "2024-01-10T08:30:00") + modifiedBill("after", "2024-01-12T16:00:00"),
               deletedTxn("Bill", "gone-in-the-pickers", "2024-01-05T10:00:00-05:00") +
                   deletedTxn("Bill", "gone-before", "2024-01-10T08:29:59-05:00") +
                   deletedTxn("Bill", "gone-at", "2024-01-10T08:30:00-05:00") +
                   deletedTxn("Bill", "gone-west", "2024-01-15T06:30:00-08:00") +
                   deletedTxn("Invoice", "invoice-gone", "2024-01-12T09:00:00-05:00"));
  // The pickers span all of January, which covers every record above, so any record dropped here
  // is dropped by the stored time, not by the pickers.
  x.dtpFrom.setValue(Date{2024, 1, 1});
  x.dtpTo.setValue(Date{2024, 1, 31});
  x.headerMode();
  x.optFilter.select(2);
  x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_NE(x.requests().find("<ModifiedDateRangeFilter><FromModifiedDate>2024-01-10T08:30:00</FromModifiedDate>"
                              "<ToModifiedDate>2024-01-15T09:30:00</ToModifiedDate>"),
            std::string::npos)
      << x.requests();
  EXPECT_EQ(x.column("TxnId"), (V{"at", "after", "gone-at", "gone-west"}));
}

// The search options as the other date-searched types take them, but that
// "Date" reads the days of the date pickers by date modified, whatever the
// box shows.
std::vector<test::DateSearchCase> quendleBillSearches() {
  // This takes the shared date-search cases for the Quendle Bill export. Each record is a bill
  // with a transaction date and a modified time, plus one expense line so line-mode rows exist.
  // Every case must leave PaidStatus out of the request.
  std::vector<test::DateSearchCase> cases = test::dateSearches(
      {.exportType = "Quendle Bill",
       .kind = "Bill",
       .base = test::TestCompany().withSalesLists().withSection(test::kPurchaseLists),
       .idCaption = "TxnId",
       .record =
           [](const std::string& id, const std::string& date, const std::string& modified) {
             return test::vendorTxn("Bill", id,
                                    ref("APAccountRef", "Accounts Payable") + el("TxnDate", date) +
                                        el("AmountDue", "1") + el("RefNumber", "R-" + id) +
                                        expenseLine("E-" + id, "Fuel", "1"),
                                    "Harbor Supply", modified);
           },
       .refNumber = "R-2",
       .byRefNumber = "<RefNumberRangeFilter><FromRefNumber>R-2</FromRefNumber><ToRefNumber>R-2</ToRefNumber>",
       .notAsked = {"<PaidStatus>"}});
  // Only the case named "by date" is changed. Its expected request filter becomes a modified-date
  // range from 2024-01-01T00:00:00, and it expects records 1, 2 and 3.
  for (test::DateSearchCase& c : cases) {
    if (c.name != "by date") continue;
    c.filter = "<ModifiedDateRangeFilter><FromModifiedDate>2024-01-01T00:00:00";
    c.ids = {"1", "2", "3"};
  }
  return cases;
}

// Each case runs under the shared TxnDateSearch suite and is named through test::caseName.
INSTANTIATE_TEST_SUITE_P(QuendleBill, TxnDateSearch, ::testing::ValuesIn(quendleBillSearches()),
                         test::caseName<test::DateSearchCase>);

}  // namespace
}  // namespace vxe
