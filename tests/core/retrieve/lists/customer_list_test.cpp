// The customer list rows: every fixed cell in its column and text form, the
// optional currency and custom-field cells, the selection of both routines
// and what an error leaves behind.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::customField;
using test::el;
using test::entry;
using test::ErrorCase;
using test::kNoRecordsBox;
using test::ListNameRange;
using test::ListSinceLastExport;
using test::NameRangeCase;
using test::ref;
using test::RetrievalErrors;
using test::RetrievalFixture;
using test::SinceLastExportCase;

const std::string kAddress =
    "<BillAddress><Addr1>Acme Ltd</Addr1><Addr2>Attn: Dana</Addr2><Addr3>1 Quay</Addr3><Addr4>Unit 4</Addr4>"
    "<Addr5>Rear</Addr5><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode><Country>US</Country>"
    "</BillAddress><ShipAddress><Addr1>Pier 3</Addr1><Addr5>Gate B</Addr5><City>Bath</City></ShipAddress>";

// A customer filling every fixed cell.
const std::string kFullCustomer = entry(
    "CustomerRet", "80000001-1", "Acme",
    el("CompanyName", "Acme Ltd") + ref("CustomerTypeRef", "Retail") + kAddress + el("Phone", "555-1") +
        el("AltPhone", "555-2") + el("Fax", "555-3") + el("Email", "a@acme.test") + el("Contact", "Dana") +
        el("AltContact", "Lee") + el("Salutation", "Ms.") + el("FirstName", "Dana") + el("MiddleName", "Q") +
        el("LastName", "Ames") + ref("TermsRef", "Net 30") + ref("SalesRepRef", "RT") + el("Balance", "1500.50") +
        el("CreditLimit", "0.00") + ref("SalesTaxCodeRef", "Tax") + ref("ItemSalesTaxRef", "State Tax") +
        el("ResaleNumber", "R-9") + el("AccountNumber", "C-100") + ref("PreferredPaymentMethodRef", "Check") +
        el("JobStatus", "InProgress") + el("JobStartDate", "1949-12-31") + el("JobProjectedEndDate", "1950-01-01") +
        el("JobDesc", "Dock\trefit") + ref("JobTypeRef", "Marine") + el("Notes", "Call first") +
        ref("PriceLevelRef", "Wholesale") + ref("CurrencyRef", "US Dollar") + customField("Region", "North") +
        customField("Tier", "Gold"));

test::TestCompany customers(const std::string& entries) {
  return test::listCompany("Customer", entries);
}

TEST(CustomerList, FullRowStandsUnderTheLayoutsCaptions) {
  test::RetrievalFixture x("Customer List", customers(kFullCustomer));
  x.run();
  const std::vector<std::string> expected = {
      "80000001-1", "Y", "Acme", "Acme Ltd",
      "Acme Ltd", "Attn: Dana", "1 Quay", "Unit 4", "Rear", "Portland", "ME", "US", "04101",
      "Pier 3", "", "", "", "Gate B", "Bath", "", "", "",
      "C-100", "Dana", "Lee", "a@acme.test", "555-1", "555-2", "555-3", "Ms.", "Dana", "Q", "Ames",
      "1500.5", "", "Call first", "Net 30", "Retail", "RT", "Tax", "State Tax", "R-9", "Wholesale",
      "2", "12/31/1949", "1/1/1950", "", "Dock\trefit", "Marine", "Check"};
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0], expected);
  EXPECT_EQ(x.captions().size(), 50u);
  EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 1 of 1 Customers.."), x.statusLog.end());
  EXPECT_TRUE(x.boxTitles().empty());
}

TEST(CustomerList, AmountsLimitsFlagsAndStatusCodes) {
  struct Case {
    std::string body;
    bool active;
    std::string balance, limit, jobStatus;
  };
  const std::vector<Case> cases = {
      // No job status: the empty cell, not the code of "None".
      {el("Balance", "0.00") + el("CreditLimit", "1500.50"), true, "0", "1500.5", ""},
      {el("Balance", "-12.25") + el("CreditLimit", "0.00") + el("JobStatus", "Pending"), false, "-12.25", "", "5"},
      {el("Balance", "0.123456") + el("JobStatus", "None"), true, "0.1235", "", "3"},
      {el("JobStatus", "Awarded"), true, "0", "", "0"},
  };
  std::string entries;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string n = std::to_string(i);
    entries += entry("CustomerRet", n, n, cases[i].body, cases[i].active);
  }
  test::RetrievalFixture x("Customer List", customers(entries));
  x.gIncludeInactive = true;  // the inactive one too
  x.run();
  ASSERT_EQ(x.rows().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const int r = static_cast<int>(i);
    EXPECT_EQ(x.cell(r, "Is Active"), cases[i].active ? "Y" : "N");
    EXPECT_EQ(x.cell(r, "Balance"), cases[i].balance);
    EXPECT_EQ(x.cell(r, "Credit Limit"), cases[i].limit);
    EXPECT_EQ(x.cell(r, "Job Status"), cases[i].jobStatus);
  }
}

TEST(CustomerList, OlderInterfaceLeavesLineFiveAndNotesEmpty) {
  test::RetrievalFixture x("Customer List", customers(kFullCustomer));
  x.interfaceVersion = 5.0f;
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.cell(0, "Bill To Address Line5"), "");
  EXPECT_EQ(x.cell(0, "Ship To Address Line5"), "");
  EXPECT_EQ(x.cell(0, "Notes"), "");
  EXPECT_EQ(x.cell(0, "Bill To Address Line4"), "Unit 4");
  EXPECT_EQ(x.rows()[0].size(), 50u);
}

TEST(CustomerList, CurrencyAndCustomerCustomFieldsFollowInTableOrder) {
  test::RetrievalFixture x("Customer List", customers(kFullCustomer));
  x.layout.multiCurrency = true;
  x.customFields({{"Customer", "Tier"}, {"Vendor", "Region"}, {"Customer", "Region"}, {"Customer", "Missing"}});
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  const std::vector<std::string> row = x.rows()[0];
  ASSERT_EQ(row.size(), 54u);
  EXPECT_EQ(std::vector<std::string>(row.begin() + 49, row.end()),
            (std::vector<std::string>{"Check", "US Dollar", "Gold", "North", ""}));
  // The query asked for the custom fields.
  EXPECT_NE(x.requests().find("<OwnerID>0</OwnerID>"), std::string::npos);
}

TEST(CustomerList, NoCustomerDefinitionEndsTheRowAtTheFixedCells) {
  test::RetrievalFixture x("Customer List", customers(kFullCustomer));
  x.customFields({{"Vendor", "Region"}, {"Item", "Tier"}});
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0].size(), 50u);
  EXPECT_EQ(x.rows()[0].back(), "Check");
}

const std::string kNames = entry("CustomerRet", "1", "Abbot", "") + entry("CustomerRet", "2", "Baker", "", false) +
                           entry("CustomerRet", "3", "D", "") + entry("CustomerRet", "4", "Dalton", "") +
                           entry("CustomerRet", "5", "Carter", "", false);

NameRangeCase range(const std::string& name, bool includeInactive, const std::string& from, const std::string& to,
                    const std::vector<std::string>& kept) {
  NameRangeCase c{.name = name,
                  .exportType = "Customer List",
                  .company = customers(kNames),
                  .includeInactive = includeInactive,
                  .from = from,
                  .to = to,
                  .columns = {{"Customer", kept}}};
  // Without inactive entries the library is asked the range; with them, the
  // whole list is asked for.
  if (includeInactive)
    c.notAsked = {"<FromName>"};
  else
    c.asked = {"<FromName>" + from + "</FromName>"};
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    CustomerList, ListNameRange,
    ::testing::Values(range("the plain form asks the name range of active customers", false, "B", "D", {"D"}),
                      // With inactive entries, upper-cased names are tested over the whole list.
                      range("b to d", true, "b", "d", {"Baker", "D", "Carter"}),
                      range("everything", true, "", "ZZZZ", {"Abbot", "Baker", "D", "Dalton", "Carter"}),
                      range("one name in either case", true, "dalton", "DALTON", {"Dalton"}),
                      // An empty To box sets no upper bound, as the library's name range does.
                      range("an empty to box", true, "C", "", {"D", "Dalton", "Carter"}),
                      NameRangeCase{.name = "include inactive counts every entry in its progress",
                                    .exportType = "Customer List",
                                    .company = customers(kNames),
                                    .includeInactive = true,
                                    .from = "Z",
                                    .to = "ZZZZ",
                                    .columns = {{"Customer", {}}},
                                    .progress = "Loading 5 of 5 Customers.."}),
    caseName<NameRangeCase>);

INSTANTIATE_TEST_SUITE_P(CustomerList, ListSinceLastExport,
                         ::testing::Values(SinceLastExportCase{
                             .name = "modified customers",
                             .exportType = "Customer List",
                             .company = customers(entry("CustomerRet", "1", "Old", "", true, "2023-06-01T10:00:00") +
                                                  entry("CustomerRet", "2", "New", "", true, "2024-03-01T10:00:00")),
                             .lastDate = "1/1/2024 9:00:00 AM",
                             .caption = "Customer",
                             .kept = {"New"}}),
                         caseName<SinceLastExportCase>);

// The third customer's balance is no number.
const std::string kBadThird = entry("CustomerRet", "1", "A1", "") + entry("CustomerRet", "2", "A2", "") +
                              entry("CustomerRet", "3", "A3", el("Balance", "lots")) +
                              entry("CustomerRet", "4", "A4", "");

INSTANTIATE_TEST_SUITE_P(
    CustomerList, RetrievalErrors,
    ::testing::Values(ErrorCase{.name = "an error ends the routine and keeps the rows before",
                                .exportType = "Customer List",
                                .company = customers(kBadThird),
                                .title = "Error in frmMain: Function GetCustomerList",
                                .columns = {{"Customer", {"A1", "A2"}}}},
                      ErrorCase{.name = "an error ends the include inactive routine",
                                .exportType = "Customer List",
                                .company = customers(kBadThird),
                                .setUp = [](RetrievalFixture& x) { x.gIncludeInactive = true; },
                                .title = "Error in frmMain: Function GetCustomerListActiveInactive",
                                .columns = {{"Customer", {"A1", "A2"}}}},
                      ErrorCase{.name = "a last export text that is no date",
                                .exportType = "Customer List",
                                .company = customers(kNames),
                                .setUp =
                                    [](RetrievalFixture& x) {
                                      x.lblLastDate.setCaption("never");
                                      x.optFilter.select(2);
                                    },
                                .title = "Error in frmMain: Function GetCustomerList",
                                .moreBoxes = {kNoRecordsBox},
                                .columns = {{"Customer", {}}}}),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
