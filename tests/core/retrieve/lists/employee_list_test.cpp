// The employee list rows: every fixed cell in its column and text form, the
// social security number only under the company's SSN preference, real
// dates whatever their year, enumeration codes, and the selection of both
// routines.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::customField;
using test::el;
using test::ErrorCase;
using test::ListNameRange;
using test::NameRangeCase;
using test::ref;
using test::RetrievalErrors;
using test::RetrievalFixture;

// An employee as the company gives it: a name but no full name.
std::string employee(const std::string& listId, const std::string& name, const std::string& body,
                     bool active = true) {
  return test::nameOnlyEntry("EmployeeRet", listId, name, body, active);
}

const std::string kFullEmployee = employee(
    "E1", "Dmitri Volkov",
    el("Salutation", "Mr.") + el("FirstName", "Dmitri") + el("MiddleName", "A") + el("LastName", "Volkov") +
        "<EmployeeAddress><Addr1>48 Fore St</Addr1><Addr2>Unit 3</Addr2><Addr3>Rear</Addr3><Addr4>Bldg 2</Addr4>"
        "<Addr5>Yard</Addr5><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode>"
        "<Country>US</Country></EmployeeAddress>" +
        el("PrintAs", "Dmitri A. Volkov") + el("Phone", "555-1") + el("Mobile", "555-2") + el("Pager", "555-3") +
        el("PagerPIN", "4471") + el("AltPhone", "555-4") + el("Fax", "555-5") + el("SSN", "987-65-4321") +
        el("Email", "d@harbor.test") + el("EmployeeType", "Statutory") + el("Gender", "Male") +
        el("HiredDate", "2022-02-07") + el("ReleasedDate", "2024-03-31") + el("BirthDate", "1985-11-20") +
        el("AccountNumber", "E-303") + el("Notes", "Crew lead") +
        "<EmployeePayrollInfo><PayPeriod>Weekly</PayPeriod></EmployeePayrollInfo>" + customField("Badge", "B-12"));

test::TestCompany employees(const std::string& entries) {
  return test::listCompany("Employee", entries);
}

TEST(EmployeeList, FullRowStandsUnderTheLayoutsCaptions) {
  for (const bool inactiveToo : {false, true}) {
    SCOPED_TRACE(inactiveToo ? "include-inactive" : "plain");
    RetrievalFixture x("Employee List", employees(kFullEmployee));
    x.gIncludeInactive = inactiveToo;
    x.customFields({{"Customer", "Region"}, {"Vendor", "Badge"}, {"Employee", "Badge"}, {"Employee", "Shirt"},
                    {"Item", "Color"}});
    x.run();
    const std::vector<std::string> expected = {
        "E1", "Y", "Statutory", "Dmitri Volkov", "987-65-4321", "11/20/1985", "0", "48 Fore St", "Unit 3",
        "Rear", "Bldg 2", "Yard", "Portland", "ME", "US", "04101", "E-303", "d@harbor.test", "555-1", "555-4",
        "555-2", "555-5", "555-3", "4471", "Mr.", "Dmitri", "A", "Volkov", "1", "2/7/2022", "3/31/2024",
        "Dmitri A. Volkov", "Crew lead", "B-12", ""};
    ASSERT_EQ(x.rows().size(), 1u);
    EXPECT_EQ(x.rows()[0], expected);
    EXPECT_EQ(x.captions().size(), 35u);
    EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 1 of 1 employees.."), x.statusLog.end());
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

TEST(EmployeeList, SsnFollowsTheCompanysPreference) {
  const std::string entries = kFullEmployee + employee("E2", "Sam Okafor", "");
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "withheld");
    RetrievalFixture x("Employee List", employees(entries));
    x.host.ssnAllowed = allowed;
    x.run();
    EXPECT_EQ(x.column("SSN"), (std::vector<std::string>{allowed ? "987-65-4321" : "", ""}));
    EXPECT_EQ(x.rows()[0].size(), 33u);
  }
}

TEST(EmployeeList, DatesCodesAndDefaults) {
  struct Case {
    std::string body;
    std::string dob, hired, released, type, gender, payFrequency;
  };
  const std::vector<Case> cases = {
      // Real dates are written however early they are.
      {el("HiredDate", "1949-12-31") + el("BirthDate", "1946-03-02"), "3/2/1946", "12/31/1949", "", "Regular", "",
       ""},
      {el("EmployeeType", "Officer") + el("Gender", "Female") + el("HiredDate", "1950-01-01") +
           el("ReleasedDate", "2023-12-29") + "<EmployeePayrollInfo><PayPeriod>Monthly</PayPeriod></EmployeePayrollInfo>",
       "", "1/1/1950", "12/29/2023", "Officer", "1", "4"},
      {el("EmployeeType", "Owner") + "<EmployeePayrollInfo><PayPeriod>Daily</PayPeriod></EmployeePayrollInfo>", "",
       "", "", "Owner", "", "0"},
      {el("EmployeeType", "Regular") + "<EmployeePayrollInfo><PayPeriod>Yearly</PayPeriod></EmployeePayrollInfo>",
       "", "", "", "Regular", "", "6"},
  };
  std::string entries;
  for (std::size_t i = 0; i < cases.size(); ++i) entries += employee(std::to_string(i), std::string("E").append(std::to_string(i)), cases[i].body);
  RetrievalFixture x("Employee List", employees(entries));
  x.run();
  ASSERT_EQ(x.rows().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const int r = static_cast<int>(i);
    EXPECT_EQ(x.cell(r, "DOB"), cases[i].dob);
    EXPECT_EQ(x.cell(r, "Date Hired"), cases[i].hired);
    EXPECT_EQ(x.cell(r, "Date Released"), cases[i].released);
    EXPECT_EQ(x.cell(r, "Employee Type"), cases[i].type);
    EXPECT_EQ(x.cell(r, "Gender"), cases[i].gender);
    EXPECT_EQ(x.cell(r, "Pay Frequency"), cases[i].payFrequency);
  }
}

TEST(EmployeeList, OlderInterfaceLeavesLineFiveAndNotesEmpty) {
  RetrievalFixture x("Employee List", employees(kFullEmployee));
  x.interfaceVersion = 5.0f;
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0].size(), 33u);
  EXPECT_EQ(x.cell(0, "Address Line5"), "");
  EXPECT_EQ(x.cell(0, "Notes"), "");
  EXPECT_EQ(x.cell(0, "Address Line4"), "Bldg 2");
}

NameRangeCase range(bool includeInactive, std::vector<std::string> names, std::vector<std::string> active) {
  return {.name = includeInactive ? "include inactive" : "the librarys query of active employees",
          .exportType = "Employee List",
          .company = employees(employee("1", "Abbot", "") + employee("2", "baker", "", false) +
                               employee("3", "Cole", "") + employee("4", "Dale", "")),
          .includeInactive = includeInactive,
          .from = "B",
          .to = "Cole",
          .columns = {{"Employee", std::move(names)}, {"Is Active", std::move(active)}}};
}

INSTANTIATE_TEST_SUITE_P(EmployeeList, ListNameRange,
                         ::testing::Values(range(false, {"Cole"}, {"Y"}), range(true, {"baker", "Cole"}, {"N", "Y"})),
                         caseName<NameRangeCase>);

ErrorCase error(bool includeInactive, const char* title) {
  return {.name = includeInactive ? "include inactive" : "active only",
          .exportType = "Employee List",
          .company = employees(employee("1", "A1", "") + employee("2", "A2", el("HiredDate", "someday")) +
                               employee("3", "A3", "")),
          .setUp = [includeInactive](RetrievalFixture& x) { x.gIncludeInactive = includeInactive; },
          .title = title,
          .columns = {{"Employee", {"A1"}}}};
}

INSTANTIATE_TEST_SUITE_P(EmployeeList, RetrievalErrors,
                         ::testing::Values(error(false, "Error in frmMain: Function GetEmployeeList"),
                                           error(true, "Error in frmMain: Function GetEmployeeListActiveInactive")),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
