// The row-building toolkit of the transaction retrievals, used by a small
// invoice routine of this test's own over a small company: the query each
// search mode runs, the walk with its progress, header and line rows, the
// text forms, and the optional cells.

#include <gtest/gtest.h>

#include <algorithm>

#include "RunFixture.h"
#include "SmallInvoices.h"
#include "core/qb/QbFixtures.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "support/Requests.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {
namespace {

using test::RunFixture;
using test::Table;

// A run over the small company with the routine above.
struct SmallCompanyRun : RunFixture {
  // Opens the small company, and the run's library points at its globals.
  qb::test::OpenLibrary open;
  SmallCompanyRun() {
    library = &open.globals;
    layout.customFieldsLoaded = true;
    // Adds one customer custom field and one item custom field, so both header and line custom
    // cells appear in the layout.
    layout.customFields = {{"Customer", "Region"}, {"Item", "Color"}};
    routines.set("GetInvoices", test::smallInvoices);
    txtRefNoFrom.setText("");
    // An empty lower bound with "ZZZZ" above avoids the empty-range question and covers every
    // reference number.
    txtRefNoTo.setText("ZZZZ");
  }
  // The cells of one column, captions included.
  std::vector<std::string> column(const std::string& caption) {
    const int c = fg.ColIndex(caption);
    EXPECT_GE(c, 0) << caption;
    // A missing caption fails the check and returns an empty vector instead of indexing column -1.
    return c < 0 ? std::vector<std::string>{} : test::columnOf(fg, c);
  }
  // Every request of the run, joined, without the line breaks and the
  // indentation between elements.
  std::string requests() const { return test::joinedRequests(open.transport->requests()); }
};

TEST(RowToolkit, LineModeGivesARowPerLineAndNoneForAnInvoiceWithoutLines) {
  SmallCompanyRun x;
  // The currency lookup matches the exact customer name. Rows for "Acme" get "Euro", while
  // "Acme:Job 1" gets nothing.
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example", "Euro"});
  x.layout.multiCurrency = true;

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  using V = std::vector<std::string>;
  // Invoice 100 has three lines and invoice 110 has one. The header-mode test shows five invoices,
  // so the other three invoices produce no line rows at all.
  EXPECT_EQ(x.column("TxnId"), (V{"TxnId", "100-1700000100", "100-1700000100", "100-1700000100", "110-1700000110"}));
  EXPECT_EQ(x.column("Customer"), (V{"Customer", "Acme", "Acme", "Acme", "Acme:Job 1"}));
  EXPECT_EQ(x.column("TxnDate"), (V{"TxnDate", "1/5/2024", "1/5/2024", "1/5/2024", "1/10/2024"}));
  EXPECT_EQ(x.column("BalanceRemaining"), (V{"BalanceRemaining", "0", "0", "0", "20"}));
  // A missing date is written as "12:00:00 AM", the same text dateCell gives for nullopt.
  EXPECT_EQ(x.column("Ship Date"), (V{"Ship Date", "12:00:00 AM", "12:00:00 AM", "12:00:00 AM", "12:00:00 AM"}));
  EXPECT_EQ(x.column("SubTotal"), (V{"SubTotal", "150", "150", "150", "20"}));
  // The group line and the description-only line are rows of their own;
  // nothing of one line is left on the next.
  EXPECT_EQ(x.column("TxnLine Item"), (V{"TxnLine Item", "Labor", "", "", "Widget"}));
  // The third line of invoice 100 has no quantity, so its cell is empty rather than carrying "1"
  // over from the line before.
  EXPECT_EQ(x.column("TxnLine Quantity"), (V{"TxnLine Quantity", "2", "1", "", "2"}));
  EXPECT_EQ(x.column("TxnLine Amount"), (V{"TxnLine Amount", "150", "", "", "20"}));
  EXPECT_EQ(x.column("TxnLine Service Date"),
            (V{"TxnLine Service Date", "12:00:00 AM", "12:00:00 AM", "12:00:00 AM", "12:00:00 AM"}));
  // Custom fields: the invoice's, then the line's.
  EXPECT_EQ(x.column("Region"), (V{"Region", "", "", "", ""}));
  EXPECT_EQ(x.column("Color"), (V{"Color", "Red", "", "", ""}));
  EXPECT_EQ(x.column("Currency"), (V{"Currency", "Euro", "Euro", "Euro", ""}));
  // The memo keeps its comma, quotes and line break in one cell.
  EXPECT_EQ(x.fg.TextMatrix(1, x.fg.ColIndex("Memo")), "Line one, \"quoted\"\nline two");
  // Every layout column becomes a grid column, including those left empty.
  EXPECT_EQ(x.fg.Cols(), static_cast<int>(columnsFor("Invoice", LayoutMode::Line, x.layout).size()));
  EXPECT_NE(x.requests().find("<IncludeLineItems>true</IncludeLineItems>"), std::string::npos);
  // The request must ask for line items and include OwnerID 0.
  EXPECT_NE(x.requests().find("<OwnerID>0</OwnerID>"), std::string::npos);
}

TEST(RowToolkit, HeaderModeGivesARowPerInvoiceWithItsCustomerFieldsOnly) {
  SmallCompanyRun x;
  // Checking chkSuppress switches to one row per invoice.
  x.chkSuppress.setValue(CheckBox::Checked);

  ASSERT_TRUE(x.run().completed);
  // Five invoices plus the caption row make 6 rows.
  EXPECT_EQ(x.fg.Rows(), 6);
  EXPECT_EQ(x.column("RefNumber"), (std::vector<std::string>{"RefNumber", "1", "2", "9", "10", "a-100"}));
  EXPECT_EQ(x.column("SubTotal"), (std::vector<std::string>{"SubTotal", "150", "20", "0", "5", "7.5"}));
  // In header mode, neither the item custom field "Color" nor any line column exists, and the
  // request does not ask for line items.
  EXPECT_EQ(x.fg.ColIndex("Color"), -1);
  EXPECT_EQ(x.fg.ColIndex("TxnLine Item"), -1);
  EXPECT_EQ(x.requests().find("<IncludeLineItems>"), std::string::npos);
}

TEST(RowToolkit, TheWalkShowsItsProgressAndFitsTheColumnsAtTheEnd) {
  SmallCompanyRun x;
  x.chkSuppress.setValue(CheckBox::Checked);
  x.run();
  std::vector<std::string> loading;
  for (const auto& text : x.statusLog)
    if (text.rfind("Loading ", 0) == 0 && text.find("transactions") != std::string::npos) loading.push_back(text);
  // Each of the 5 records gets its own progress text, counting from 1.
  EXPECT_EQ(loading, (std::vector<std::string>{"Loading 1 of 5 transactions..", "Loading 2 of 5 transactions..",
                                               "Loading 3 of 5 transactions..", "Loading 4 of 5 transactions..",
                                               "Loading 5 of 5 transactions.."}));
  // 14 is the length of "100-1700000100", the longest text in the TxnId column, which is longer
  // than its caption.
  EXPECT_EQ(x.fg.colWidth(x.fg.ColIndex("TxnId")), 14);
}

TEST(RowToolkit, ALargeWalkMovesItsProgressTextAFewHundredTimesAtMost) {
  test::WindowFixture w;
  int repaints = 0;
  std::vector<std::string> texts;
  Subscription watch = w.sta.observe([&](const ControlChange&) { texts.push_back(w.sta.simpleText()); });
  Subscription paints = w.frm.observe([&](const ControlChange&) { ++repaints; });
  const WindowParts parts = w.parts();
  // Drives the progress on its own for 100000 records, with no run around it.
  LoadingProgress progress(parts, 100000);
  for (int i = 1; i <= 100000; ++i) progress.at(i);
  // 100000 records move the text at least 100 and at most 202 times, and the first and last counts
  // are always shown.
  EXPECT_LE(texts.size(), 202u);
  EXPECT_GE(texts.size(), 100u);
  EXPECT_EQ(texts.front(), "Loading 1 of 100000 transactions..");
  EXPECT_EQ(texts.back(), "Loading 100000 of 100000 transactions..");
  // Each status change is matched by exactly one form repaint.
  EXPECT_EQ(repaints, static_cast<int>(texts.size()));
}

// option is the optFilter index. useDateModified is the checkbox value, where 2 means greyed. paid
// is the combo entry to select. The two lists hold request fragments that must appear or must not
// appear.
struct SearchCase {
  const char* name;
  int option;
  int useDateModified;
  const char* paid;  // cboPaidStatus entry
  std::vector<std::string> inRequest;
  std::vector<std::string> notInRequest;
};

TEST(RowToolkit, EachSearchModeRunsItsQueryWithThePaidStatus) {
  // A date search uses TxnDateRangeFilter. With Use Date Modified, the same dates become full-day
  // bounds from 00:00:00 to 23:59:59. "Since last export" starts from lblLastDate, so 8:30:00 AM
  // becomes 2024-01-10T08:30:00. "All" sends no PaidStatus at all.
  const SearchCase cases[] = {
      {"ref range, paid",
       0,
       0,
       "Paid",
       {"<RefNumberRangeFilter><FromRefNumber>1</FromRefNumber><ToRefNumber>9</ToRefNumber></RefNumberRangeFilter>",
        "<PaidStatus>PaidOnly</PaidStatus>"},
       {"DateRangeFilter"}},
      {"dates, unpaid",
       1,
       0,
       "Unpaid",
       {"<TxnDateRangeFilter><FromTxnDate>2024-01-01</FromTxnDate><ToTxnDate>2024-01-31</ToTxnDate>",
        "<PaidStatus>NotPaidOnly</PaidStatus>"},
       {"ModifiedDateRangeFilter"}},
      {"dates modified, all",
       1,
       1,
       "All",
       {"<FromModifiedDate>2024-01-01T00:00:00</FromModifiedDate><ToModifiedDate>2024-01-31T23:59:59</ToModifiedDate>"},
       {"PaidStatus", "TxnDateRangeFilter"}},
      {"a greyed Use Date Modified counts as ticked", 1, 2, "All", {"<ModifiedDateRangeFilter>"}, {}},
      {"since last export, paid",
       2,
       0,
       "Paid",
       {"<FromModifiedDate>2024-01-10T08:30:00</FromModifiedDate><ToModifiedDate>2024-01-15T09:30:00",
        "<PaidStatus>PaidOnly</PaidStatus>"},
       {"TxnDateRangeFilter"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SmallCompanyRun x;
    x.txtRefNoFrom.setText("1");
    x.txtRefNoTo.setText("9");
    x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");
    x.optFilter.select(c.option);
    x.chkUseDateModified.setValue(c.useDateModified);
    // Selects the combo entry whose text equals the case's entry.
    for (int i = 0; i < x.cboPaidStatus.listCount(); ++i)
      if (x.cboPaidStatus.list(i) == c.paid) x.cboPaidStatus.setListIndex(i);

    const RetrievalOutcome outcome = x.run();

    // Some filters match nothing, so the only box allowed is the no-records warning.
    ASSERT_TRUE(x.dialogs.boxes().empty() || x.dialogs.lastBox().text.find("No matching") == 0)
        << x.dialogs.lastBox().text;
    for (const auto& part : c.inRequest) EXPECT_NE(x.requests().find(part), std::string::npos) << part;
    for (const auto& part : c.notInRequest) EXPECT_EQ(x.requests().find(part), std::string::npos) << part;
    // retrievedAt equals the clock's time when the query ran.
    EXPECT_EQ(outcome.retrievedAt, x.clock.now()) << "the data reaches up to the query";
  }
}

TEST(RowToolkit, ALastExportTimeThatIsNoDateIsTheRoutinesReportedError) {
  SmallCompanyRun x;
  x.optFilter.select(2);
  // "yesterday" cannot be read as a date.
  x.lblLastDate.setCaption("yesterday");
  const RetrievalOutcome outcome = x.run();
  EXPECT_TRUE(outcome.errorReported);
  ASSERT_FALSE(x.dialogs.boxes().empty());
  EXPECT_EQ(x.dialogs.boxes()[0].title, "Error in frmMain: Function GetInvoices");
  // The routine reports the conversion failure with its line marker 2 and error number 13, and it
  // adds no rows.
  EXPECT_NE(x.dialogs.boxes()[0].text.find("Line: 2 "), std::string::npos) << x.dialogs.boxes()[0].text;
  EXPECT_NE(x.dialogs.boxes()[0].text.find("(Error #13)"), std::string::npos);
  EXPECT_EQ(x.fg.Rows(), 1);
}

// The small company with one more invoice whose lines carry units, sites,
// bins and serial or lot numbers.
std::shared_ptr<const qb::CompanySnapshot> companyWithTrackedLines() {
  // The text is copied so the shared company text stays unchanged.
  std::string text = qb::test::kSmallCompany;
  // The first line has a unit, a site, a bin and a serial number. The second has only a lot
  // number. The reference number 50 lets a range pick out this invoice alone.
  const std::string invoice = R"(<InvoiceRet><TxnID>150-1700000150</TxnID>
    <TimeCreated>2024-03-01T10:00:00-08:00</TimeCreated><TimeModified>2024-03-01T10:00:00-08:00</TimeModified><EditSequence>1</EditSequence>
    <CustomerRef><FullName>Acme</FullName></CustomerRef><TxnDate>2024-03-01</TxnDate><RefNumber>50</RefNumber>
    <InvoiceLineRet><TxnLineID>151-1700000150</TxnLineID><ItemRef><FullName>Widget</FullName></ItemRef>
      <Quantity>1</Quantity><UnitOfMeasure>Box</UnitOfMeasure><Amount>10.00</Amount>
      <InventorySiteRef><FullName>Main</FullName></InventorySiteRef>
      <InventorySiteLocationRef><FullName>Main:A1</FullName></InventorySiteLocationRef>
      <SerialNumber>SN-1</SerialNumber></InvoiceLineRet>
    <InvoiceLineRet><TxnLineID>152-1700000150</TxnLineID><ItemRef><FullName>Widget</FullName></ItemRef>
      <Quantity>2</Quantity><Amount>20.00</Amount><LotNumber>LOT-7</LotNumber></InvoiceLineRet>
  </InvoiceRet>
)";
  // The invoice goes just before the closing InvoiceQueryRs tag so the query returns it. If the
  // tag is missing, find returns npos and std::string::insert throws out_of_range.
  text.insert(text.find("</InvoiceQueryRs>"), invoice);
  return qb::CompanySnapshot::fromText(text, "tracked lines");
}

TEST(RowToolkit, ItemLineCellsFollowTheFlagsAndTheCompanysSerialOrLotMode) {
  const struct {
    const char* mode;
    std::vector<std::string> serialLot;
  } cases[] = {{"SerialNumber", {"SN-1", ""}}, {"LotNumber", {"", "LOT-7"}}, {"None", {"", "LOT-7"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    SmallCompanyRun x;
    qb::test::OpenLibrary tracked(companyWithTrackedLines());
    x.library = &tracked.globals;
    x.layout.unitsOfMeasure = true;
    x.layout.serialLotNumbers = true;
    x.layout.inventorySites = true;
    x.layout.inventoryBins = true;
    // The serial/lot mode comes from the host, as in the interactive run.
    x.host.serialLot = c.mode;
    x.txtRefNoFrom.setText("50");
    // The range 50 to 50 matches only the tracked invoice, giving the caption row plus its two
    // lines.
    x.txtRefNoTo.setText("50");

    x.run();

    ASSERT_EQ(x.fg.Rows(), 3) << (x.dialogs.boxes().empty() ? "" : x.dialogs.lastBox().text);
    EXPECT_EQ(x.column("Unit of Measure"), (std::vector<std::string>{"Unit of Measure", "Box", ""}));
    EXPECT_EQ(x.column("Inventory Site"), (std::vector<std::string>{"Inventory Site", "Main", ""}));
    EXPECT_EQ(x.column("Inventory Bin"), (std::vector<std::string>{"Inventory Bin", "Main:A1", ""}));
    EXPECT_EQ(x.column("Serial/Lot Number"),
              (std::vector<std::string>{"Serial/Lot Number", c.serialLot[0], c.serialLot[1]}));
  }
  // Without the flags the layout has no such columns and nothing is written.
  SmallCompanyRun plain;
  // Same company with every flag off.
  qb::test::OpenLibrary tracked(companyWithTrackedLines());
  plain.library = &tracked.globals;
  plain.txtRefNoFrom.setText("50");
  plain.txtRefNoTo.setText("50");
  plain.run();
  EXPECT_EQ(plain.fg.Rows(), 3);
  // With the flags off, there is no unit column, and the grid width still equals the layout.
  EXPECT_EQ(plain.fg.ColIndex("Unit of Measure"), -1);
  EXPECT_EQ(plain.fg.Cols(), static_cast<int>(columnsFor("Invoice", LayoutMode::Line, plain.layout).size()));
}

// ---- the pieces on their own -----------------------------------------------

TEST(RowBuilder, HeaderCellsStayOnEveryRowAndLineCellsNeverLeakIntoTheNext) {
  ColumnList columns;
  for (const char* id : {"TxnId", "Memo", "Expense Account", "Expense Amount", "Item", "Item Amount"})
    columns.columns.push_back({id, id, ColumnSource::Base, ""});
  RowBuilder row(columns);
  const int txn = row.requireSlot("TxnId"), memo = row.requireSlot("Memo"),
            expenseAccount = row.requireSlot("Expense Account"), expenseAmount = row.requireSlot("Expense Amount"),
            item = row.requireSlot("Item"), itemAmount = row.requireSlot("Item Amount");
  // An unknown key gives kNoColumn instead of throwing.
  const int missing = row.slot("Currency");
  EXPECT_EQ(missing, RowBuilder::kNoColumn);

  // Two expense lines and three item lines side by side: three rows.
  const std::vector<std::pair<std::string, std::string>> expenses = {{"Rent", "100"}, {"Power", "20"}};
  const std::vector<std::pair<std::string, std::string>> items = {{"Bolt", "1"}, {"Nut", "2"}, {"Gear", "3"}};
  Grid fg;
  // Only columns are set, so row 0 stays blank and addTo appends data rows after it.
  fg.setCols(row.size());
  for (const char* id : {"B-1", "B-2"}) {
    // beginRecord clears the header cells, so B-2 has no memo even though B-1 set "first".
    row.beginRecord();
    row.set(txn, id);
    if (std::string(id) == "B-1") row.set(memo, "first");
    // Writing to kNoColumn is ignored: "nowhere" shows up in no cell.
    row.set(missing, "nowhere");
    const std::size_t count = std::string(id) == "B-1" ? 3 : 1;
    for (std::size_t j = 0; j < count; ++j) {
      // beginLine clears the line cells. On B-1's third line, j is 2, past the two expenses, so
      // that row's expense cells are empty.
      row.beginLine();
      if (j < expenses.size()) {
        row.set(expenseAccount, expenses[j].first);
        row.set(expenseAmount, expenses[j].second);
      }
      if (j < items.size()) {
        row.set(item, items[j].first);
        row.set(itemAmount, items[j].second);
      }
      row.addTo(fg);
    }
  }
  // B-2 repeats "Rent" and "Bolt" because it takes j = 0 of the shared tables, not because the
  // previous line's values carried over.
  EXPECT_EQ(test::tableOf(fg), (Table{{"", "", "", "", "", ""},
                                      {"B-1", "first", "Rent", "100", "Bolt", "1"},
                                      {"B-1", "first", "Power", "20", "Nut", "2"},
                                      {"B-1", "first", "", "", "Gear", "3"},
                                      {"B-2", "", "Rent", "100", "Bolt", "1"}}));
}

TEST(RowBuilder, AColumnTheRoutineNeedsButTheLayoutLacksIsAnError) {
  RowBuilder row(ColumnList{{{"TxnId", "TxnId", ColumnSource::Base, ""}}});
  try {
    row.requireSlot("RefNumber");
    FAIL();
  } catch (const RuntimeError& e) {
    // requireSlot fails with InvalidProcedureCall, and the description names the missing key in
    // quotes.
    EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    EXPECT_NE(e.description().find("\"RefNumber\""), std::string::npos);
  }
}

TEST(CellText, TextForms) {
  const Locale& l = Locale::enUS();
  // No text gives "". A tab is kept as it is.
  EXPECT_EQ(textCell(std::nullopt), "");
  EXPECT_EQ(textCell(std::string("a\tb")), "a\tb");
  EXPECT_EQ(dateCell(Date{2024, 1, 5}, l), "1/5/2024");
  // A default Date and a missing date both give "12:00:00 AM".
  EXPECT_EQ(dateCell(Date{}, l), "12:00:00 AM");
  EXPECT_EQ(dateCell(std::nullopt, l), "12:00:00 AM");
  EXPECT_EQ(dateTimeCell(DateTime{Date{2024, 1, 5}, 15, 4, 5}, l), "1/5/2024 3:04:05 PM");
  // A time of midnight is dropped, leaving the date alone.
  EXPECT_EQ(dateTimeCell(DateTime{Date{2024, 1, 5}}, l), "1/5/2024");
  EXPECT_EQ(numberCell(1234.5, l), "1234.5");
  EXPECT_EQ(numberCell(-0.25, l), "-0.25");
  // Numbers have no grouping separators and no exponent, so 1e6 becomes "1000000". A missing
  // number gives "0".
  EXPECT_EQ(numberCell(1e6, l), "1000000");
  EXPECT_EQ(numberCell(std::nullopt, l), "0");
  EXPECT_EQ(booleanCell(true, l), "True");
  // A missing boolean gives "False".
  EXPECT_EQ(booleanCell(std::nullopt, l), "False");
  EXPECT_EQ(integerCell(42), "42");
}

TEST(CellText, AnAccountShowsItsNumberOnlyWhenNumbersAreInUseAndItHasOne) {
  const struct {
    bool useNumbers;
    const char* account;
    const char* cell;
  } cases[] = {
      {true, "Accounts Receivable", "11000"},
      {true, "Undeposited Funds", "Undeposited Funds"},  // no number in the table
      {true, "accounts receivable", "accounts receivable"},
      {false, "Accounts Receivable", "Accounts Receivable"},
  };
  for (const auto& c : cases) {
    RunFixture x;
    x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
    x.lookups.gAccountTable.AddRow({"Undeposited Funds", ""});
    // Designated initializers must follow the declaration order of RetrievalContext's members, so
    // any new field has to be added here in its place.
    RetrievalContext context{.window = x.parts(),
                             .library = *x.library,
                             .layout = x.layout,
                             .lookups = x.lookups,
                             .clock = x.clock,
                             .locale = Locale::enUS(),
                             .exportType = "Invoice",
                             .search = SearchPanel{},
                             .gUseAccountNumbers = c.useNumbers,
                             .gPaidStatus = "",
                             .checked = {},
                             .reportBasis = "Accrual",
                             .gShowGroup = false,
                             .gBillPayUseBillMemo = false,
                             .gIncludeInactive = false,
                             .serialLotMode = {},
                             .ssnPreference = {},
                             .queryTime = std::nullopt,
                             .errorReported = false};
    EXPECT_EQ(accountCell(context, c.account), c.cell) << c.account;
  }
}

TEST(Editions, TableCurrencyAndTaxEditionsByTheQbxmlVersionText) {
  // AU, UK and CA at 3.0 count as both table-currency and tax editions.
  for (const char* v : {"AU3.0", "UK3.0", "CA3.0"}) {
    EXPECT_TRUE(isTableCurrencyEdition(v)) << v;
    EXPECT_TRUE(isTaxEdition(v)) << v;
  }
  // "UK2.0" and a bare "CA" are tax editions but not table-currency editions.
  for (const char* v : {"UK2.0", "CA"}) {
    EXPECT_FALSE(isTableCurrencyEdition(v)) << v;
    EXPECT_TRUE(isTaxEdition(v)) << v;
  }
  // The prefix is matched case-sensitively, so "uk3.0" is neither. A US version number, an empty
  // string and a single "U" are neither as well.
  for (const char* v : {"13.0", "uk3.0", "", "U"}) {
    EXPECT_FALSE(isTableCurrencyEdition(v)) << v;
    EXPECT_FALSE(isTaxEdition(v)) << v;
  }
}

}  // namespace
}  // namespace vxe
