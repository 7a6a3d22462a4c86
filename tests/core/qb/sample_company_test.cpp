// The sample company shipped beside the program, read through the library
// the way the program reads it: the company "open in QuickBooks".

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/qb/QbFixtures.h"
#include "platform/RuntimeError.h"
#include "qb/DeletedTxnQuery.h"
#include "qb/QBCompany.h"
#include "qb/QueryCollection.h"
#include "qb/ReportQuery.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {
namespace {

// The sample company is read from the source tree, so these tests need it at that path when they
// run.
const std::string kSampleCompany = std::string(VXE_SOURCE_DIR) + "/data/sample-company.qbxml";

// Each test builds its own library. The constructor sets the default company path before creating
// the connection, then opens it, so every test starts with a connection already open on the sample
// company.
struct SampleLibrary {
  SampleLibrary() {
    globals.SetDefaultCompanyPath(kSampleCompany);
    connection = globals.NewConnection();
    connection->Open(test::kAppName, test::kAppName, 2, test::kAccessCode, "", 0);
  }
  QBGlobals globals;
  std::shared_ptr<QBConnection> connection;
};

TEST(SampleCompany, OpensAsTheCompanyOpenInQuickBooks) {
  SampleLibrary library;
  QBConnection& c = *library.connection;
  // The version, the country and the preferences all come from the sample company's file, so
  // changing that file changes what these checks expect.
  EXPECT_EQ(c.QBXMLVersion(), "13.0");
  EXPECT_FLOAT_EQ(c.InterfaceVersion(), 13.0f);
  EXPECT_EQ(c.Country(), "US");
  const CompanyPreferences preferences = c.Company().Preferences();
  EXPECT_TRUE(preferences.IsUsingAccountNumbers());
  EXPECT_TRUE(preferences.IsMultiLocationInventoryAvailable());
  EXPECT_TRUE(preferences.IsMultiLocationInventoryEnabled());
  // This preference comes back as text naming the tracking kind, not as a yes or no.
  EXPECT_EQ(preferences.IsTrackingSerialOrLotNumber(), "SerialNumber");
  EXPECT_TRUE(preferences.IsPersonalDataAccessAllowed());
  EXPECT_EQ(c.Company().CompanyRecord()->text("CompanyName"), "Harbor Lane Supply Co.");
}

// Every kind of the table answers its whole-list run, so every kind's
// request is one the processor (which checks the schema) accepts.
TEST(SampleCompany, EveryKindAnswersItsWholeList) {
  SampleLibrary library;
  std::set<std::string> withRecords;
  // Every kind in the table is run, and a kind is added to withRecords only if its last run
  // returned at least one record.
  for (const QueryKind& kind : allQueryKinds()) {
    QueryCollection& collection = library.globals.Query(kind.name);
    collection.SetIncludeCustomFields(true);
    collection.SetIncludeLinkedTxns(true);
    ASSERT_NO_THROW(collection.RunWholeList()) << kind.name;
    if (kind.family == Family::Txn) {
      // For transaction kinds the whole-list run is followed by a date-range run with an empty
      // start and an end of 1 Jan 2030, so Count below reflects this second run.
      ASSERT_NO_THROW(collection.RunDateRange({}, DateTime{{2030, 1, 1}}, false, true)) << kind.name;
    }
    if (collection.Count() > 0) withRecords.insert(std::string(kind.name));
  }
  // Only these 27 kinds must hold records. Any other kind in the table passes as long as its runs
  // don't throw.
  for (const char* kind : {"Account",      "Customer",         "Vendor",           "Employee",           "Item",
                           "Class",        "UnitOfMeasureSet", "PayrollItemWage",  "PayrollItemNonWage", "Invoice",
                           "Bill",         "ItemGroup",        "ItemFixedAsset",   "OtherName",          "SalesOrder",
                           "SalesReceipt", "Estimate",         "CreditMemo",       "ReceivePayment",     "Charge",
                           "Check",        "CreditCardCharge", "CreditCardCredit", "JournalEntry",       "Deposit",
                           "TimeTracking", "Transfer"})
    EXPECT_TRUE(withRecords.count(kind)) << kind;
}

TEST(SampleCompany, HoldsAnItemOfEveryType) {
  SampleLibrary library;
  QueryCollection& items = library.globals.ItemQuery();
  items.RunWholeList();
  std::set<int> types;
  for (int i = 1; i <= items.Count(); ++i) types.insert(items.Item(i).ItemType());
  // The twelve ItemType values 1 to 12 must each appear at least once among the items.
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  // The third argument narrows the name range to one item type. With 6, three items come back, and
  // their ItemGroupLine counts are checked in the order returned.
  items.RunNameRange("", "ZZZZ", 6);
  std::vector<std::size_t> groupLines;
  for (int i = 1; i <= items.Count(); ++i) groupLines.push_back(items.Item(i).children("ItemGroupLine").size());
  EXPECT_EQ(groupLines, (std::vector<std::size_t>{2, 3, 0}));  // one group has no lines yet
  // With 11, exactly one item comes back, and it must have two ItemInventoryAssemblyLine children.
  items.RunNameRange("", "ZZZZ", 11);
  ASSERT_EQ(items.Count(), 1);
  EXPECT_EQ(items.Item(1).children("ItemInventoryAssemblyLine").size(), 2u);
}

TEST(SampleCompany, InvoicesWithGroupLinesAndEdgeValues) {
  SampleLibrary library;
  QueryCollection& invoices = library.globals.InvoiceQuery();
  invoices.SetIncludeCustomFields(true);
  // The two invoices in this ref range come back. Item(1) must be the dock repair invoice and
  // Item(2) the export one, so the order of the result matters.
  invoices.RunRefRange("1002", "1003", true);
  ASSERT_EQ(invoices.Count(), 2);

  const Record dockRepair = invoices.Item(1);
  EXPECT_EQ(dockRepair.text("CustomerRef.FullName"), "Harbor Marine:Dock Repair");
  // Item lines nest: the first line is an item of type 6 whose own itemLines hold the components.
  const LineList lines = dockRepair.itemLines();
  ASSERT_EQ(lines.Count(), 2);
  const Record kit = lines.Item(1);
  EXPECT_EQ(kit.ItemRecord()->ItemType(), 6);
  const LineList components = kit.itemLines();
  ASSERT_EQ(components.Count(), 2);
  EXPECT_EQ(components.Item(1).text("SerialNumber"), "DC8-0101");
  // A component line's custom field is readable only because SetIncludeCustomFields(true) was set
  // on the query.
  EXPECT_EQ(components.Item(1).customFields().Value("Color"), "Stainless");
  EXPECT_EQ(components.Item(2).date("ServiceDate"), (Date{2023, 11, 28}));
  EXPECT_EQ(lines.Item(2).ItemRecord()->ItemType(), 4);

  // The name takes a trailing underscore because export is a C++ keyword.
  const Record export_ = invoices.Item(2);
  EXPECT_EQ(export_.text("CustomerRef.FullName"), "Müller & Söhne GmbH");
  // Edge values: an empty PONumber reads as an empty string and the ship date reads as a zero
  // date. Non-ASCII text and a quoted memo with a line break come back unchanged.
  EXPECT_EQ(export_.text("PONumber"), "");
  EXPECT_TRUE(export_.date("ShipDate")->isZero());
  EXPECT_EQ(export_.address("ShipAddress").Addr5, "z. Hd. Herrn Krüger");
  EXPECT_EQ(export_.address("ShipAddress").Note, "Anlieferung Mo–Fr 7–15 Uhr");
  EXPECT_EQ(export_.text("Memo"),
            "Export order, \"ex works\", per quote Q-19;\nfreight billed separately, see attached");
  EXPECT_EQ(export_.customFields().Value("Region"), "Export");

  // Equal bounds pick a single invoice. It has no item lines, and its memo's < and & come back as
  // plain characters.
  invoices.RunRefRange("INV-A7", "INV-A7", true);
  ASSERT_EQ(invoices.Count(), 1);
  EXPECT_EQ(invoices.Item(1).itemLines().Count(), 0);
  EXPECT_EQ(invoices.Item(1).text("Memo"), "Estimate only <no charge> & to be confirmed");
}

TEST(SampleCompany, CustomerCustomFieldsForTheDepositList) {
  SampleLibrary library;
  QueryCollection& customers = library.globals.CustomerQuery();
  customers.SetIncludeCustomFields(true);
  // FindByName searches customers only, so a vendor's name finds nothing.
  const auto harbor = customers.FindByName("Harbor Marine");
  ASSERT_TRUE(harbor);
  EXPECT_EQ(harbor->customFields().Value("ABA Routing Number"), "011000138");
  EXPECT_EQ(harbor->customFields().Value("Bank Account Number"), "000123456789");
  EXPECT_FALSE(customers.FindByName("Acme Marine Hardware")) << "a vendor is no customer";

  const QBCompany company = library.connection->Company();
  EXPECT_EQ(company.CustomFieldDefQuery(owner::Customer).Count(), 3);
  EXPECT_EQ(company.CustomFieldDefQuery(owner::Vendor).Count(), 1);
  EXPECT_EQ(company.CustomFieldDefQuery(owner::Employee).Count(), 1);
  EXPECT_EQ(company.CustomFieldDefQuery(owner::Item).Count(), 2);
  EXPECT_EQ(company.PayrollItemNonWageList().Count(), 1);
}

TEST(SampleCompany, BillsNameTheirVendorRecord) {
  SampleLibrary library;
  QueryCollection& bills = library.globals.BillQuery();
  // An empty start and "ZZZZ" as the end span both of the sample's bills.
  bills.RunRefRange("", "ZZZZ", true);
  ASSERT_EQ(bills.Count(), 2);
  const Record bill = bills.Item(1);
  EXPECT_EQ(bill.expenseLines().Count(), 1);
  // A group line counts as one of the bill's item lines, giving three.
  EXPECT_EQ(bill.itemLines().Count(), 3);  // two item lines and a group line
  // referenced follows VendorRef to the Vendor record, whose address can then be read.
  const auto vendor = bill.referenced("VendorRef", "Vendor");
  ASSERT_TRUE(vendor);
  EXPECT_EQ(vendor->address("VendorAddress").City, "Providence");
}

TEST(SampleCompany, DeletedTransactions) {
  SampleLibrary library;
  DeletedTxnQuery deleted(library.globals);
  deleted.Run();
  ASSERT_EQ(deleted.Count(), 2);
  EXPECT_EQ(deleted.Item(1).TxnType, 23);
  EXPECT_EQ(deleted.Item(1).TxnID, "2D0-1701300000");
  EXPECT_EQ(deleted.Item(1).RefNumber, "AMH-55110");
  EXPECT_EQ(deleted.Item(1).TimeDeleted, (DateTime{{2023, 11, 30}, 8, 5, 0}));
  EXPECT_EQ(library.globals.EnumName(deleted.Item(2).TxnType, 29), "Invoice");
  // Run with a type number keeps only deleted transactions of that type, here one of the two.
  deleted.Run(23);
  EXPECT_EQ(deleted.Count(), 1);
  // After the narrowed run only one item exists, so Item(2) is out of range and throws rather than
  // returning an empty record.
  EXPECT_THROW(deleted.Run(48), RuntimeError) << "year-to-date adjustments are never deleted";
  EXPECT_THROW(deleted.Item(2), RuntimeError);
}

TEST(SampleCompany, TheJournalReport) {
  SampleLibrary library;
  ReportQuery report(library.globals);
  report.SetReportKind(report::Journal);
  // Ten columns are asked for, and Columns().Count() reads 11 after the run. The detail report
  // below shows the same pattern, with three asked giving four.
  for (int code : {column::TransNumber, column::Type, column::Date, column::Num, column::Name, column::Memo,
                   column::Class, column::Account, column::Debit, column::Credit})
    report.Columns().Add(code);
  report.SetPeriod(report::PeriodFromTo, {2023, 11, 1}, {2023, 11, 30});
  // Only lines posting to the Sales account are kept, within November 2023 on the accrual basis.
  report.Filter().Account.FullNames.Add("Sales");
  report.SetBasis("Accrual");
  report.Run();
  EXPECT_EQ(report.Title(), "Journal");
  EXPECT_EQ(report.Columns().Count(), 11);
  // The lines of November that post to Sales, each transaction's header on
  // its first of them, and the total over them.
  ASSERT_EQ(report.RowCount(), 5);
  const ReportRow& first = report.Row(1);
  EXPECT_EQ(first.RowType, report::DataRow);
  // A row holds only the cells that have a value, so it has nine cells rather than ten. Column(1)
  // is the cell whose ID is 2, not the first column asked for.
  EXPECT_EQ(first.ColumnCount(), 9);
  EXPECT_EQ(first.Column(1).ID, 2);
  EXPECT_EQ(first.Column(1).Text, "101");
  EXPECT_EQ(first.Column(6).Text, "Stainless deck cleat, 8\"");
  EXPECT_EQ(report.Row(2).RowType, report::TextRow);
  EXPECT_EQ(report.Row(3).Column(1).Text, "102");
  EXPECT_EQ(report.Row(4).Column(3).Text, "4000 · Sales");
  EXPECT_EQ(report.Row(5).RowType, report::TotalRow);
  // Column 2 of the total row is its second cell, holding the total of 378.00.
  EXPECT_EQ(report.Row(5).Column(2).Text, "378.00");
  // Row numbers run from 1 to RowCount, so row 6 of five throws. Column 10 of a nine-cell row
  // throws in the same way.
  EXPECT_THROW(report.Row(6), RuntimeError);
  EXPECT_THROW(first.Column(10), RuntimeError);

  // A period before the company's first transaction: the total alone.
  ReportQuery detail(library.globals);
  // Transaction detail over 2022, a year with no transactions, still answers one total row.
  detail.SetReportKind(report::TransactionDetail);
  for (int code : {column::TxnID, column::Type, column::Date}) detail.Columns().Add(code);
  detail.SetPeriod(report::PeriodFromTo, {2022, 1, 1}, {2022, 12, 31});
  detail.Run();
  EXPECT_EQ(detail.RowCount(), 1);
  EXPECT_EQ(detail.Row(1).RowType, report::TotalRow);
  EXPECT_EQ(detail.Columns().Count(), 4);
}

// requestBody writes the request without running it. The period comes first, then the account,
// entity and class filters, then the included columns and the basis.
TEST(ReportQuery, WritesTheReportRequestOfEachKind) {
  QBGlobals globals;
  ReportQuery journal(globals);
  journal.SetReportKind(report::Journal);
  journal.Columns().Add(column::TransNumber);
  journal.Columns().Add(column::Debit);
  journal.SetPeriod(report::PeriodFromTo, {2024, 1, 1}, {2024, 1, 31});
  journal.Filter().Account.FullNames.Add("1000");
  // A name with an apostrophe and a comma is written into FullName exactly as given.
  journal.Filter().Entity.Add("O'Brien, Patrick");
  journal.Filter().Class.Add("Retail");
  journal.SetBasis("Cash");
  EXPECT_EQ(journal.requestBody(), R"(    <GeneralDetailReportQueryRq requestID="1">
      <GeneralDetailReportType>Journal</GeneralDetailReportType>
      <ReportPeriod>
        <FromReportDate>2024-01-01</FromReportDate>
        <ToReportDate>2024-01-31</ToReportDate>
      </ReportPeriod>
      <ReportAccountFilter>
        <FullName>1000</FullName>
      </ReportAccountFilter>
      <ReportEntityFilter>
        <FullName>O'Brien, Patrick</FullName>
      </ReportEntityFilter>
      <ReportClassFilter>
        <FullName>Retail</FullName>
      </ReportClassFilter>
      <IncludeColumn>TxnNumber</IncludeColumn>
      <IncludeColumn>Debit</IncludeColumn>
      <ReportBasis>Cash</ReportBasis>
    </GeneralDetailReportQueryRq>
)");

  ReportQuery payroll(globals);
  // The payroll kind writes a PayrollDetailReportQueryRq of type PayrollTransactionDetail. With no
  // period set, no ReportPeriod element is written.
  payroll.SetReportKind(report::PayrollDetail);
  payroll.Columns().Add(column::PayrollItem);
  payroll.Filter().Entity.Add("Riley Tran");
  payroll.SetBasis("Accrual");  // payroll reports take no basis
  EXPECT_EQ(payroll.requestBody(), R"(    <PayrollDetailReportQueryRq requestID="1">
      <PayrollDetailReportType>PayrollTransactionDetail</PayrollDetailReportType>
      <ReportEntityFilter>
        <FullName>Riley Tran</FullName>
      </ReportEntityFilter>
      <IncludeColumn>PayrollItem</IncludeColumn>
    </PayrollDetailReportQueryRq>
)");

  ReportQuery detail(globals);
  detail.SetReportKind(report::TransactionDetail);
  // The account type number is written by its name, and SetPeriod(3) becomes the ThisWeek date
  // macro instead of explicit dates. Transaction detail becomes a CustomDetailReportQueryRq that
  // also asks for TotalOnly rows.
  detail.Filter().Account.AccountTypeFilter = 2;
  detail.SetPeriod(3, {}, {});
  EXPECT_EQ(detail.requestBody(), R"(    <CustomDetailReportQueryRq requestID="1">
      <CustomDetailReportType>CustomTxnDetail</CustomDetailReportType>
      <ReportDateMacro>ThisWeek</ReportDateMacro>
      <ReportAccountFilter>
        <AccountTypeFilter>AccountsReceivable</AccountTypeFilter>
      </ReportAccountFilter>
      <SummarizeRowsBy>TotalOnly</SummarizeRowsBy>
    </CustomDetailReportQueryRq>
)");

  ReportQuery unknown(globals);
  // Kind 13 is not accepted. Writing the request, adding a column and setting a period on it each
  // throw RuntimeError.
  unknown.SetReportKind(13);
  EXPECT_THROW(unknown.requestBody(), RuntimeError);
  EXPECT_THROW(unknown.Columns().Add(2), RuntimeError);
  EXPECT_THROW(unknown.SetPeriod(26, {}, {}), RuntimeError);
}

}  // namespace
}  // namespace vxe::qb
