// Group lines of invoices: with group lines shown, a line whose item is a
// group item gives one row per component line, standing in the same
// columns as the ordinary rows of the invoice.

#include <gtest/gtest.h>

#include "RetrievalFixture.h"

namespace vxe {
namespace {

using test::customField;
using test::el;
using test::groupLine;
using test::invoice;
using test::line;
using test::ref;
using test::Table;
using V = std::vector<std::string>;

struct InvoiceRun : test::RetrievalFixture {
  explicit InvoiceRun(const std::string& invoices)
      : RetrievalFixture("Invoice", test::salesCompany("Invoice", invoices)) {}
};

// Line 1, a group of two components, line 3.
const std::string kKitInvoice = invoice(
    "A", "1",
    el("Subtotal", "95.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") + el("IsToBePrinted", "true") +
        line("1", "Widget", el("Quantity", "1") + el("Amount", "10.00") + ref("SalesTaxCodeRef", "S")) +
        groupLine("2", el("Desc", "Starter kit") + el("Quantity", "1") + el("TotalAmount", "80.00"),
                  line("2a", "Labor",
                       el("Desc", "Fitting") + el("Quantity", "2") + el("Rate", "25.00") + el("Amount", "50.00") +
                           el("ServiceDate", "1899-12-30") + ref("SalesTaxCodeRef", "E") +
                           customField("Color", "Blue")) +
                      line("2b", "Widget",
                           el("Quantity", "3") + el("UnitOfMeasure", "Each") + el("Amount", "30.00") +
                               ref("SalesTaxCodeRef", "S"))) +
        line("3", "Labor", el("Amount", "5.00") + el("ServiceDate", "2024-01-04")) + customField("Region", "North"));

TEST(InvoiceGroupLines, AGroupLineGivesARowPerComponentInItsPlace) {
  InvoiceRun x(kKitInvoice);
  x.gShowGroup = true;
  x.layout.unitsOfMeasure = true;
  x.layout.customFieldsLoaded = true;
  x.layout.customFields = {{"Customer", "Region"}, {"Item", "Color"}};
  x.layout.showToBePrintedEmailed = true;

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.column("TxnLine Item"), (V{"Widget", "Labor", "Widget", "Labor"}));
  EXPECT_EQ(x.column("TxnLine Description"), (V{"", "Fitting", "", ""}));
  EXPECT_EQ(x.column("TxnLine Quantity"), (V{"1", "2", "3", "0"}));
  EXPECT_EQ(x.column("TxnLine Cost"), (V{"0", "25", "0", "0"}));
  EXPECT_EQ(x.column("TxnLine Amount"), (V{"10", "50", "30", "5"}));
  EXPECT_EQ(x.column("TxnLine Service Date"), (V{"", "", "", "1/4/2024"}));
  EXPECT_EQ(x.column("TxnLine SalesTaxCode"), (V{"S", "E", "S", ""}));
  EXPECT_EQ(x.column("Unit of Measure"), (V{"", "", "Each", ""}));
  EXPECT_EQ(x.column("Color"), (V{"", "Blue", "", ""}));
  // The invoice's cells stand on every row, component rows included.
  EXPECT_EQ(x.column("TxnId"), (V{"A", "A", "A", "A"}));
  EXPECT_EQ(x.column("SubTotal"), (V{"95", "95", "95", "95"}));
  EXPECT_EQ(x.column("Region"), (V{"North", "North", "North", "North"}));
  EXPECT_EQ(x.column("To Be Printed"), (V{"True", "True", "True", "True"}));
  EXPECT_NE(x.requests().find("ItemQueryRq"), std::string::npos) << "the group line's item was looked up";
}

TEST(InvoiceGroupLines, WithoutShowGroupTheGroupLineIsAnOrdinaryRowOfItsOwnValues) {
  InvoiceRun x(kKitInvoice);

  x.run();

  EXPECT_EQ(x.column("TxnLine Item"), (V{"Widget", "Kit", "Labor"}));
  EXPECT_EQ(x.column("TxnLine Description"), (V{"", "Starter kit", ""}));
  EXPECT_EQ(x.column("TxnLine Amount"), (V{"10", "80", "5"}));
  EXPECT_EQ(x.requests().find("ItemQueryRq"), std::string::npos);
}

TEST(InvoiceGroupLines, OnlyALineWhoseItemIsAGroupItemIsExpanded) {
  const struct {
    const char* name;
    std::string groupLineXml;
    V items;
  } cases[] = {
      {"a group without components gives no row", groupLine("2", el("TotalAmount", "0.00"), ""), {"Labor"}},
      {"an ordinary line naming a group item has no components", line("2", "Kit", el("Amount", "9.00")), {"Labor"}},
      {"a group line whose item is unknown is written as it is",
       groupLine("2", el("TotalAmount", "9.00"), line("2a", "Labor", ""), "Gone"), {"Gone", "Labor"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceRun x(invoice("A", "1", c.groupLineXml + line("3", "Labor", "")));
    x.gShowGroup = true;
    x.run();
    EXPECT_EQ(x.column("TxnLine Item"), c.items);
  }
}

TEST(InvoiceGroupLines, ComponentRowsShowTheInvoicesOwnCurrencyWhereOrdinaryRowsShowTheCustomers) {
  InvoiceRun x(kKitInvoice);
  x.gShowGroup = true;
  x.qbxmlVersion = "AU3.0";
  x.layout.multiCurrency = true;
  x.lookups.gCustomerTable.AddRow({"Acme", "", "", "Australian Dollar"});

  x.run();

  EXPECT_EQ(x.column("Currency"), (V{"Australian Dollar", "Euro", "Euro", "Australian Dollar"}));
  EXPECT_EQ(x.column("Exchange Rate"), (V{"1.1", "1.1", "1.1", "1.1"}));
}

TEST(InvoiceGroupLines, ComponentRowsCarryTheirTaxCodesInTheTaxEditions) {
  for (const char* version : {"UK3.0", "13.0"}) {
    SCOPED_TRACE(version);
    InvoiceRun x(kKitInvoice);
    x.gShowGroup = true;
    x.qbxmlVersion = version;
    x.run();
    const bool tax = std::string(version) == "UK3.0";
    EXPECT_EQ(x.column("TxnLine TaxCode"), (tax ? V{"S", "E", "S", ""} : V{"", "", "", ""}));
    EXPECT_EQ(x.column("TxnLine CDNTaxCode"), (tax ? V{"S", "E", "S", ""} : V{"", "", "", ""}));
  }
}

TEST(InvoiceGroupLines, AnErrorInAComponentIsTheExpansionsOwnAndTheInvoiceGoesOn) {
  const std::string components = line("2a", "Labor", el("Amount", "50.00")) +
                                 line("2b", "Widget", el("Amount", "thirty")) +
                                 line("2c", "Widget", el("Amount", "7.00"));
  InvoiceRun x(invoice("A", "1",
                       line("1", "Widget", el("Amount", "10.00")) +
                           groupLine("2", el("TotalAmount", "87.00"), components) +
                           line("3", "Labor", el("Amount", "5.00"))) +
               invoice("B", "2", line("4", "Labor", el("Amount", "1.00"))));
  x.gShowGroup = true;

  const RetrievalOutcome outcome = x.run();

  EXPECT_EQ(x.boxTitles(), (V{"Error in frmMain: Function InvoiceItemGroup"}));
  EXPECT_NE(x.dialogs.boxes()[0].text.find("(Error #13)"), std::string::npos);
  EXPECT_TRUE(outcome.errorReported) << "an unattended run must not pass this off as a whole export";
  EXPECT_EQ(x.column("TxnLine Amount"), (V{"10", "50", "5", "1"}));
  EXPECT_EQ(x.column("TxnId"), (V{"A", "A", "A", "B"}));
}

}  // namespace
}  // namespace vxe
