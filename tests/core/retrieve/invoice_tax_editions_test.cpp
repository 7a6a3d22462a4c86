// The tax editions (qbXML version text beginning "UK", "AU" or "CA"): the
// sales tax columns carry the GST and PST and are captioned so, and the line
// tax code columns carry the line's tax code.

#include <gtest/gtest.h>

#include "RetrievalFixture.h"

namespace vxe {
namespace {

using test::el;
using test::invoice;
using test::groupLine;
using test::line;
using test::ref;
using V = std::vector<std::string>;

struct InvoiceRun : test::RetrievalFixture {
  explicit InvoiceRun(const std::string& invoices)
      : RetrievalFixture("Invoice", test::salesCompany("Invoice", invoices)) {}
};

const std::string kTaxedInvoice =
    invoice("A", "1",
            ref("ItemSalesTaxRef", "GST/PST") + el("SalesTaxPercentage", "12") + el("SalesTaxTotal", "12.00") +
                line("1", "Widget", el("Amount", "100.00") + ref("SalesTaxCodeRef", "S")) +
                line("2", "Labor", el("Amount", "0.00") + ref("SalesTaxCodeRef", "E")));

TEST(InvoiceTaxEditions, GstAndPstWithTheLinesTaxCodesAndTheirCaptions) {
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    InvoiceRun x(kTaxedInvoice);
    x.qbxmlVersion = "UK3.0";
    if (header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.fg.TextMatrix(0, 35), "GST");
    EXPECT_EQ(x.fg.TextMatrix(0, 36), "PST");
    EXPECT_EQ(x.fg.ColKey(35), "GST") << "the run keys the re-captioned columns by their new captions";
    EXPECT_EQ(x.column("GST"), (header ? V{"5"} : V{"5", "5"}));
    EXPECT_EQ(x.column("PST"), (header ? V{"7"} : V{"7", "7"}));
    if (!header) {
      EXPECT_EQ(x.column("TxnLine TaxCode"), (V{"S", "E"}));
      EXPECT_EQ(x.column("TxnLine CDNTaxCode"), (V{"S", "E"}));
    }
  }
}

TEST(InvoiceTaxEditions, ANumericVersionKeepsTheUsSalesTaxCellsAndCaptions) {
  InvoiceRun x(kTaxedInvoice);
  x.qbxmlVersion = "13.0";
  x.country = "CA";  // the country plays no part here

  x.run();

  EXPECT_EQ(x.fg.TextMatrix(0, 35), "SalesTaxPercentage");
  EXPECT_EQ(x.fg.TextMatrix(0, 36), "SalesTaxTotal");
  EXPECT_EQ(x.column("SalesTaxPercentage"), (V{"12", "12"}));
  EXPECT_EQ(x.column("SalesTaxTotal"), (V{"12", "12"}));
  EXPECT_EQ(x.column("TxnLine SalesTaxCode"), (V{"S", "E"}));
  EXPECT_EQ(x.column("TxnLine TaxCode"), (V{"", ""}));
  EXPECT_EQ(x.column("TxnLine CDNTaxCode"), (V{"", ""}));
}

TEST(InvoiceTaxEditions, TheSalesTaxIsSharedBetweenGstAndPstByTheGroupsRates) {
  const struct {
    const char* name;
    std::string taxItem;  // the ItemSalesTaxRef, or ""
    const char* total;
    const char* gst;
    const char* pst;
  } cases[] = {
      {"GST 5% and PST 7%", ref("ItemSalesTaxRef", "GST/PST"), "12.00", "5", "7"},
      {"to the cent, the PST taking the rest", ref("ItemSalesTaxRef", "GST/PST"), "0.13", "0.05", "0.08"},
      {"a refund", ref("ItemSalesTaxRef", "GST/PST"), "-24.00", "-10", "-14"},
      {"a single tax item is all GST", ref("ItemSalesTaxRef", "PST (BC)"), "7.00", "7", "0"},
      {"no tax item", "", "3.50", "3.5", "0"},
      {"a tax item the company does not have", ref("ItemSalesTaxRef", "Gone"), "3.50", "3.5", "0"},
      {"a group whose rates are all zero", ref("ItemSalesTaxRef", "Zero Group"), "2.00", "2", "0"},
      {"no tax", ref("ItemSalesTaxRef", "GST/PST"), "0.00", "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceRun x(invoice("A", "1", c.taxItem + el("SalesTaxTotal", c.total)));
    x.qbxmlVersion = "CA3.0";
    x.headerMode();
    x.run();
    EXPECT_EQ(x.column("GST"), (V{c.gst}));
    EXPECT_EQ(x.column("PST"), (V{c.pst}));
  }
}

// The company's sales tax codes and the tax items they charge.
std::string taxCode(const std::string& id, const std::string& name, const std::string& taxItem, bool taxable = true) {
  return "<SalesTaxCodeRet>" + el("ListID", id) + el("TimeCreated", "2023-01-01T08:00:00-05:00") +
         el("TimeModified", "2023-01-01T08:00:00-05:00") + el("EditSequence", "1") + el("Name", name) +
         el("IsActive", "true") + el("IsTaxable", taxable ? "true" : "false") +
         (taxItem.empty() ? "" : ref("ItemSalesTaxRef", taxItem)) + "</SalesTaxCodeRet>\n";
}
const std::string kTaxCodes = taxCode("C-1", "S", "GST/PST") + taxCode("C-2", "G", "GST") +
                              taxCode("C-3", "P", "PST (BC)") + taxCode("C-4", "E", "", false) +
                              taxCode("C-5", "T", "");  // taxable, but names no tax item

std::string taxedLine(const std::string& id, const std::string& item, const std::string& amount,
                      const std::string& code) {
  return line(id, item, el("Amount", amount) + ref("SalesTaxCodeRef", code));
}

TEST(InvoiceTaxEditions, EachLineChargesTheTaxesItsCodeNames) {
  const struct {
    const char* name;
    std::string taxItem;
    std::string lines;
    const char* total;
    const char* gst;
    const char* pst;
  } cases[] = {
      {"a GST-only line beside a GST/PST line", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "100.00", "S") + taxedLine("2", "Labor", "100.00", "G"), "17.00", "10", "7"},
      {"a PST-only line", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "100.00", "P") + taxedLine("2", "Labor", "100.00", "G"), "12.00", "5", "7"},
      {"an exempt line adds nothing", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "100.00", "S") + taxedLine("2", "Labor", "50.00", "E"), "12.00", "5", "7"},
      {"only GST lines", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "60.00", "G") + taxedLine("2", "Labor", "40.00", "G"), "5.00", "5", "0"},
      {"a group line's components", ref("ItemSalesTaxRef", "GST/PST"),
       groupLine("1", el("TotalAmount", "200.00"),
                 taxedLine("1a", "Labor", "100.00", "G") + taxedLine("1b", "Widget", "100.00", "S")),
       "17.00", "10", "7"},
      {"a credit line", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "200.00", "S") + taxedLine("2", "Labor", "-100.00", "S"), "12.00", "5", "7"},
      // Where a line's code leaves the taxes open, the group's rates share the total.
      {"a code the company does not have", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "100.00", "S") + taxedLine("2", "Labor", "100.00", "X"), "17.00", "7.08", "9.92"},
      {"a taxable code without a tax item", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "100.00", "S") + taxedLine("2", "Labor", "100.00", "T"), "17.00", "7.08", "9.92"},
      {"a line without a code", ref("ItemSalesTaxRef", "GST/PST"),
       taxedLine("1", "Widget", "100.00", "S") + line("2", "Labor", el("Amount", "100.00")), "17.00", "7.08",
       "9.92"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool header : {false, true}) {
      SCOPED_TRACE(header ? "header mode" : "line mode");
      test::RetrievalFixture x(
          "Invoice", test::salesCompany("Invoice", invoice("A", "1", c.taxItem + el("SalesTaxTotal", c.total) + c.lines))
                         .with("SalesTaxCode", kTaxCodes));
      x.qbxmlVersion = "CA3.0";
      if (header) x.headerMode();
      x.run();
      ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
      const std::vector<std::string> gst = x.column("GST"), pst = x.column("PST");
      ASSERT_FALSE(gst.empty());
      // Every row of the document carries the same pair.
      EXPECT_EQ(gst, std::vector<std::string>(gst.size(), c.gst));
      EXPECT_EQ(pst, std::vector<std::string>(pst.size(), c.pst));
    }
  }
}

}  // namespace
}  // namespace vxe
