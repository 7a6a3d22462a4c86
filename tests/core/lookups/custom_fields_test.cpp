/*
 * Checks how custom field definitions are read and how a customer's custom field values are looked
 * up. GetCustomFields fills a CustomFieldTable either through a connection or from a callback that
 * names the fields of one owner code. It reports progress through a status callback and failures
 * through a message box. GetCustomFieldValueCustomer and GetCustomFieldValuesCustomer read values
 * through QBGlobals. Each company is kLookupLists plus a definitions response, with
 * FailingTransport making chosen requests fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lookups/LookupFixtures.h"
#include "layout/LayoutContext.h"
#include "qb/lookups/CustomFields.h"
#include "support/FakeDialogs.h"

namespace vxe {
namespace {

// Builds one definition element with DataExtID 1 on every call; ownerID defaults to "0".
std::string definition(const std::string& owner, const std::string& name, const std::string& ownerID = "0") {
  return "<DataExtDefRet><OwnerID>" + ownerID + "</OwnerID><DataExtID>1</DataExtID><DataExtName>" + name +
         "</DataExtName><DataExtType>STR255TYPE</DataExtType><AssignToObject>" + owner +
         "</AssignToObject></DataExtDefRet>\n";
}

// Each call parses a new snapshot, with the definitions response first, so every test gets its own
// company.
std::shared_ptr<const qb::CompanySnapshot> companyWithDefinitions(const std::string& definitions) {
  return qb::CompanySnapshot::fromText(
      test::companyDocument(R"(<DataExtDefQueryRs statusCode="0" statusSeverity="Info" statusMessage="Status OK">)" +
                            definitions + "</DataExtDefQueryRs>\n" + test::kLookupLists),
      "custom-field company");
}

// Definitions in the company's own order, the owners mixed, and one
// application's private field that is not a QuickBooks custom field.
const std::string kMixedDefinitions =
    definition("Item", "Color") + definition("Customer", "ABA Routing Number") + definition("Vendor", "Terms Code") +
    definition("Customer", "SyncKey", "{6B063959-81B0-4622-84A5-4B9D4A9C1E40}") + definition("Employee", "Badge") +
    definition("Customer", "Bank Account Number") + definition("Item", "Size");

// Records status texts in order. The callback captures this, so the log must outlive every call it
// is passed to.
struct StatusLog {
  std::vector<std::string> texts;
  StatusText callback() {
    return [this](const std::string& text) { texts.push_back(text); };
  }
};

// The table comes back grouped by owner (Customer, Vendor, Employee, Item), each group in the
// company's order. The definition whose OwnerID is not "0" is left out. The stale row is gone, so
// the table is replaced, not extended. Status shows the reading text, then Idle.
TEST(CustomFields, AreReadOwnerByOwnerEachInTheCompanysOrder) {
  test::LookupLibrary library(companyWithDefinitions(kMixedDefinitions));
  test::FakeDialogs dialogs;
  StatusLog status;
  // The layouts read the definitions from their context; they are read straight into it.
  LayoutContext context;
  context.customFields = {{"Stale", "Entry"}};
  context.customFieldsLoaded = GetCustomFields(*library.connection, context.customFields, dialogs, status.callback());

  EXPECT_TRUE(context.customFieldsLoaded);
  EXPECT_TRUE(dialogs.boxes().empty());
  const std::vector<std::pair<std::string, std::string>> expected = {{"Customer", "ABA Routing Number"},
                                                                     {"Customer", "Bank Account Number"},
                                                                     {"Vendor", "Terms Code"},
                                                                     {"Employee", "Badge"},
                                                                     {"Item", "Color"},
                                                                     {"Item", "Size"}};
  std::vector<std::pair<std::string, std::string>> actual;
  for (const CustomFieldDef& d : context.customFields) actual.emplace_back(d.owner, d.name);
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(status.texts, (std::vector<std::string>{"Getting custom field names...", "Idle"}));
}

// The callback overload asks four owner codes in a fixed order and tags each answer with its owner
// word, as the rows show. A null status callback is accepted.
TEST(CustomFields, AskTheOwnerCodesInTheirOrder) {
  std::vector<int> asked;
  const CustomFieldNames definitions = [&asked](int ownerCode) {
    asked.push_back(ownerCode);
    return std::vector<std::string>{'F' + std::to_string(ownerCode)};
  };
  test::FakeDialogs dialogs;
  CustomFieldTable table;
  EXPECT_TRUE(GetCustomFields(definitions, table, dialogs, nullptr));
  EXPECT_EQ(asked, (std::vector<int>{14, 20, 26, 45}));
  std::vector<std::string> rows;
  for (const CustomFieldDef& d : table) rows.push_back(d.owner + "/" + d.name);
  EXPECT_EQ(rows, (std::vector<std::string>{"Customer/F14", "Vendor/F20", "Employee/F26", "Item/F45"}));
}

// No definitions still counts as success, with an empty table and no box.
TEST(CustomFields, ACompanyWithoutCustomFieldsGivesAnEmptyTableAndSuccess) {
  test::LookupLibrary library(companyWithDefinitions(""));
  test::FakeDialogs dialogs;
  CustomFieldTable table;
  EXPECT_TRUE(GetCustomFields(*library.connection, table, dialogs, nullptr));
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(dialogs.boxes().empty());
}

// The count has no limit: 30 customer and 22 item definitions give 52 rows, with the last customer
// at index 29 and the last item at 51.
TEST(CustomFields, AnyNumberOfDefinitionsIsRead) {
  auto numbered = [](char letter, int i) { return letter + std::to_string(i); };
  std::string definitions;
  for (int i = 1; i <= 30; ++i) definitions += definition("Customer", numbered('C', i));
  for (int i = 1; i <= 22; ++i) definitions += definition("Item", numbered('I', i));
  test::LookupLibrary library(companyWithDefinitions(definitions));
  test::FakeDialogs dialogs;
  CustomFieldTable table;
  EXPECT_TRUE(GetCustomFields(*library.connection, table, dialogs, nullptr));
  ASSERT_EQ(table.size(), 52u);
  EXPECT_EQ(table[29].owner + "/" + table[29].name, "Customer/C30");
  EXPECT_EQ(table[51].owner + "/" + table[51].name, "Item/I22");
  EXPECT_TRUE(dialogs.boxes().empty());
}

// A failing definition query shows the box at that owner's query statement
// and gives false; the definitions of the owners read before it stay, and
// the status text is left as the read set it.
TEST(CustomFields, AFailingQueryReportsItsOwnersStatementAndKeepsWhatWasRead) {
  // kept counts what was read before the failing owner. That is nothing before Customer, the two
  // customer fields before Vendor, one vendor field more before Employee, and the employee field
  // before Item. The number after "Line:" differs for each owner's query.
  struct Case {
    const char* owner;
    int line;
    std::size_t kept;
  } cases[] = {{"Customer", 7070, 0}, {"Vendor", 7077, 2}, {"Employee", 7084, 3}, {"Item", 7091, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    test::LookupLibrary library(companyWithDefinitions(kMixedDefinitions));
    const std::string owner = std::string("<AssignToObject>") + c.owner + "</AssignToObject>";
    // Matches only requests that carry this owner's AssignToObject element, so the other owners'
    // queries still go through.
    library.transport->failWhen([owner](const std::string& r) { return r.find(owner) != std::string::npos; });
    test::FakeDialogs dialogs;
    StatusLog status;
    CustomFieldTable table;
    EXPECT_FALSE(GetCustomFields(*library.connection, table, dialogs, status.callback()));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.lastBox().title, "Error in frmMain: Function GetCustomFields");
    // The box text is "Line:", the number, the failure text, two carriage returns and the error
    // number in brackets.
    EXPECT_EQ(dialogs.lastBox().text, "Line: " + std::to_string(c.line) + " " + test::FailingTransport::kFailure +
                                          "\r\r(Error #" + std::to_string(test::FailingTransport::kFailureNumber) +
                                          ")");
    EXPECT_EQ(table.size(), c.kept);
    EXPECT_EQ(status.texts, std::vector<std::string>{"Getting custom field names..."});
  }
}

// Values come from the customer's own DataExtRet entries. The customer is matched by full name, so
// the escaped name in the company is found as plain "Bolt & Nut". The field must match its name
// exactly. Every miss gives the empty text with no box.
TEST(CustomFields, ACustomersValueIsFoundByNameAndFieldName) {
  test::LookupLibrary library(companyWithDefinitions(kMixedDefinitions));
  test::FakeDialogs dialogs;
  struct Case {
    const char* customer;
    const char* field;
    const char* expected;
  } cases[] = {
      {"Acme", "ABA Routing Number", "011000015"},
      {"Acme", "Bank Account Number", "000123456789"},
      {"Bolt & Nut", "ABA Routing Number", "021000021"},  // an inactive customer is still a customer
      {"Bolt & Nut", "Bank Account Number", ""},          // a field without a value
      {"Acme:Job 1", "ABA Routing Number", ""},           // a customer without custom fields
      {"Acme", "aba routing number", ""},                 // field names are exact
      {"Acme", "Region", ""},                             // a field nobody defined
      {"Søren Rope Works", "ABA Routing Number", ""},     // a vendor, not a customer
      {"Nobody", "ABA Routing Number", ""},
      {"", "ABA Routing Number", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCustomFieldValueCustomer(c.customer, c.field, library.globals, dialogs), c.expected)
        << c.customer << " / " << c.field;
    // Several fields of one customer answer the same, in the order asked.
    EXPECT_EQ(GetCustomFieldValuesCustomer(c.customer, {"Region", c.field}, library.globals, dialogs),
              (std::vector<std::string>{"", c.expected}))
        << c.customer << " / " << c.field;
  }
  EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.texts().front();
}

// Every request fails here. The single lookup gives the empty text and one box. The list lookup
// gives one empty text per field asked and adds exactly one box, titled with the single lookup's
// function name.
TEST(CustomFields, AFailingValueLookupShowsItsBoxAndGivesTheEmptyText) {
  test::LookupLibrary library(companyWithDefinitions(kMixedDefinitions));
  library.transport->failWhen([](const std::string&) { return true; });
  test::FakeDialogs dialogs;
  EXPECT_EQ(GetCustomFieldValueCustomer("Acme", "ABA Routing Number", library.globals, dialogs), "");
  ASSERT_EQ(dialogs.boxes().size(), 1u);
  EXPECT_EQ(dialogs.lastBox().title, "Error in frmMain: Function GetCustomFieldValueCustomer");
  EXPECT_EQ(dialogs.lastBox().text.rfind("Line: 6247 " + test::FailingTransport::kFailure, 0), 0u)
      << dialogs.lastBox().text;

  EXPECT_EQ(
      GetCustomFieldValuesCustomer("Acme", {"ABA Routing Number", "Bank Account Number"}, library.globals, dialogs),
      (std::vector<std::string>{"", ""}));
  EXPECT_EQ(dialogs.boxes().size(), 2u);
  EXPECT_EQ(dialogs.lastBox().title, "Error in frmMain: Function GetCustomFieldValueCustomer");
}

}  // namespace
}  // namespace vxe
