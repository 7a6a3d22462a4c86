/*
 * Tests the company generator end to end through its options. It checks the XML envelope for each
 * edition and qbXML version, and that one seed always gives the same bytes, pinned by length and a
 * 64-bit FNV-1a hash. It also checks that record counts follow the options, that every item,
 * employee and price-level shape appears, and that refused options throw std::invalid_argument
 * with a readable message. Finally, writeCompany must replace its target file whole, leave it
 * alone on refused options, and throw std::runtime_error naming a path it cannot write. Most tests
 * start from small() and change only the options they examine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "qbgen/CompanyGenerator.h"
#include "snapshot_fixture.h"
#include "support/TestSupport.h"

namespace vxe::qbgen {
namespace {

using namespace testing;

// Starts each case from a small, fixed company, so a case that sets one option leaves the other
// counts known and the company quick to build.
GeneratorOptions small() {
  GeneratorOptions o;
  o.customers = 12;
  o.vendors = 4;
  o.items = 15;
  o.invoices = 20;
  o.linesPerInvoice = 3;
  return o;
}

// Maps each edition and version to the version text the envelope must carry. A "US" edition takes
// the qbXML version itself, e.g. "8.0". The other editions carry the edition name, e.g. "UK3.0"
// with version "13.0", and give their country code.
TEST(CompanyGenerator, EnvelopeNamesTheEditionsVersionTextLast) {
  struct Case {
    const char* edition;
    const char* version;
    const char* text;
    const char* country;
  };
  const Case cases[] = {{"US", "13.0", "13.0", "US"},
                        {"US", "8.0", "8.0", "US"},
                        {"UK3.0", "13.0", "UK3.0", "UK"},
                        {"CA3.0", "13.0", "CA3.0", "CA"},
                        {"AU3.0", "13.0", "AU3.0", "AU"}};
  for (const auto& c : cases) {
    auto o = small();
    o.edition = c.edition;
    o.qbxmlVersion = c.version;
    const auto& parsed = company(o);
    // Stops this case before any XPath check when the text failed to parse, and prints the
    // parser's own description of the failure.
    ASSERT_TRUE(parsed.result) << parsed.result.description();
    // rfind with a start position of 0 can only match at position 0, so comparing its result to 0
    // tests that the text begins with the XML declaration and the qbxml instruction.
    EXPECT_EQ(parsed.text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"", 0), 0u);
    // The qbxml processing instruction's content, read as the node's value, must be exactly
    // version="<text>", e.g. version="CA3.0".
    EXPECT_STREQ(parsed.doc.child("qbxml").value(), (std::string("version=\"") + c.text + "\"").c_str());

    // The test requires the expected version text to be the last SupportedQBXMLVersion, not just
    // any of them.
    const auto versions = nodes(parsed.doc, "/QBXML/QBXMLMsgsRs/HostQueryRs/HostRet/SupportedQBXMLVersion");
    ASSERT_FALSE(versions.empty());
    EXPECT_STREQ(versions.back().child_value(), c.text) << c.edition;
    EXPECT_STREQ(parsed.doc.select_node("//HostRet/Country").node().child_value(), c.country);

    // Every response is a status-0 query response; none appears twice.
    std::set<std::string> seen;
    for (auto rs : parsed.doc.child("QBXML").child("QBXMLMsgsRs").children()) {
      const std::string name = rs.name();
      // The size check comes first because "QueryRs" has 7 characters: on a shorter name, size() -
      // 7 would wrap around and substr would throw std::out_of_range.
      EXPECT_TRUE(name.size() > 7 && name.substr(name.size() - 7) == "QueryRs") << name;
      // insert returns false in .second when the name is already in the set, so a repeated
      // response fails here and names itself.
      EXPECT_TRUE(seen.insert(name).second) << name;
      EXPECT_STREQ(rs.attribute("statusCode").value(), "0");
      EXPECT_STREQ(rs.attribute("statusSeverity").value(), "Info");
      EXPECT_STREQ(rs.attribute("statusMessage").value(), "Status OK");
    }
    // All eight of these responses must be present. Other responses may appear too, as long as
    // they pass the checks above.
    for (const char* kind : {"HostQueryRs", "CompanyQueryRs", "PreferencesQueryRs", "AccountQueryRs", "CustomerQueryRs",
                             "VendorQueryRs", "ItemQueryRs", "InvoiceQueryRs"})
      EXPECT_TRUE(seen.count(kind)) << kind;
  }
}

// Two calls with the same options must give equal strings. After the seed is bumped by one, the
// text must differ while the invoice count, 150 for these options, stays the same.
TEST(CompanyGenerator, SameOptionsGiveTheSameBytesAndAnotherSeedAnotherCompany) {
  auto o = everyFeature("US");
  const std::string first = generateCompany(o);
  EXPECT_EQ(generateCompany(o), first);
  o.seed += 1;
  const std::string other = generateCompany(o);
  EXPECT_NE(other, first);
  // Same shape, other content.
  EXPECT_EQ(count(company(o).doc, "//InvoiceRet"), 150u);
}

// The bytes of two small companies, pinned. Snapshots generated on one
// machine are compared with exports made on another, so a seed must give
// the same text everywhere: a change here is either a deliberate change of
// the generator (then update the numbers) or a platform drawing or
// formatting differently (a fault - e.g. two random draws in one
// expression, whose order C++ leaves open).
TEST(CompanyGenerator, OutputIsPinnedAcrossPlatforms) {
  struct Case {
    bool everyFeature;
    const char* edition;
    std::size_t size;
    std::uint64_t fnv1a;
  };
  // Each row pins the exact byte length and FNV-1a hash for one option set: every optional feature
  // on a US company, and the plain features on an AU3.0 company.
  const Case cases[] = {{true, "US", 414278, 0x675fb1fbaf60252aull}, {false, "AU3.0", 331361, 0xe50d0dd1043357dfull}};
  for (const auto& c : cases) {
    GeneratorOptions o;
    o.customers = 25;
    o.vendors = 5;
    o.items = 30;
    o.invoices = 20;
    o.linesPerInvoice = 4;
    o.seed = 2024;
    o.edition = c.edition;
    o.customFields = true;
    // The chained assignment sets all six feature flags to true in one statement.
    if (c.everyFeature) o.multicurrency = o.sites = o.bins = o.serialLot = o.groups = o.unitsOfMeasure = true;
    const std::string text = generateCompany(o);
    // Computes 64-bit FNV-1a with its standard offset basis and prime. Each byte is XORed in and
    // then multiplied, and unsigned overflow wraps modulo 2^64. Reading bytes as unsigned char
    // keeps bytes of 0x80 and above from being sign-extended.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char ch : text) hash = (hash ^ ch) * 0x100000001B3ull;
    EXPECT_EQ(text.size(), c.size) << c.edition;
    // On a mismatch the actual hash is printed in hex, the same form as the pinned constants.
    EXPECT_EQ(hash, c.fnv1a) << c.edition << std::hex << " got 0x" << hash;
  }
}

TEST(CompanyGenerator, RecordCountsFollowTheOptions) {
  struct Case {
    int customers, vendors, items, invoices, lines;
    bool groups;
    int employees, priceLevels;
  };
  // Each row gives customers, vendors, items, invoices, lines per invoice, groups, employees and
  // price levels. The all-zero row checks that an empty company still generates and parses.
  const Case cases[] = {
      {1, 0, 0, 3, 2, false, 1, 0},                                      // no items: description-only lines
      {30, 5, 12, 40, 1, true, 3, 2},                                    // exactly one of each item kind up front
      {80, 20, 200, 60, 10, true, 25, 7}, {5, 1, 3, 0, 4, false, 0, 4},  // no invoices: no invoice response
      {0, 0, 0, 0, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    auto o = small();
    o.customers = c.customers;
    o.vendors = c.vendors;
    o.items = c.items;
    o.invoices = c.invoices;
    o.linesPerInvoice = c.lines;
    o.groups = c.groups;
    o.employees = c.employees;
    o.priceLevels = c.priceLevels;
    const auto& doc = company(o).doc;
    ASSERT_TRUE(company(o).result);
    EXPECT_EQ(count(doc, "//CustomerRet"), static_cast<std::size_t>(c.customers));
    EXPECT_EQ(count(doc, "//VendorRet"), static_cast<std::size_t>(c.vendors));
    EXPECT_EQ(count(doc, "//EmployeeRet"), static_cast<std::size_t>(c.employees));
    EXPECT_EQ(count(doc, "//PriceLevelRet"), static_cast<std::size_t>(c.priceLevels));
    EXPECT_EQ(count(doc, "//ItemQueryRs/*"), static_cast<std::size_t>(c.items));
    EXPECT_EQ(count(doc, "//InvoiceRet"), static_cast<std::size_t>(c.invoices));
    // Every invoice must carry exactly linesPerInvoice top-level lines, where a group line counts
    // as one line however many lines it holds.
    for (const auto& inv : nodes(doc, "//InvoiceRet"))
      EXPECT_EQ(count(inv, "InvoiceLineRet | InvoiceLineGroupRet"), static_cast<std::size_t>(c.lines));
    // With no invoices, the generator leaves out the invoice query response instead of sending it
    // empty.
    if (c.invoices == 0) {
      EXPECT_EQ(count(doc, "//InvoiceQueryRs"), 0u);
    }
  }
}

TEST(CompanyGenerator, TwelveItemsAndMoreCoverEveryItemKind) {
  auto o = small();
  // Thirteen items with groups on must yield at least one record of each of the twelve item kinds
  // listed below.
  o.items = 13;
  o.groups = true;
  const auto& doc = company(o).doc;
  for (const char* kind : {"ItemServiceRet", "ItemNonInventoryRet", "ItemOtherChargeRet", "ItemInventoryRet",
                           "ItemInventoryAssemblyRet", "ItemFixedAssetRet", "ItemSubtotalRet", "ItemDiscountRet",
                           "ItemPaymentRet", "ItemSalesTaxRet", "ItemSalesTaxGroupRet", "ItemGroupRet"}) {
    EXPECT_GE(count(doc, (std::string("//ItemQueryRs/") + kind).c_str()), 1u) << kind;
  }
}

// The shapes the employee and price level exports must handle all occur.
TEST(CompanyGenerator, EmployeesAndPriceLevelsCoverTheirShapes) {
  auto o = small();
  o.employees = 12;
  o.priceLevels = 4;
  o.customFields = true;
  const auto& doc = company(o).doc;
  EXPECT_GE(count(doc, "//EmployeeRet[SSN]"), 1u);
  EXPECT_GE(count(doc, "//EmployeeRet[not(SSN)]"), 1u);
  EXPECT_GE(count(doc, "//EmployeeRet[ReleasedDate]"), 1u);
  // starts-with tests the text of BirthDate, so exactly one employee may have a birth date
  // beginning "194".
  EXPECT_EQ(count(doc, "//EmployeeRet[starts-with(BirthDate, '194')]"), 1u);
  EXPECT_GE(count(doc, "//EmployeeRet[IsActive='false']"), 1u);
  EXPECT_GE(count(doc, "//EmployeeRet/DataExtRet"), 1u);
  EXPECT_GE(count(doc, "//PriceLevelRet[PriceLevelType='FixedPercentage']/PriceLevelFixedPercentage"), 1u);
  EXPECT_GE(count(doc, "//PriceLevelRet[PriceLevelType='PerItem']/PriceLevelPerItemRet/CustomPrice"), 1u);
  // Every priced item exists.
  for (const auto& entry : nodes(doc, "//PriceLevelPerItemRet/ItemRef/ListID")) {
    const std::string id = entry.child_value();
    EXPECT_EQ(count(doc, ("//ItemQueryRs/*[ListID='" + id + "']").c_str()), 1u) << id;
  }
  // A company older than price levels has none.
  o.qbxmlVersion = "3.0";
  EXPECT_EQ(count(company(o).doc, "//PriceLevelRet"), 0u);
}

TEST(CompanyGenerator, BadOptionsAreRefusedWithAMessage) {
  struct Case {
    void (*change)(GeneratorOptions&);
    const char* message;
  };
  // Each lambda captures nothing, so it converts to the plain function pointer the Case struct
  // holds.
  const Case cases[] = {
      {[](GeneratorOptions& o) { o.customers = -1; }, "customers must be between 0 and"},
      {[](GeneratorOptions& o) { o.linesPerInvoice = 2'000'000; }, "lines per invoice must be between"},
      {[](GeneratorOptions& o) { o.invoices = 5, o.customers = 0; }, "invoices need at least one customer"},
      {[](GeneratorOptions& o) { o.edition = "NZ3.0"; }, "unknown edition \"NZ3.0\""},
      {[](GeneratorOptions& o) { o.edition = "us"; }, "unknown edition"},
      {[](GeneratorOptions& o) { o.qbxmlVersion = "13"; }, "unknown qbXML version \"13\""},
      {[](GeneratorOptions& o) { o.bins = true; }, "inventory bins need inventory sites"},
      {[](GeneratorOptions& o) { o.lotNumbers = true; }, "lot numbers need serial/lot tracking"},
  };
  for (const auto& c : cases) {
    auto o = small();
    c.change(o);
    try {
      generateCompany(o);
      // Reached only when generateCompany returns without throwing, which counts as accepting a
      // bad option.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::invalid_argument& e) {
      // Matches a substring, so the full message may add more, such as the allowed bounds.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(CompanyGenerator, WriteCompanyWritesTheSameTextAndReplacesTheFileWhole) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.xml");
  // Writing "old" first proves that writeCompany overwrites an existing file and does not append
  // to it or skip it.
  vxe::test::writeFileBytes(path, "old");
  const auto o = small();
  writeCompany(path, o);
  EXPECT_EQ(vxe::test::readFileBytes(path), generateCompany(o));
  // Counts the directory's entries with a default-constructed end iterator. Any count other than 1
  // means an extra file, such as a temporary, was left beside the company.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file was left";

  // Refused options leave the previous file alone.
  auto bad = o;
  bad.edition = "XX";
  vxe::test::writeFileBytes(path, "previous");
  // The options are refused with invalid_argument before anything is written, so the file keeps
  // "previous".
  EXPECT_THROW(writeCompany(path, bad), std::invalid_argument);
  EXPECT_EQ(vxe::test::readFileBytes(path), "previous");
}

TEST(CompanyGenerator, WriteCompanyReportsAFolderItCannotWriteTo) {
  vxe::test::ScratchDir dir;
  // The folder "missing" does not exist, so the write must fail rather than create the folder.
  const std::string path = dir.file("missing/company.xml");
  try {
    writeCompany(path, small());
    ADD_FAILURE() << "wrote into a missing folder";
  } catch (const std::runtime_error& e) {
    // The runtime_error message must contain the path that could not be written.
    EXPECT_NE(std::string(e.what()).find("missing/company.xml"), std::string::npos) << e.what();
  }
  // A failed write must not create the missing folder as a side effect.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

}  // namespace
}  // namespace vxe::qbgen
