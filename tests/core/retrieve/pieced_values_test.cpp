// A value written in pieces - text and CDATA sections, with comments or
// instructions between them - reads whole in every cell: a header cell, a
// line cell, a custom field and a list entry's name, in line and header
// modes, whether the company answers in text or hands its records over
// parsed (as it does for the program). What the company itself filters on
// reads whole too: each run asks for exactly the whole reference number or
// name, which a part of it would miss.

#include <gtest/gtest.h>

#include "SalesTypes.h"
#include "lists/ListTypes.h"

namespace vxe::test {
namespace {

struct Piecing {
  const char* name;
  std::string (*write)(const std::string& first, const std::string& second);  // "first second", in pieces
};

std::string cdata(const std::string& text) { return "<![CDATA[" + text + "]]>"; }

const Piecing kPiecings[] = {
    {"text and CDATA", [](const std::string& a, const std::string& b) { return a + " " + cdata(b); }},
    {"two CDATA sections", [](const std::string& a, const std::string& b) { return cdata(a + " ") + cdata(b); }},
    {"a blank between CDATA sections",
     [](const std::string& a, const std::string& b) { return cdata(a) + " " + cdata(b); }},
    {"a comment inside", [](const std::string& a, const std::string& b) { return a + " <!-- note -->" + b; }},
    {"an instruction inside", [](const std::string& a, const std::string& b) { return a + "<?mark here?> " + b; }},
};

TEST(PiecedValues, AnInvoicesCellsReadWholeInBothModes) {
  for (const Piecing& p : kPiecings) {
    const std::string invoice = kInvoice.record(
        "A", p.write("R", "7"),
        el("Memo", p.write("Pier", "cleats")) +
            kInvoice.line("1", "Labor", el("Desc", p.write("Hourly", "labor")) + el("Amount", "10.00")) +
            customField("Region", p.write("North", "shore")),
        p.write("Acme", "Marine"));
    for (const bool header : {false, true}) {
      for (const bool parsed : {false, true}) {
        SCOPED_TRACE(std::string(p.name) + (header ? ", header mode" : ", line mode") +
                     (parsed ? ", handed over parsed" : ", answered in text"));
        SalesRun x(kInvoice, invoice);
        if (parsed) x.open.answerParsed();
        if (header) x.headerMode();
        x.customFields({{"Customer", "Region"}});
        x.txtRefNoFrom.setText("R 7");
        x.txtRefNoTo.setText("R 7");

        x.run();

        EXPECT_EQ(x.rows().size(), 1u) << "the invoice is found by its whole reference number";
        if (x.rows().size() != 1) continue;
        EXPECT_EQ(x.cell(0, "RefNumber"), "R 7");
        EXPECT_EQ(x.cell(0, "Customer"), "Acme Marine");
        EXPECT_EQ(x.cell(0, "Memo"), "Pier cleats");
        EXPECT_EQ(x.cell(0, "Region"), "North shore");
        if (!header) {
          EXPECT_EQ(x.cell(0, "TxnLine Description"), "Hourly labor");
        }
      }
    }
  }
}

TEST(PiecedValues, AListEntrysNameReadsWhole) {
  for (const Piecing& p : kPiecings) {
    const std::string entries =
        kCustomerList.entry("80000001-1", p.write("Acme", "Marine")) + kCustomerList.entry("80000002-1", "Acme Ltd");
    for (const bool parsed : {false, true}) {
      SCOPED_TRACE(std::string(p.name) + (parsed ? ", handed over parsed" : ", answered in text"));
      RetrievalFixture x(kCustomerList.exportType, kCustomerList.company(entries));
      if (parsed) x.open.answerParsed();
      x.txtRefNoFrom.setText("Acme Marine");
      x.txtRefNoTo.setText("Acme Marine");

      x.run();

      EXPECT_EQ(x.column("Customer"), (Cells{"Acme Marine"}));
    }
  }
}

}  // namespace
}  // namespace vxe::test
