// Group lines of invoices: with group lines shown, a line whose item is a
// group item gives one row per component line, standing in the same
// columns as the ordinary rows of the invoice; the component rows carry
// their own tax codes and the invoice's own currency.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

const SalesType& kType = kInvoice;

using Items = GroupLineCase::Items;

// Line 1, a group of two components, line 3.
const std::string kKitInvoice = kType.record(
    "A", "1",
    el("Subtotal", "95.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") + el("IsToBePrinted", "true") +
        kType.line("1", "Widget", el("Quantity", "1") + el("Amount", "10.00") + ref("SalesTaxCodeRef", "S")) +
        kType.groupLine("2", el("Desc", "Starter kit") + el("Quantity", "1") + el("TotalAmount", "80.00"),
                        kType.line("2a", "Labor",
                                   el("Desc", "Fitting") + el("Quantity", "2") + el("Rate", "25.00") +
                                       el("Amount", "50.00") + el("ServiceDate", "1899-12-30") +
                                       ref("SalesTaxCodeRef", "E") + customField("Color", "Blue")) +
                            kType.line("2b", "Widget",
                                       el("Quantity", "3") + el("UnitOfMeasure", "Each") + el("Amount", "30.00") +
                                           ref("SalesTaxCodeRef", "S"))) +
        kType.line("3", "Labor", el("Amount", "5.00") + el("ServiceDate", "2024-01-04")) +
        customField("Region", "North"));

// An invoice of the given group line and line 3.
std::string around(const std::string& groupLineXml) {
  return kType.record("A", "1", groupLineXml + kType.line("3", "Labor", ""));
}

INSTANTIATE_TEST_SUITE_P(
    Invoice, SalesGroupLines,
    ::testing::Values(
        GroupLineCase{.name = "a group line gives a row per component in its place",
                      .exportType = kType.exportType,
                      .company = kType.company(kKitInvoice),
                      .setUp =
                          [](RetrievalFixture& x) {
                            x.layout.unitsOfMeasure = true;
                            x.customFields({{"Customer", "Region"}, {"Item", "Color"}});
                            x.layout.showToBePrintedEmailed = true;
                          },
                      .columns = {{"TxnLine Item", {"Widget", "Labor", "Widget", "Labor"}},
                                  {"TxnLine Description", {"", "Fitting", "", ""}},
                                  {"TxnLine Quantity", {"1", "2", "3", "0"}},
                                  {"TxnLine Cost", {"0", "25", "0", "0"}},
                                  {"TxnLine Amount", {"10", "50", "30", "5"}},
                                  {"TxnLine Service Date", {"", "", "", "1/4/2024"}},
                                  {"TxnLine SalesTaxCode", {"S", "E", "S", ""}},
                                  {"Unit of Measure", {"", "", "Each", ""}},
                                  {"Color", {"", "Blue", "", ""}},
                                  // The invoice's cells stand on every row, component rows included.
                                  {"TxnId", {"A", "A", "A", "A"}},
                                  {"SubTotal", {"95", "95", "95", "95"}},
                                  {"Region", {"North", "North", "North", "North"}},
                                  {"To Be Printed", {"True", "True", "True", "True"}}},
                      .items = Items::LookedUp},
        // Only a line whose item is a group item is expanded.
        GroupLineCase{.name = "a group without components gives no row",
                      .exportType = kType.exportType,
                      .company = kType.company(around(kType.groupLine("2", el("TotalAmount", "0.00"), ""))),
                      .columns = {{"TxnLine Item", {"Labor"}}}},
        GroupLineCase{.name = "an ordinary line naming a group item has no components",
                      .exportType = kType.exportType,
                      .company = kType.company(around(kType.line("2", "Kit", el("Amount", "9.00")))),
                      .columns = {{"TxnLine Item", {"Labor"}}}},
        GroupLineCase{.name = "a group line whose item is unknown is written as it is",
                      .exportType = kType.exportType,
                      .company = kType.company(around(kType.groupLine("2", el("TotalAmount", "9.00"),
                                                                      kType.line("2a", "Labor", ""), "Gone"))),
                      .columns = {{"TxnLine Item", {"Gone", "Labor"}}}},
        GroupLineCase{
            .name = "a description only line is an ordinary row and its item is not looked up",
            .exportType = kType.exportType,
            .company = kType.company(kType.record(
                "A", "1", el("Subtotal", "0.00") + kType.line("1", "", el("Desc", "Thank you, \"valued\"\ncustomer")))),
            // A line without values reads as the library's zeros.
            .columns = {{"TxnLine Item", {""}},
                        {"TxnLine Description", {"Thank you, \"valued\"\ncustomer"}},
                        {"TxnLine Quantity", {"0"}},
                        {"TxnLine Amount", {"0"}}},
            .items = Items::NotLookedUp}),
    caseName<GroupLineCase>);

}  // namespace
}  // namespace vxe::test
