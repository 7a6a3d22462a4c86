/*
 * Tests the loads that fill the account, customer and vendor tables of Lookups from the company's
 * lists, and the lookup functions that answer from those tables. Each load empties its table first
 * and then appends one row per list entry, in list order. Lookups match names exactly and answer
 * an empty string for an absent name, an empty cell or a table never loaded, without showing a
 * box. A failing query shows one critical box titled with the function and keeps only the rows
 * written before the failure. LookupLibrary supplies the company and FakeDialogs records every
 * box.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/lookups/LookupFixtures.h"
#include "platform/ErrorBox.h"
#include "qb/lookups/Lookups.h"
#include "support/FakeDialogs.h"

namespace vxe {
namespace {

using LookupFn = std::string (*)(std::string_view, const Lookups&, Dialogs&);

// Walks Rows() and reads column 0 directly, so every stored row is listed, even rows a Lookup
// would not reach.
std::vector<std::string> names(const LookupTable& table) {
  std::vector<std::string> out;
  for (std::size_t r = 0; r < table.Rows(); ++r) out.push_back(table.Cell(r, 0));
  return out;
}

// bCurrency reaches only LoadCustomers; accounts and vendors take no such switch.
void loadAll(Lookups& lookups, test::LookupLibrary& library, Dialogs& dialogs, bool bCurrency = true) {
  LoadAccounts(lookups, library.globals, dialogs);
  LoadCustomers(bCurrency, lookups, library.globals, dialogs);
  LoadVendors(lookups, library.globals, dialogs);
}

TEST(LookupLoads, FillTheTablesFromTheWholeListsAndTheLookupsAnswerFromThem) {
  // With no snapshot given, the library uses the fixture's default company.
  test::LookupLibrary library;
  test::FakeDialogs dialogs;
  Lookups lookups;
  loadAll(lookups, library, dialogs);
  EXPECT_TRUE(dialogs.boxes().empty());

  EXPECT_EQ(names(lookups.gAccountTable), (std::vector<std::string>{"Checking", "Sales:Services", "Office Supplies",
                                                                    "Old Fees", "Café Zoë Deposits"}))
      << "every account, inactive ones too, in the list's order, by full name";
  EXPECT_EQ(names(lookups.gCustomerTable), (std::vector<std::string>{"Acme", "Acme:Job 1", "Bolt & Nut"}));
  EXPECT_EQ(names(lookups.gVendorTable), (std::vector<std::string>{"Søren Rope Works", "Maine Revenue Services"}));
  // After this load, column 2 reads empty in each vendor row.
  for (std::size_t r = 0; r < lookups.gVendorTable.Rows(); ++r) EXPECT_EQ(lookups.gVendorTable.Cell(r, 2), "");

  // Each case names the lookup for the message, the function to call, the probed name and the
  // exact answer.
  struct Case {
    const char* lookup;
    LookupFn fn;
    const char* name;
    const char* expected;
  } cases[] = {
      {"returnAccountNumber", returnAccountNumber, "Checking", "1000"},
      {"returnAccountNumber", returnAccountNumber, "Sales:Services", "4010"},
      {"returnAccountNumber", returnAccountNumber, "Services", ""},
      {"returnAccountNumber", returnAccountNumber, "Office Supplies", ""},  // no number
      {"returnAccountNumber", returnAccountNumber, "Old Fees", "6999"},
      {"returnAccountNumber", returnAccountNumber, "Café Zoë Deposits", "1010"},
      {"returnAccountNumber", returnAccountNumber, "checking", ""},
      {"returnAccountNumber", returnAccountNumber, "Acme", ""},  // a customer, not an account
      {"GetCustomerAccountNumber", GetCustomerAccountNumber, "Acme", "C-100"},
      {"GetCustomerAccountNumber", GetCustomerAccountNumber, "Acme:Job 1", ""},
      {"GetCustomerAccountNumber", GetCustomerAccountNumber, "Bolt & Nut", "C-200"},
      {"GetCustomerAccountNumber", GetCustomerAccountNumber, "Job 1", ""},
      {"GetCustomerEmail", GetCustomerEmail, "Acme", "ap@acme.example"},
      {"GetCustomerEmail", GetCustomerEmail, "Acme:Job 1", "site@acme.example"},
      {"GetCustomerEmail", GetCustomerEmail, "Bolt & Nut", ""},
      {"GetCustomerEmail", GetCustomerEmail, "Acme ", ""},
      {"GetCustomerCurrency", GetCustomerCurrency, "Acme", "US Dollar"},
      {"GetCustomerCurrency", GetCustomerCurrency, "Bolt & Nut", "Canadian Dollar"},
      {"GetCustomerCurrency", GetCustomerCurrency, "Acme:Job 1", ""},
      {"GetVendorCurrency", GetVendorCurrency, "Søren Rope Works", "Euro"},
      {"GetVendorCurrency", GetVendorCurrency, "Maine Revenue Services", ""},
      {"GetVendorCurrency", GetVendorCurrency, "søren rope works", ""},
      {"GetVendorCurrency", GetVendorCurrency, "Acme", ""},
      {"GetVendorCurrency", GetVendorCurrency, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.fn(c.name, lookups, dialogs), c.expected) << c.lookup << "(\"" << c.name << "\")";
  EXPECT_TRUE(dialogs.boxes().empty());
}

TEST(LookupLoads, EveryLookupOfATableNeverLoadedIsEmpty) {
  test::FakeDialogs dialogs;
  // A default-constructed, const Lookups: the lookups only read the tables, and an empty table
  // answers empty for any name, including "".
  const Lookups lookups;
  for (LookupFn fn :
       {returnAccountNumber, GetCustomerAccountNumber, GetCustomerEmail, GetCustomerCurrency, GetVendorCurrency}) {
    EXPECT_EQ(fn("Acme", lookups, dialogs), "");
    EXPECT_EQ(fn("", lookups, dialogs), "");
  }
  EXPECT_TRUE(dialogs.boxes().empty());
}

TEST(LookupLoads, CustomersLoadedWithoutCurrenciesHaveNoneLeftFromAnEarlierLoad) {
  test::LookupLibrary library;
  test::FakeDialogs dialogs;
  Lookups lookups;
  LoadCustomers(true, lookups, library.globals, dialogs);
  ASSERT_EQ(GetCustomerCurrency("Acme", lookups, dialogs), "US Dollar");
  // The second load empties the table, so the currencies from the first load cannot survive into
  // rows written without them.
  LoadCustomers(false, lookups, library.globals, dialogs);
  EXPECT_EQ(GetCustomerCurrency("Acme", lookups, dialogs), "");
  EXPECT_EQ(GetCustomerCurrency("Bolt & Nut", lookups, dialogs), "");
  EXPECT_EQ(GetCustomerEmail("Acme", lookups, dialogs), "ap@acme.example") << "the other columns still load";
  EXPECT_EQ(GetCustomerAccountNumber("Bolt & Nut", lookups, dialogs), "C-200");
}

TEST(LookupLoads, ALoadReplacesEveryRowOfTheLastLoad) {
  test::LookupLibrary library;
  test::FakeDialogs dialogs;
  Lookups lookups;
  loadAll(lookups, library, dialogs);

  // The next retrieval reaches another company, with fewer entries.
  library.open(qb::CompanySnapshot::fromText(
      test::companyDocument(R"(<AccountQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">)" +
                            test::accountRet("Checking", "1999") + test::accountRet("Payroll", "2100") +
                            "</AccountQueryRs>"),
      "second company"));
  loadAll(lookups, library, dialogs);
  EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.texts().front();

  EXPECT_EQ(names(lookups.gAccountTable), (std::vector<std::string>{"Checking", "Payroll"}));
  EXPECT_EQ(returnAccountNumber("Checking", lookups, dialogs), "1999");
  EXPECT_EQ(returnAccountNumber("Sales:Services", lookups, dialogs), "");
  // The customer load still emptied its table even though the list it read was empty.
  EXPECT_EQ(lookups.gCustomerTable.Rows(), 0u) << "a company without customers leaves an empty table";
  EXPECT_EQ(GetCustomerEmail("Acme", lookups, dialogs), "");
  EXPECT_EQ(GetVendorCurrency("Søren Rope Works", lookups, dialogs), "");
}

TEST(LookupLoads, ClearAllEmptiesEveryTableForTheNextRun) {
  test::LookupLibrary library;
  test::FakeDialogs dialogs;
  Lookups lookups;
  loadAll(lookups, library, dialogs);
  // The payroll table is filled by hand, because the library company has no payroll items, to show
  // that clearAll reaches it too.
  lookups.gPayrollItemTable.AddRow({"Salary", "Payroll Expenses", ""});

  lookups.clearAll();
  for (const LookupTable* table :
       {&lookups.gAccountTable, &lookups.gCustomerTable, &lookups.gVendorTable, &lookups.gPayrollItemTable})
    EXPECT_EQ(table->Rows(), 0u);
  EXPECT_EQ(returnAccountNumber("Checking", lookups, dialogs), "");
  EXPECT_EQ(GetCustomerEmail("Acme", lookups, dialogs), "");
  EXPECT_EQ(GetVendorCurrency("Søren Rope Works", lookups, dialogs), "");
  EXPECT_EQ(lookups.gPayrollItemTable.Lookup("Salary", lookupcol::ExpenseAccount), "");
}

// A load that fails shows its box and keeps the rows it wrote before the
// failure; nothing of the table's earlier load survives, since a load
// empties the table first.
TEST(LookupLoads, AFailingLoadReportsItsStatementAndKeepsTheRowsWrittenBefore) {
  // Captureless lambdas convert to the plain function pointers these fields hold; the table
  // accessor returns a reference so each check reads the live table after the load.
  struct Case {
    const char* title;
    void (*load)(Lookups&, qb::QBGlobals&, Dialogs&);
    const LookupTable& (*table)(const Lookups&);
    int runLine;   // the whole-list query fails
    int itemLine;  // a later page of it fails (0: the list comes in one answer)
    const char* firstName;
    const char* secondName;
  } cases[] = {
      {"Error in frmMain: Function LoadAccounts", LoadAccounts,
       [](const Lookups& l) -> const LookupTable& { return l.gAccountTable; }, 106, 0, "Checking", "Sales:Services"},
      {"Error in frmMain: Function LoadCustomers",
       [](Lookups& l, qb::QBGlobals& g, Dialogs& d) { LoadCustomers(true, l, g, d); },
       [](const Lookups& l) -> const LookupTable& { return l.gCustomerTable; }, 122, 124, "Acme", "Acme:Job 1"},
      {"Error in frmMain: Function LoadVendors", LoadVendors,
       [](const Lookups& l) -> const LookupTable& { return l.gVendorTable; }, 141, 143, "Søren Rope Works",
       "Maine Revenue Services"},
  };
  // The suffix each failure box ends with: two carriage returns, then the failure number in
  // parentheses.
  const std::string failure = "\r\r(Error #" + std::to_string(test::FailingTransport::kFailureNumber) + ")";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A page size of 1 makes each list entry its own answer, so a failure can fall between the
    // first and second entry.
    test::LookupLibrary library(test::lookupCompany(), /*pageSize=*/1);
    test::FakeDialogs dialogs;
    Lookups lookups;
    c.load(lookups, library.globals, dialogs);
    ASSERT_TRUE(dialogs.boxes().empty());
    // At least two rows are needed for a partial failure to be visible later.
    ASSERT_GE(c.table(lookups).Rows(), 2u);

    // The query itself fails.
    library.transport->failWhen([](const std::string&) { return true; });
    c.load(lookups, library.globals, dialogs);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.lastBox().title, c.title);
    EXPECT_EQ(dialogs.lastBox().text,
              "Line: " + std::to_string(c.runLine) + " " + test::FailingTransport::kFailure + failure);
    EXPECT_EQ(dialogs.lastBox().icon, MsgIcon::Critical);
    // The load emptied the table before its query failed, so nothing of the successful load
    // remains.
    EXPECT_EQ(c.table(lookups).Rows(), 0u);
    // Looking up column 0 answers the name itself when a row holds it, so an empty answer means
    // the name is absent.
    EXPECT_EQ(c.table(lookups).Lookup(c.firstName, 0), "");

    // An itemLine of 0 marks a list that arrives in one answer, so there is no later page to fail.
    if (c.itemLine == 0) continue;
    // The first page arrives, the second does not.
    library.transport->failWhen(
        [](const std::string& request) { return request.find("iterator=\"Continue\"") != std::string::npos; });
    c.load(lookups, library.globals, dialogs);
    // The FakeDialogs is not reset between loads, so this is the second box overall.
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.lastBox().title, c.title);
    EXPECT_EQ(dialogs.lastBox().text,
              "Line: " + std::to_string(c.itemLine) + " " + test::FailingTransport::kFailure + failure);
    EXPECT_EQ(names(c.table(lookups)), std::vector<std::string>{c.firstName});
    EXPECT_EQ(c.table(lookups).Lookup(c.firstName, 0), c.firstName);
    EXPECT_EQ(c.table(lookups).Lookup(c.secondName, 0), "");
  }
}

// Tables have no fixed size: a list longer than any old limit loads whole.
TEST(LookupLoads, ListsOfAnyLengthLoadWhole) {
  // 50002 accounts, each named "Account i" with number i.
  const int accounts = 50002;
  std::string list = R"(<AccountQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">)";
  for (int i = 1; i <= accounts; ++i) list += test::accountRet("Account " + std::to_string(i), std::to_string(i));
  list += "</AccountQueryRs>";
  test::LookupLibrary library(qb::CompanySnapshot::fromText(test::companyDocument(list), "many accounts"));
  test::FakeDialogs dialogs;
  Lookups lookups;
  LoadAccounts(lookups, library.globals, dialogs);
  EXPECT_TRUE(dialogs.boxes().empty());
  EXPECT_EQ(lookups.gAccountTable.Rows(), static_cast<std::size_t>(accounts));
  // The first entry and the last three, which lie past the fifty-thousandth row.
  for (int i : {1, 50000, 50001, 50002})
    EXPECT_EQ(returnAccountNumber("Account " + std::to_string(i), lookups, dialogs), std::to_string(i));
}

}  // namespace
}  // namespace vxe
