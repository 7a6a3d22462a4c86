// What the journal and the transaction detail report ask for: the date
// pickers' period, the checked accounts (a number becomes the account's full
// name), names without their kind suffix, classes, and the basis.

#include <gtest/gtest.h>

#include "core/retrieve/RetrievalFixture.h"
#include "core/retrieve/reports/ReportCompany.h"

namespace vxe {
namespace {

struct Selection {
  const char* what;
  bool numbers;
  std::vector<std::string> accounts, names, classes;
  int basis;            // optBasis
  std::string filters;  // the filter elements of the request, in order
  std::string basisText;
};

class ReportSelection : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportSelection, CheckedEntriesAndBasisGoIntoTheRequest) {
  const Selection cases[] = {
      {"nothing checked", false, {}, {}, {}, 0, "", "Accrual"},
      {"accounts by name",
       false,
       {"Office Supplies", "Sales:Services"},
       {},
       {},
       1,
       "<ReportAccountFilter><FullName>Office Supplies</FullName><FullName>Sales:Services</FullName>"
       "</ReportAccountFilter>",
       "Cash"},
      // 9999 is no account's number: it goes as it is.
      {"accounts by number",
       true,
       {"1000", "4010", "9999"},
       {},
       {},
       0,
       "<ReportAccountFilter><FullName>Checking</FullName><FullName>Sales:Services</FullName>"
       "<FullName>9999</FullName></ReportAccountFilter>",
       "Accrual"},
      {"names of each kind and classes",
       false,
       {},
       {"Acme [C]", "Riley Tran [E]", "Søren Rope Works [V]"},
       {"Retail", "Retail:Online"},
       0,
       "<ReportEntityFilter><FullName>Acme</FullName><FullName>Riley Tran</FullName>"
       "<FullName>Søren Rope Works</FullName></ReportEntityFilter><ReportClassFilter><FullName>Retail</FullName>"
       "<FullName>Retail:Online</FullName></ReportClassFilter>",
       "Accrual"},
  };
  for (const Selection& c : cases) {
    SCOPED_TRACE(c.what);
    test::RetrievalFixture x(GetParam(), test::TestCompany());
    x.gAutoRun = true;  // neither the offer to save the checks nor the empty-grid warning
    x.host.usesAccountNumbers = c.numbers;
    x.lookups.gAccountTable.AddRow({"Checking", "1000"});
    x.lookups.gAccountTable.AddRow({"Sales:Services", "4010"});
    x.lookups.gAccountTable.AddRow({"Office Supplies", ""});
    auto check = [](ListBox& list, const std::vector<std::string>& entries) {
      list.addItem("Unchecked entry [O]");
      for (const std::string& e : entries) list.setChecked(list.addItem(e), true);
    };
    check(x.lstAccounts, c.accounts);
    check(x.lstNames, c.names);
    check(x.lstClasses, c.classes);
    x.optBasis.select(c.basis);
    x.dtpFrom.setValue(Date{2023, 11, 1});
    x.dtpTo.setValue(Date{2023, 11, 30});
    x.run();
    const std::string request = x.requests();
    EXPECT_NE(request.find("<ReportPeriod><FromReportDate>2023-11-01</FromReportDate>"
                           "<ToReportDate>2023-11-30</ToReportDate></ReportPeriod>" +
                           c.filters + "<"),
              std::string::npos)
        << request;
    EXPECT_NE(request.find("<ReportBasis>" + c.basisText + "</ReportBasis>"), std::string::npos) << request;
    EXPECT_EQ(request.find("Unchecked"), std::string::npos);
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(DatedReports, ReportSelection,
                         ::testing::Values("Journal Report", "Transaction Detail Report"));

}  // namespace
}  // namespace vxe
