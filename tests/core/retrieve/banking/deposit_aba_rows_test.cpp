// The ABA deposit list retrieval: the paying customer's bank details, read
// once per customer, the amount and the name of each deposit line, sorted on
// the routing number; and the search it runs.

#include <gtest/gtest.h>

#include "../RetrievalFixture.h"
#include "BankingRecords.h"

namespace vxe {
namespace {

using test::customField;
using test::depositLine;
using test::el;
using test::entry;
using test::ref;
using test::Table;
using V = std::vector<std::string>;

std::string deposit(const std::string& txnId, const std::string& lines, const std::string& date = "2024-01-12",
                    const std::string& modified = "2024-01-12T10:00:00") {
  return test::txn("DepositRet", txnId, date, ref("DepositToAccountRef", "Checking") + lines, modified);
}

// "Acme" and "Zephyr" keep bank details; "Beta" keeps only a routing number.
const std::string kCustomers =
    entry("CustomerRet", "C1", "Acme",
          customField("ABA Routing Number", "211000000") + customField("Bank Account Number", "000123")) +
    entry("CustomerRet", "C2", "Zephyr",
          customField("ABA Routing Number", "011000015") + customField("Bank Account Number", "987654")) +
    entry("CustomerRet", "C3", "Beta", customField("ABA Routing Number", "111000025"));

struct AbaRun : test::RetrievalFixture {
  explicit AbaRun(const std::string& deposits)
      : RetrievalFixture("Deposit ABA", test::TestCompany().with("Customer", kCustomers).with("Deposit", deposits)) {}

  int customerQueries() const {
    int n = 0;
    for (const std::string& request : open.transport->requests())
      n += request.find("<CustomerQueryRq") != std::string::npos;
    return n;
  }
};

TEST(DepositAbaRows, TheCustomersBankDetailsSortedOnTheRoutingNumber) {
  AbaRun x(deposit("1", depositLine("Acme", "100.00") + depositLine("Zephyr", "20.50") +
                            depositLine("Acme Hardware", "7.00")) +
           deposit("2", depositLine("Acme", "3.00") + depositLine("Beta", "1.00") + depositLine("", "60.00")));

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.captions(), (V{"ABA Routing Number", "Bank Account Number", "Amount", "Receiver Name"}));
  // A payer that is no customer (a vendor, a cash line) has no bank details;
  // its amount and name are still written.
  EXPECT_EQ(x.rows(), (Table{
                          {"", "", "7", "Acme Hardware"},
                          {"", "", "60", ""},
                          {"011000015", "987654", "20.5", "Zephyr"},
                          {"111000025", "", "1", "Beta"},
                          {"211000000", "000123", "100", "Acme"},
                          {"211000000", "000123", "3", "Acme"},
                      }));
  // Acme paid twice but is looked up once; so is every other payer.
  EXPECT_EQ(x.customerQueries(), 5);
}

TEST(DepositAbaRows, TheSearchTheUserChose) {
  const std::string deposits = deposit("1", depositLine("Acme", "1.00"), "2023-12-31", "2024-01-10T08:00:00") +
                               deposit("2", depositLine("Zephyr", "2.00"), "2024-01-12", "2024-01-10T09:00:00");
  const struct {
    int option;
    int useDateModified;
    const char* filter;
    V receivers;
  } cases[] = {
      {1, 0, "<TxnDateRangeFilter><FromTxnDate>2024-01-01</FromTxnDate><ToTxnDate>2024-01-31</ToTxnDate>", {"Zephyr"}},
      {1, 1, "<ModifiedDateRangeFilter><FromModifiedDate>2024-01-01", {"Zephyr", "Acme"}},
      {2, 0, "<ModifiedDateRangeFilter><FromModifiedDate>2024-01-10T08:30:00</FromModifiedDate>", {"Zephyr"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + ", date modified " + std::to_string(c.useDateModified));
    AbaRun x(deposits);
    x.optFilter.select(c.option);
    x.chkUseDateModified.setValue(c.useDateModified);
    x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");

    x.run();

    EXPECT_NE(x.requests().find(c.filter), std::string::npos) << x.requests();
    EXPECT_EQ(x.column("Receiver Name"), c.receivers);
  }
}

}  // namespace
}  // namespace vxe
