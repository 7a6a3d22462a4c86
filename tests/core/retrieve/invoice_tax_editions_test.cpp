// The tax editions (qbXML version text beginning "UK", "AU" or "CA") on
// invoices: the sales tax columns carry the GST and PST, shared between
// them by the rates of the invoice's tax group, and the line tax code
// columns carry the line's tax code.

#include <gtest/gtest.h>

#include "RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::el;
using test::invoice;
using test::line;
using test::ref;
using test::salesCompany;
using test::SalesTaxEditions;
using test::TaxEditionCase;

const std::string kTaxedInvoice =
    invoice("A", "1",
            ref("ItemSalesTaxRef", "GST/PST") + el("SalesTaxPercentage", "12") + el("SalesTaxTotal", "12.00") +
                line("1", "Widget", el("Amount", "100.00") + ref("SalesTaxCodeRef", "S")) +
                line("2", "Labor", el("Amount", "0.00") + ref("SalesTaxCodeRef", "E")));

INSTANTIATE_TEST_SUITE_P(
    Invoice, SalesTaxEditions,
    ::testing::Values(
        TaxEditionCase{.name = "GST and PST with the lines tax codes in line mode",
                       .exportType = "Invoice",
                       .company = salesCompany("Invoice", kTaxedInvoice),
                       .version = "UK3.0",
                       .captionsAt = {{35, "GST"}, {36, "PST"}},
                       .columns = {{"GST", {"5", "5"}},
                                   {"PST", {"7", "7"}},
                                   {"TxnLine TaxCode", {"S", "E"}},
                                   {"TxnLine CDNTaxCode", {"S", "E"}}}},
        TaxEditionCase{.name = "GST and PST in header mode",
                       .exportType = "Invoice",
                       .company = salesCompany("Invoice", kTaxedInvoice),
                       .version = "UK3.0",
                       .header = true,
                       .captionsAt = {{35, "GST"}, {36, "PST"}},
                       .columns = {{"GST", {"5"}}, {"PST", {"7"}}}},
        // The country plays no part here.
        TaxEditionCase{.name = "a numeric version keeps the US sales tax cells and captions",
                       .exportType = "Invoice",
                       .company = salesCompany("Invoice", kTaxedInvoice),
                       .version = "13.0",
                       .country = "CA",
                       .captionsAt = {{35, "SalesTaxPercentage"}, {36, "SalesTaxTotal"}},
                       .columns = {{"SalesTaxPercentage", {"12", "12"}},
                                   {"SalesTaxTotal", {"12", "12"}},
                                   {"TxnLine SalesTaxCode", {"S", "E"}},
                                   {"TxnLine TaxCode", {"", ""}},
                                   {"TxnLine CDNTaxCode", {"", ""}}}}),
    caseName<TaxEditionCase>);

// The sales tax shared between GST and PST by the rates of the group.
TaxEditionCase split(const char* name, const std::string& taxItem, const char* total, const char* gst,
                     const char* pst) {
  return {.name = name,
          .exportType = "Invoice",
          .company = salesCompany("Invoice", invoice("A", "1", taxItem + el("SalesTaxTotal", total))),
          .version = "CA3.0",
          .header = true,
          .columns = {{"GST", {gst}}, {"PST", {pst}}}};
}

INSTANTIATE_TEST_SUITE_P(
    InvoiceTaxShare, SalesTaxEditions,
    ::testing::Values(split("GST 5% and PST 7%", ref("ItemSalesTaxRef", "GST/PST"), "12.00", "5", "7"),
                      split("to the cent, the PST taking the rest", ref("ItemSalesTaxRef", "GST/PST"), "0.13",
                            "0.05", "0.08"),
                      split("a refund", ref("ItemSalesTaxRef", "GST/PST"), "-24.00", "-10", "-14"),
                      split("a single tax item is all GST", ref("ItemSalesTaxRef", "PST (BC)"), "7.00", "7", "0"),
                      split("no tax item", "", "3.50", "3.5", "0"),
                      split("a tax item the company does not have", ref("ItemSalesTaxRef", "Gone"), "3.50", "3.5",
                            "0"),
                      split("a group whose rates are all zero", ref("ItemSalesTaxRef", "Zero Group"), "2.00", "2",
                            "0"),
                      split("no tax", ref("ItemSalesTaxRef", "GST/PST"), "0.00", "0", "0")),
    caseName<TaxEditionCase>);

}  // namespace
}  // namespace vxe
