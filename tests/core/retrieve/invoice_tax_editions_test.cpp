// The tax editions (qbXML version text beginning "UK", "AU" or "CA") on
// invoices: the sales tax columns carry the GST and PST, shared between
// them by the rates of the invoice's tax group, and the line tax code
// columns carry the line's tax code.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

// Every case below goes through this alias, so the same cases could be pointed at another sales
// type by changing this one line.
const SalesType& kType = kInvoice;

// One invoice taxed through the GST/PST group, with a total of 12.00 on 100.00 of taxable amount.
// The first line uses code S and the second uses exempt code E, so line mode gives two rows whose
// tax code cells read S then E.
const std::string kTaxedInvoice =
    kType.record("A", "1",
                 ref("ItemSalesTaxRef", "GST/PST") + el("SalesTaxPercentage", "12") + el("SalesTaxTotal", "12.00") +
                     kType.line("1", "Widget", el("Amount", "100.00") + ref("SalesTaxCodeRef", "S")) +
                     kType.line("2", "Labor", el("Amount", "0.00") + ref("SalesTaxCodeRef", "E")));

// Line mode writes a row per line, so each expected column holds two cells, while header mode
// writes one row and one cell. The captions at grid columns 35 and 36 change with the edition. A
// numeric version such as "13.0" keeps the sales tax percentage and total even with country CA,
// and leaves both tax code columns empty on every row.
INSTANTIATE_TEST_SUITE_P(Invoice, SalesTaxEditions,
                         ::testing::Values(TaxEditionCase{.name = "GST and PST with the lines tax codes in line mode",
                                                          .exportType = kType.exportType,
                                                          .company = kType.company(kTaxedInvoice),
                                                          .version = "UK3.0",
                                                          .captionsAt = {{35, "GST"}, {36, "PST"}},
                                                          .columns = {{"GST", {"5", "5"}},
                                                                      {"PST", {"7", "7"}},
                                                                      {"TxnLine TaxCode", {"S", "E"}},
                                                                      {"TxnLine CDNTaxCode", {"S", "E"}}}},
                                           TaxEditionCase{.name = "GST and PST in header mode",
                                                          .exportType = kType.exportType,
                                                          .company = kType.company(kTaxedInvoice),
                                                          .version = "UK3.0",
                                                          .header = true,
                                                          .captionsAt = {{35, "GST"}, {36, "PST"}},
                                                          .columns = {{"GST", {"5"}}, {"PST", {"7"}}}},
                                           // The country plays no part here.
                                           TaxEditionCase{
                                               .name = "a numeric version keeps the US sales tax cells and captions",
                                               .exportType = kType.exportType,
                                               .company = kType.company(kTaxedInvoice),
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
  // Builds a header-mode case in the CA edition for an invoice with no lines. The GST and PST can
  // then come only from the tax item and the total, because no line's code is there to share them.
  // Each column expects one cell because header mode writes a single row.
  return {.name = name,
          .exportType = kType.exportType,
          .company = kType.company(kType.record("A", "1", taxItem + el("SalesTaxTotal", total))),
          .version = "CA3.0",
          .header = true,
          .columns = {{"GST", {gst}}, {"PST", {pst}}}};
}

// With the GST/PST group shared 5 to 7, a total of 12.00 gives 5 and 7, and -24.00 gives -10 and
// -14. A total of 0.13 gives 0.13 × 5/12 ≈ 0.054, rounded to 0.05, and the PST takes the remaining
// 0.08 so that the two always add back to the total. A single tax item, a missing or unknown item,
// or a group whose rates are all zero puts the whole total in GST and leaves the PST at 0.
INSTANTIATE_TEST_SUITE_P(
    InvoiceTaxShare, SalesTaxEditions,
    ::testing::Values(split("GST 5% and PST 7%", ref("ItemSalesTaxRef", "GST/PST"), "12.00", "5", "7"),
                      split("to the cent, the PST taking the rest", ref("ItemSalesTaxRef", "GST/PST"), "0.13", "0.05",
                            "0.08"),
                      split("a refund", ref("ItemSalesTaxRef", "GST/PST"), "-24.00", "-10", "-14"),
                      split("a single tax item is all GST", ref("ItemSalesTaxRef", "PST (BC)"), "7.00", "7", "0"),
                      split("no tax item", "", "3.50", "3.5", "0"),
                      split("a tax item the company does not have", ref("ItemSalesTaxRef", "Gone"), "3.50", "3.5", "0"),
                      split("a group whose rates are all zero", ref("ItemSalesTaxRef", "Zero Group"), "2.00", "2", "0"),
                      split("no tax", ref("ItemSalesTaxRef", "GST/PST"), "0.00", "0", "0")),
    caseName<TaxEditionCase>);

// The company's sales tax codes and the tax items they charge.
std::string taxCode(const std::string& id, const std::string& name, const std::string& taxItem, bool taxable = true) {
  // An empty taxItem leaves out the ItemSalesTaxRef element entirely, which is how a code can be
  // taxable while naming no item. The fixed ListID and times only need to make the entry well
  // formed.
  return "<SalesTaxCodeRet>" + el("ListID", id) + el("TimeCreated", "2023-01-01T08:00:00-05:00") +
         el("TimeModified", "2023-01-01T08:00:00-05:00") + el("EditSequence", "1") + el("Name", name) +
         el("IsActive", "true") + el("IsTaxable", taxable ? "true" : "false") +
         (taxItem.empty() ? "" : ref("ItemSalesTaxRef", taxItem)) + "</SalesTaxCodeRet>\n";
}
// S charges the GST/PST group, G charges GST alone, P charges the single PST (BC) item, and E is
// not taxable. T is taxable but names no tax item, so its share falls back to the group's rates.
const std::string kTaxCodes = taxCode("C-1", "S", "GST/PST") + taxCode("C-2", "G", "GST") +
                              taxCode("C-3", "P", "PST (BC)") + taxCode("C-4", "E", "", false) +
                              taxCode("C-5", "T", "");  // taxable, but names no tax item

// A plain invoice line whose amount is taxed by the named code.
std::string taxedLine(const std::string& id, const std::string& item, const std::string& amount,
                      const std::string& code) {
  return kType.line(id, item, el("Amount", amount) + ref("SalesTaxCodeRef", code));
}

// Shares the total per line by the taxes each line's code names. For example, S on 100 gives 5 GST
// and 7 PST, and G on 100 adds 5 GST, so 17.00 becomes 10 and 7. A line of a group line counts by
// its own code. A credit line nets against the others, so 200 − 100 under S gives 5 and 7.
TEST(InvoiceTaxEditions, EachLineChargesTheTaxesItsCodeNames) {
  // One case per row of the table: the invoice's tax item, its lines, its total, and the GST and
  // PST every row must show.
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
       kType.groupLine("1", el("TotalAmount", "200.00"),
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
       taxedLine("1", "Widget", "100.00", "S") + kType.line("2", "Labor", el("Amount", "100.00")), "17.00", "7.08",
       "9.92"},
  };
  // Each case is run in both modes, since the split must not depend on how many rows the document
  // writes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool header : {false, true}) {
      SCOPED_TRACE(header ? "header mode" : "line mode");
      // The company is given the SalesTaxCode response with kTaxCodes. Without it, no line code
      // could be resolved to the taxes it charges.
      RetrievalFixture x(kType.exportType,
                         kType.company(kType.record("A", "1", c.taxItem + el("SalesTaxTotal", c.total) + c.lines))
                             .with("SalesTaxCode", kTaxCodes));
      // Only an edition version such as CA3.0 brings in the GST and PST columns that x.column
      // reads below.
      x.qbxmlVersion = "CA3.0";
      if (header) x.headerMode();
      x.run();
      // Any message box means the run failed. The last box's text is printed to show why.
      ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
      const std::vector<std::string> gst = x.column("GST"), pst = x.column("PST");
      // An empty column would equal the empty vector built below and pass unseen, so it is stopped
      // here first.
      ASSERT_FALSE(gst.empty());
      // Every row of the document carries the same pair.
      EXPECT_EQ(gst, std::vector<std::string>(gst.size(), c.gst));
      EXPECT_EQ(pst, std::vector<std::string>(pst.size(), c.pst));
    }
  }
}

}  // namespace
}  // namespace vxe::test
