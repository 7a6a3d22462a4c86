// The employee list rows: every fixed cell in its column and text form, the
// social security number only under the company's SSN preference, real
// dates whatever their year, enumeration codes, and the name range of both
// routines. What every list shares is in list_types_test.cpp.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// Aliased so every case reads its export type, company wrapper, progress count and name caption
// from the employee list.
const ListType& kType = kEmployeeList;

// This employee fills every fixed cell. The pay period sits inside EmployeePayrollInfo, and one
// custom field, Badge, carries a value.
const std::string kFullEmployee = kType.entry(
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

// The case runs once with and once without inactive entries. The 35 cells are 33 fixed ones and
// then two for the Employee definitions. The hire date 2022-02-07 reads "2/7/2022", and the phones
// come out as Phone, AltPhone, Mobile, Fax, Pager and then the pager PIN, not in the order the
// data gives them.
INSTANTIATE_TEST_SUITE_P(EmployeeList, GoldenRows,
                         ::testing::ValuesIn(withAndWithoutInactive(GoldenCase{.name = "the full row",
                                                                               .exportType = kType.exportType,
                                                                               .company = kType.company(kFullEmployee),
                                                                               .setUp =
                                                                                   [](RetrievalFixture& x) {
                                                                                     // Only the Employee definitions add cells, in table
                                                                                     // order: Badge gets "B-12" and Shirt, which has no
                                                                                     // value, gets an empty cell. The Vendor's definition
                                                                                     // with the same name Badge adds none.
                                                                                     x.customFields(
                                                                                         {{"Customer", "Region"},
                                                                                          {"Vendor", "Badge"},
                                                                                          {"Employee", "Badge"},
                                                                                          {"Employee", "Shirt"},
                                                                                          {"Item", "Color"}});
                                                                                   },
                                                                               .rows = {{"E1",
                                                                                         "Y",
                                                                                         "Statutory",
                                                                                         "Dmitri Volkov",
                                                                                         "987-65-4321",
                                                                                         "11/20/1985",
                                                                                         "0",
                                                                                         "48 Fore St",
                                                                                         "Unit 3",
                                                                                         "Rear",
                                                                                         "Bldg 2",
                                                                                         "Yard",
                                                                                         "Portland",
                                                                                         "ME",
                                                                                         "US",
                                                                                         "04101",
                                                                                         "E-303",
                                                                                         "d@harbor.test",
                                                                                         "555-1",
                                                                                         "555-4",
                                                                                         "555-2",
                                                                                         "555-5",
                                                                                         "555-3",
                                                                                         "4471",
                                                                                         "Mr.",
                                                                                         "Dmitri",
                                                                                         "A",
                                                                                         "Volkov",
                                                                                         "1",
                                                                                         "2/7/2022",
                                                                                         "3/31/2024",
                                                                                         "Dmitri A. Volkov",
                                                                                         "Crew lead",
                                                                                         "B-12",
                                                                                         ""}},
                                                                               .progress = kType.progress(1)})),
                         caseName<GoldenCase>);

// E2 has no SSN, so its cell is empty either way. Withholding only blanks E1's cell, and in both
// passes the row keeps all 33 cells.
TEST(EmployeeList, SsnFollowsTheCompanysPreference) {
  const std::string entries = kFullEmployee + kType.entry("E2", "Sam Okafor");
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "withheld");
    RetrievalFixture x(kType.exportType, kType.company(entries));
    x.host.ssnAllowed = allowed;
    x.run();
    EXPECT_EQ(x.column("SSN"), (Cells{allowed ? "987-65-4321" : "", ""}));
    EXPECT_EQ(x.rows()[0].size(), 33u);
  }
}

TEST(EmployeeList, DatesCodesAndDefaults) {
  // Wraps a pay period in the payroll block, the same way the full employee carries it.
  const auto payPeriod = [](const char* period) {
    return "<EmployeePayrollInfo><PayPeriod>" + std::string(period) + "</PayPeriod></EmployeePayrollInfo>";
  };
  // Builds six column-and-value pairs, in the same order for every case.
  const auto cells = [](const char* dob, const char* hired, const char* released, const char* type, const char* gender,
                        const char* payFrequency) {
    return std::vector<std::pair<std::string, std::string>>{
        {"DOB", dob},       {"Date Hired", hired},          {"Date Released", released}, {"Employee Type", type},
        {"Gender", gender}, {"Pay Frequency", payFrequency}};
  };
  // An absent employee type reads as "Regular", and an absent gender or pay period reads as empty.
  // Female reads as "1", and the pay periods map Daily to 0, Monthly to 4 and Yearly to 6. An
  // absent birth or release date leaves its cell empty.
  expectEntryCells(
      kType,
      {
          // Real dates are written however early they are.
          {el("HiredDate", "1949-12-31") + el("BirthDate", "1946-03-02"), true,
           cells("3/2/1946", "12/31/1949", "", "Regular", "", "")},
          {el("EmployeeType", "Officer") + el("Gender", "Female") + el("HiredDate", "1950-01-01") +
               el("ReleasedDate", "2023-12-29") + payPeriod("Monthly"),
           true, cells("", "1/1/1950", "12/29/2023", "Officer", "1", "4")},
          {el("EmployeeType", "Owner") + payPeriod("Daily"), true, cells("", "", "", "Owner", "", "0")},
          {el("EmployeeType", "Regular") + payPeriod("Yearly"), true, cells("", "", "", "Regular", "", "6")},
      },
      /*includeInactive=*/false);
}

// The older interface still gives 33 cells. It empties address line five and the notes, while line
// four keeps "Bldg 2".
INSTANTIATE_TEST_SUITE_P(EmployeeList, ListOlderInterface,
                         ::testing::Values(OlderInterfaceCase{.name = "before version 6 no line five and no notes",
                                                              .exportType = kType.exportType,
                                                              .company = kType.company(kFullEmployee),
                                                              .cells = 33,
                                                              .empty = {"Address Line5", "Notes"},
                                                              .kept = {{"Address Line4", {"Bldg 2"}}}}),
                         caseName<OlderInterfaceCase>);

// Between "B" and "Cole", Abbot sorts below the range and Dale above it, and the upper bound takes
// Cole itself. Lower-case "baker" is the inactive entry, and its "N" in the Is Active column
// confirms the row is that entry.
NameRangeCase range(bool includeInactive, Cells names, Cells active) {
  return {.name = includeInactive ? "include inactive" : "the librarys query of active employees",
          .exportType = kType.exportType,
          .company = kType.company(kType.entry("1", "Abbot") + kType.entry("2", "baker", "", false) +
                                   kType.entry("3", "Cole") + kType.entry("4", "Dale")),
          .includeInactive = includeInactive,
          .from = "B",
          .to = "Cole",
          .columns = {{kType.nameCaption, std::move(names)}, {"Is Active", std::move(active)}}};
}

// The active query keeps Cole alone. With inactive entries, baker comes before Cole, matching "B"
// despite its case.
INSTANTIATE_TEST_SUITE_P(EmployeeList, ListNameRange,
                         ::testing::Values(range(false, {"Cole"}, {"Y"}), range(true, {"baker", "Cole"}, {"N", "Y"})),
                         caseName<NameRangeCase>);

}  // namespace
}  // namespace vxe::test
