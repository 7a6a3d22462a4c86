/*
 * Opens the sample company file from the source tree through a real QBGlobals connection, as
 * start-up and a retrieval run do. It checks the custom field definitions in their exact order,
 * then loads accounts, customers without currencies and vendors. Lookups are then answered from
 * the account and customer tables and, for a custom field value, from the company through globals.
 * No step may show a message box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/lookups/CustomFields.h"
#include "qb/lookups/Lookups.h"
#include "support/FakeDialogs.h"

namespace vxe {
namespace {

// The sample company as start-up and a retrieval run read it.
TEST(SampleCompanyLookups, DefinitionsAndTablesReadWithoutAMessage) {
  qb::QBGlobals globals;
  // VXE_SOURCE_DIR is supplied to the build, so the test finds the data file wherever it runs
  // from.
  globals.SetDefaultCompanyPath(std::string(VXE_SOURCE_DIR) + "/data/sample-company.qbxml");
  const auto connection = globals.NewConnection();
  connection->Open("Kestrow Consulting", "Kestrow Consulting", 2, "3141592653", "", 0);
  test::FakeDialogs dialogs;

  CustomFieldTable definitions;
  ASSERT_TRUE(GetCustomFields(*connection, definitions, dialogs, nullptr));
  std::vector<std::pair<std::string, std::string>> actual;
  // Only owner and name are compared, and order matters.
  for (const CustomFieldDef& d : definitions) actual.emplace_back(d.owner, d.name);
  EXPECT_EQ(actual, (std::vector<std::pair<std::string, std::string>>{{"Customer", "Region"},
                                                                      {"Customer", "ABA Routing Number"},
                                                                      {"Customer", "Bank Account Number"},
                                                                      {"Vendor", "Vendor Code"},
                                                                      {"Employee", "Badge"},
                                                                      {"Item", "Color"},
                                                                      {"Item", "Warranty Months"}}))
      << "another application's private field is not a custom field";

  Lookups lookups;
  LoadAccounts(lookups, globals, dialogs);
  // false: customers load without their currency column.
  LoadCustomers(false, lookups, globals, dialogs);
  LoadVendors(lookups, globals, dialogs);
  EXPECT_EQ(returnAccountNumber("Accounts Receivable", lookups, dialogs), "1200");
  EXPECT_EQ(GetCustomerAccountNumber("Café Zoë", lookups, dialogs), "C-1004");
  EXPECT_EQ(GetCustomerEmail("Harbor Marine", lookups, dialogs), "ap@harbormarine.example");
  // A job has its own email cell, and here it is empty.
  EXPECT_EQ(GetCustomerEmail("Harbor Marine:Dock Repair", lookups, dialogs), "");
  // This lookup takes globals, not lookups, so it reads the value from the company rather than
  // from a loaded table.
  EXPECT_EQ(GetCustomFieldValueCustomer("Harbor Marine:Dock Repair", "Region", globals, dialogs), "Downeast");
  EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.texts().front();
}

}  // namespace
}  // namespace vxe
