// The feature switches change what the company holds, and the invoices
// hold together: totals, balances, group lines, units and custom fields
// agree with the lists they name.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "snapshot_fixture.h"

namespace vxe::qbgen {
namespace {

using namespace testing;

// Cents of an AMTTYPE text.
std::int64_t cents(const char* amount) {
  // Expects a sign, digits, a dot and exactly two digits, the amount form the schema test checks;
  // the two fraction digits are taken as cents directly.
  const std::string s = amount;
  const bool negative = !s.empty() && s[0] == '-';
  const auto dot = s.find('.');
  // Worked case "-12.34": negative is true, the dot is at 3, whole reads "12" from position 1 with
  // length 2, frac reads "34", and the result is -1234.
  const std::int64_t whole = std::stoll(s.substr(negative ? 1 : 0, dot - (negative ? 1 : 0)));
  const std::int64_t frac = std::stoll(s.substr(dot + 1));
  return (negative ? -1 : 1) * (whole * 100 + frac);
}

// Baseline for the switch test: counts and seed are set and every feature switch is left as
// GeneratorOptions has it, so each case differs from it only by what its on function sets.
GeneratorOptions plainUs() {
  GeneratorOptions o;
  o.customers = 40;
  o.vendors = 6;
  o.items = 50;
  o.invoices = 120;
  o.linesPerInvoice = 6;
  o.seed = 11;
  return o;
}

// Each switch is turned on alone against one baseline, and its elements must appear with it and
// not without it.
TEST(SnapshotFeatures, EachSwitchAddsItsElementsAndPreference) {
  // A switch under test: its name for messages, a function that sets it on a copy of the baseline,
  // the xpaths only the on document may match, and optionally a preference xpath with its expected
  // text on and off.
  struct Case {
    const char* name;
    void (*on)(GeneratorOptions&);
    std::vector<const char*> onlyWhenOn;
    const char* preference;  // xpath of the preference that follows the switch
    const char* whenOn;
    const char* whenOff;
  };
  // The bins and lot-number cases also set sites and serialLot, so their on documents differ from
  // the baseline in two switches.
  const Case cases[] = {
      {"multicurrency",
       [](GeneratorOptions& o) { o.multicurrency = true; },
       {"//InvoiceRet/CurrencyRef", "//InvoiceRet/ExchangeRate", "//CustomerRet/CurrencyRef",
        "//MultiCurrencyPreferences/HomeCurrencyRef"},
       "//MultiCurrencyPreferences/IsMultiCurrencyOn",
       "true",
       "false"},
      {"sites",
       [](GeneratorOptions& o) { o.sites = true; },
       {"//InvoiceLineRet/InventorySiteRef"},
       "//IsMultiLocationInventoryEnabled",
       "true",
       "false"},
      {"bins",
       [](GeneratorOptions& o) { o.sites = o.bins = true; },
       {"//InvoiceLineRet/InventorySiteLocationRef"},
       nullptr,
       nullptr,
       nullptr},
      {"serial numbers",
       [](GeneratorOptions& o) { o.serialLot = true; },
       {"//InvoiceLineRet/SerialNumber"},
       "//IsTrackingSerialOrLotNumber",
       "SerialNumber",
       "None"},
      {"lot numbers",
       [](GeneratorOptions& o) { o.serialLot = o.lotNumbers = true; },
       {"//InvoiceLineRet/LotNumber"},
       "//IsTrackingSerialOrLotNumber",
       "LotNumber",
       "None"},
      {"custom fields",
       [](GeneratorOptions& o) { o.customFields = true; },
       {"//DataExtDefQueryRs", "//CustomerRet/DataExtRet", "//VendorRet/DataExtRet", "//ItemQueryRs/*/DataExtRet",
        "//InvoiceRet/DataExtRet", "//InvoiceLineRet/DataExtRet"},
       nullptr,
       nullptr,
       nullptr},
      {"groups",
       [](GeneratorOptions& o) { o.groups = true; },
       {"//ItemGroupRet", "//InvoiceLineGroupRet/InvoiceLineRet"},
       nullptr,
       nullptr,
       nullptr},
      {"units",
       [](GeneratorOptions& o) { o.unitsOfMeasure = true; },
       {"//UnitOfMeasureSetQueryRs", "//InvoiceLineRet/UnitOfMeasure", "//ItemQueryRs/*/UnitOfMeasureSetRef"},
       nullptr,
       nullptr,
       nullptr},
  };
  // Built once and compared against every case.
  const auto& off = company(plainUs()).doc;
  for (const auto& c : cases) {
    // A fresh copy per case, so one case's switches never carry into the next.
    auto o = plainUs();
    c.on(o);
    const auto& on = company(o).doc;
    for (const char* xpath : c.onlyWhenOn) {
      EXPECT_GT(count(on, xpath), 0u) << c.name << " on lacks " << xpath;
      // Absence from the baseline shows the element comes from the switch and not from the plain
      // company.
      EXPECT_EQ(count(off, xpath), 0u) << c.name << " off has " << xpath;
    }
    if (c.preference) {
      // select_node on an xpath with no match yields an empty node, so a missing preference fails
      // the string comparison instead of stopping the test.
      EXPECT_STREQ(on.select_node(c.preference).node().child_value(), c.whenOn) << c.name;
      EXPECT_STREQ(off.select_node(c.preference).node().child_value(), c.whenOff) << c.name;
    }
  }
  // Sites are offered by the product whether or not the company uses them.
  EXPECT_STREQ(off.select_node("//IsMultiLocationInventoryAvailable").node().child_value(), "true");
  // With custom fields off, no record at all carries a custom field value.
  EXPECT_EQ(count(off, "//DataExtRet"), 0u);
  EXPECT_EQ(count(off, "//LotNumber | //SerialNumber"), 0u);
}

// For each edition with every feature on, each invoice's lines must add up to its subtotal, group
// lines to their totals, subtotal lines to the lines before them, and the balance to subtotal, tax
// and applied payments.
TEST(SnapshotFeatures, InvoiceTotalsAndBalancesAddUp) {
  for (const char* edition : {"US", "UK3.0", "CA3.0", "AU3.0"}) {
    const auto& doc = company(everyFeature(edition)).doc;
    // An invoice line naming one of these ListIDs is a subtotal line.
    std::set<std::string> subtotalItems;
    for (const auto& n : nodes(doc, "//ItemSubtotalRet")) subtotalItems.insert(n.child_value("ListID"));
    std::map<std::string, std::string> taxCodeTaxable = {{"Tax", "y"}, {"S", "y"},   {"G", "y"},  {"H", "y"},
                                                         {"R", "y"},   {"GST", "y"}, {"NCG", "y"}};
    // paid, partly and open count invoices by payment state; subtotalLines shows subtotal lines
    // occur at all.
    int paid = 0, partly = 0, open = 0, subtotalLines = 0;
    for (const auto& inv : nodes(doc, "//InvoiceRet")) {
      // sum collects every priced line except subtotal lines, sinceSubtotal restarts after each
      // subtotal line, and taxAmounts is compared only for AU.
      std::int64_t sum = 0, sinceSubtotal = 0, taxAmounts = 0;
      // Children are walked in document order because a subtotal line covers exactly the lines
      // since the previous subtotal line.
      for (auto line : inv.children()) {
        const std::string name = line.name();
        if (name == "InvoiceLineGroupRet") {
          std::int64_t components = 0;
          for (const auto& part : line.children("InvoiceLineRet")) {
            components += cents(part.child_value("Amount"));
            if (part.child("TaxAmount")) taxAmounts += cents(part.child_value("TaxAmount"));
          }
          // The group total must equal its components; the components, not TotalAmount, then go
          // into the running sums, so nothing is counted twice.
          EXPECT_EQ(cents(line.child_value("TotalAmount")), components) << edition << " group total";
          sum += components;
          sinceSubtotal += components;
        } else if (name == "InvoiceLineRet" && line.child("Amount")) {
          const std::int64_t amount = cents(line.child_value("Amount"));
          // Worked case: lines of 10.00 and 5.00 followed by a subtotal line of 15.00 give
          // sinceSubtotal 1500, equal to its amount; the count restarts and the subtotal line
          // stays out of sum.
          if (subtotalItems.count(line.child("ItemRef").child_value("ListID"))) {
            EXPECT_EQ(amount, sinceSubtotal) << edition << " subtotal line";
            sinceSubtotal = 0;
            ++subtotalLines;
            continue;
          }
          if (line.child("TaxAmount")) taxAmounts += cents(line.child_value("TaxAmount"));
          sum += amount;
          sinceSubtotal += amount;
        }
      }
      const std::int64_t subtotal = cents(inv.child_value("Subtotal"));
      const std::int64_t tax = cents(inv.child_value("SalesTaxTotal"));
      const std::int64_t applied = cents(inv.child_value("AppliedAmount"));
      const std::int64_t balance = cents(inv.child_value("BalanceRemaining"));
      EXPECT_EQ(subtotal, sum) << edition << " " << inv.child_value("TxnID");
      // Applied amounts carry a minus sign: subtotal 100.00, tax 8.00 and applied -108.00 leave a
      // balance of 0.00.
      EXPECT_EQ(balance, subtotal + tax + applied) << edition << " " << inv.child_value("TxnID");
      // Only the AU edition's tax total must equal the sum of line TaxAmount values.
      if (std::string(edition) == "AU3.0") {
        EXPECT_EQ(tax, taxAmounts);
      }
      // IsPaid must be "true" exactly when nothing remains.
      EXPECT_EQ(std::string(inv.child_value("IsPaid")) == "true", balance == 0);
      // Dates in year-month-day form compare correctly as strings.
      EXPECT_GE(std::string(inv.child_value("DueDate")), std::string(inv.child_value("TxnDate")));
      // A payment stands behind every applied amount.
      const auto link = inv.child("LinkedTxn");
      // inv.child takes the first LinkedTxn only; it must exist exactly when a payment was
      // applied, and be a ReceivePayment for the same signed amount.
      EXPECT_EQ(bool(link), applied != 0);
      if (link) {
        EXPECT_STREQ(link.child_value("TxnType"), "ReceivePayment");
        EXPECT_EQ(cents(link.child_value("Amount")), applied);
      }
      // An invoice with a payment and no balance counts as paid, one with a payment and a balance
      // left as partly paid, and one without payment as open.
      if (balance == 0 && applied != 0)
        ++paid;
      else if (applied != 0)
        ++partly;
      else
        ++open;
    }
    // These lower bounds make the generator show every payment state and subtotal lines, so the
    // checks above do not pass on absent cases.
    EXPECT_GT(paid, 10) << edition;
    EXPECT_GT(partly, 3) << edition;
    EXPECT_GT(open, 10) << edition;
    EXPECT_GT(subtotalLines, 0) << edition;
  }
}

// US sales tax must equal the invoice's percentage of the amounts on lines coded "Tax", to within
// rounding.
TEST(SnapshotFeatures, UsSalesTaxIsTheRateOnTheTaxableLines) {
  const auto& doc = company(everyFeature("US")).doc;
  for (const auto& inv : nodes(doc, "//InvoiceRet")) {
    std::int64_t taxable = 0;
    // Takes top-level lines that carry an Amount and the lines inside groups, but not the group
    // lines themselves, whose TotalAmount would count the same money twice.
    for (const auto& l : nodes(inv, "InvoiceLineRet[Amount] | InvoiceLineGroupRet/InvoiceLineRet"))
      if (std::string(l.child("SalesTaxCodeRef").child_value("FullName")) == "Tax")
        taxable += cents(l.child_value("Amount"));
    const double percent = std::stod(inv.child_value("SalesTaxPercentage"));
    // A tolerance of 0.51 cent allows rounding to the nearest cent: 1234 cents at 8.25 percent is
    // 101.805 cents, and 102 lies within it.
    EXPECT_NEAR(static_cast<double>(cents(inv.child_value("SalesTaxTotal"))), taxable * percent / 100.0, 0.51)
        << inv.child_value("TxnID");
  }
}

// Each invoice group line must expand its group item: one invoice line per ItemGroupLine, in the
// same order, with the same item and the member's quantity times the group's.
TEST(SnapshotFeatures, GroupLinesRepeatTheirGroupItemsComponents) {
  const auto& doc = company(everyFeature("US")).doc;
  std::map<std::string, pugi::xml_node> groups;
  for (const auto& g : nodes(doc, "//ItemGroupRet")) groups[g.child_value("ListID")] = g;
  std::size_t checked = 0;
  for (const auto& line : nodes(doc, "//InvoiceLineGroupRet")) {
    // map::at throws std::out_of_range for a group ListID with no ItemGroupRet, which fails the
    // test.
    const auto group = groups.at(line.child("ItemGroupRef").child_value("ListID"));
    const double times = std::stod(line.child_value("Quantity"));
    // Walks the invoice lines in step with the group's members.
    auto part = line.children("InvoiceLineRet").begin();
    for (const auto& member : group.children("ItemGroupLine")) {
      // Fewer invoice lines than members stops the test here instead of reading past the end.
      ASSERT_NE(part, line.children("InvoiceLineRet").end());
      EXPECT_STREQ(part->child("ItemRef").child_value("ListID"), member.child("ItemRef").child_value("ListID"));
      // Worked case: a group quantity of 3 and a member quantity of 2 require a line quantity of
      // 6.
      EXPECT_DOUBLE_EQ(std::stod(part->child_value("Quantity")), times * std::stod(member.child_value("Quantity")));
      ++part;
    }
    // No invoice line may remain after the last member.
    EXPECT_EQ(part, line.children("InvoiceLineRet").end());
    ++checked;
  }
  // More than 20 group lines keeps the check from passing on too few cases.
  EXPECT_GT(checked, 20u);
}

// Each invoice line's site, serial, location and unit details must fit the item it names.
TEST(SnapshotFeatures, LineDetailsAgreeWithTheItemsTheyName) {
  const auto& doc = company(everyFeature("US")).doc;
  std::map<std::string, pugi::xml_node> items, sets;
  for (const auto& i : nodes(doc, "//ItemQueryRs/*")) items[i.child_value("ListID")] = i;
  for (const auto& s : nodes(doc, "//UnitOfMeasureSetRet")) sets[s.child_value("ListID")] = s;
  for (const auto& line : nodes(doc, "//InvoiceLineRet")) {
    const auto ref = line.child("ItemRef");
    // A line without ItemRef must be description-only, carrying Desc and neither Amount nor
    // Quantity.
    if (!ref) {
      EXPECT_TRUE(line.child("Desc")) << "a line without an item carries a description";
      EXPECT_FALSE(line.child("Amount") || line.child("Quantity"));
      continue;
    }
    // at fails the test on a ListID that no item under ItemQueryRs has.
    const auto item = items.at(ref.child_value("ListID"));
    const std::string kind = item.name();
    const bool stock = kind == "ItemInventoryRet" || kind == "ItemInventoryAssemblyRet";
    // Sites and serial numbers belong only on the two inventory item kinds.
    if (line.child("InventorySiteRef") || line.child("SerialNumber")) {
      EXPECT_TRUE(stock) << kind;
    }
    // A location is allowed only together with a site.
    if (line.child("InventorySiteLocationRef")) {
      EXPECT_TRUE(line.child("InventorySiteRef"));
    }
    if (line.child("UnitOfMeasure")) {
      // sets.at also fails when the item names no unit set or an unknown one; the line's unit must
      // be the set's base unit or one of its related units.
      const auto set = sets.at(item.child("UnitOfMeasureSetRef").child_value("ListID"));
      std::set<std::string> units = {set.child("BaseUnit").child_value("Name")};
      for (const auto& r : set.children("RelatedUnit")) units.insert(r.child_value("Name"));
      EXPECT_TRUE(units.count(line.child_value("UnitOfMeasure"))) << line.child_value("UnitOfMeasure");
    }
  }
}

// Custom field definitions and values must agree: each value must belong to a field assigned to
// the owner kind of the record holding it.
TEST(SnapshotFeatures, CustomFieldValuesBelongToTheirOwnersDefinitions) {
  const auto& doc = company(everyFeature("US")).doc;
  std::map<std::string, std::set<std::string>> owners;  // field name -> owner words
  for (const auto& def : nodes(doc, "//DataExtDefRet")) {
    EXPECT_STREQ(def.child_value("OwnerID"), "0");
    // owners collects every AssignToObject word per field name; a word repeated for one field is
    // kept once.
    for (const auto& a : def.children("AssignToObject")) owners[def.child_value("DataExtName")].insert(a.child_value());
  }
  std::set<std::string> words;
  for (const auto& [name, set] : owners) words.insert(set.begin(), set.end());
  // Across all definitions the assignments must cover exactly these four kinds, no more and no
  // fewer.
  EXPECT_EQ(words, (std::set<std::string>{"Customer", "Employee", "Item", "Vendor"}));

  struct Holder {
    const char* xpath;
    const char* owner;
  };
  // Invoices hold Customer fields and invoice lines hold Item fields.
  const Holder holders[] = {{"//CustomerRet/DataExtRet", "Customer"},
                            {"//VendorRet/DataExtRet", "Vendor"},
                            {"//ItemQueryRs/*/DataExtRet", "Item"},
                            {"//InvoiceRet/DataExtRet", "Customer"},
                            {"//InvoiceLineRet/DataExtRet", "Item"}};
  for (const auto& h : holders) {
    const auto values = nodes(doc, h.xpath);
    EXPECT_FALSE(values.empty()) << h.xpath;
    for (const auto& v : values) {
      EXPECT_STREQ(v.child_value("OwnerID"), "0");
      // operator[] inserts an empty set for an undefined field name, so such a value fails here
      // too.
      EXPECT_TRUE(owners[v.child_value("DataExtName")].count(h.owner))
          << h.xpath << " " << v.child_value("DataExtName");
    }
  }
}

// Home-currency invoices keep rate 1 and the plain receivables account; foreign ones need another
// rate and a receivables account of their own, and every home-currency balance must follow from
// the rate.
TEST(SnapshotFeatures, ForeignCurrencyInvoicesCarryTheirRateAndReceivablesAccount) {
  const auto& doc = company(everyFeature("US")).doc;
  int foreign = 0, home = 0;
  for (const auto& inv : nodes(doc, "//InvoiceRet")) {
    // "US Dollar" is the home currency name in this document.
    const std::string currency = inv.child("CurrencyRef").child_value("FullName");
    const double rate = std::stod(inv.child_value("ExchangeRate"));
    if (currency == "US Dollar") {
      ++home;
      EXPECT_EQ(rate, 1.0);
      EXPECT_STREQ(inv.child("ARAccountRef").child_value("FullName"), "Accounts Receivable");
    } else {
      ++foreign;
      EXPECT_NE(rate, 1.0) << currency;
      // rfind from position 0 tests only the start, so the account name must begin with "Accounts
      // Receivable - ".
      EXPECT_EQ(std::string(inv.child("ARAccountRef").child_value("FullName")).rfind("Accounts Receivable - ", 0), 0u);
    }
    // Half-cent tolerance for rounding: 100.00 at rate 1.25 must give 125.00 in home currency.
    EXPECT_NEAR(static_cast<double>(cents(inv.child_value("BalanceRemainingInHomeCurrency"))),
                cents(inv.child_value("BalanceRemaining")) * rate, 0.51);
  }
  // Both kinds must occur more than five times.
  EXPECT_GT(foreign, 5);
  EXPECT_GT(home, 5);
}

// A larger US company with every feature must include awkward text and optional-element shapes,
// and they must come back intact after parsing.
TEST(SnapshotFeatures, EdgeValuesTurnUpAndSurviveParsing) {
  auto o = everyFeature("US");
  // The larger counts change the cache key, so this company is generated separately and the
  // smaller shared one is untouched.
  o.customers = 300;
  o.invoices = 600;
  const auto& doc = company(o).doc;
  // True as soon as one node matched by the xpath passes the test.
  auto any = [&](const char* xpath, auto&& test) {
    for (const auto& n : nodes(doc, xpath))
      if (test(std::string(n.child_value()))) return true;
    return false;
  };
  // Builds a substring test, so each check reads as any(xpath, has(text)).
  auto has = [](const char* part) {
    return [part](const std::string& s) { return s.find(part) != std::string::npos; };
  };
  // Any byte at or above 0x80 belongs to a multi-byte UTF-8 character.
  auto nonAscii = [](const std::string& s) {
    for (unsigned char ch : s)
      if (ch >= 0x80) return true;
    return false;
  };
  // pugixml's default flags turn a raw carriage return and line feed into a line feed, so this
  // passes only if the carriage return reaches the parser in a form it keeps.
  EXPECT_TRUE(any("//InvoiceRet/Memo", has("\r\n")));
  EXPECT_TRUE(any("//InvoiceRet/Memo", has("\t")));
  EXPECT_TRUE(any("//InvoiceLineRet/Desc", has("\r\n")));
  EXPECT_TRUE(any("//CustomerRet/Name", has(",")));
  EXPECT_TRUE(any("//CustomerRet/Name | //ItemQueryRs/*/Name", has("\"")));
  EXPECT_TRUE(any("//CustomerRet/Name", has("'")));
  EXPECT_TRUE(any("//CustomerRet/Name", nonAscii));
  EXPECT_TRUE(any("//ItemQueryRs/*/Name", nonAscii));
  EXPECT_TRUE(any("//CustomerRet/FullName", has(":")));
  // A value longer than one character with a leading zero, such as "007", must stay text with its
  // zero.
  EXPECT_TRUE(any("//DataExtValue", [](const std::string& s) { return s.size() > 1 && s[0] == '0'; }));
  // Each check from here requires an optional or unusual shape at least once: inactive customers,
  // lines without items or quantities, invoices without shipping address or reference number, and
  // so on.
  EXPECT_GT(count(doc, "//CustomerRet[IsActive='false']"), 0u);
  EXPECT_GT(count(doc, "//InvoiceLineRet[not(ItemRef)]"), 0u);               // description-only lines
  EXPECT_GT(count(doc, "//InvoiceLineRet[ItemRef and not(Quantity)]"), 0u);  // flat charges
  EXPECT_GT(count(doc, "//InvoiceRet[not(ShipAddress)]"), 0u);
  EXPECT_GT(count(doc, "//InvoiceRet[not(RefNumber)]"), 0u);
  EXPECT_GT(count(doc, "//InvoiceLineGroupRet[IsPrintItemsInGroup='false']"), 0u);
  EXPECT_GT(count(doc, "//InvoiceRet[IsToBePrinted='true']"), 0u);
  EXPECT_GT(count(doc, "//InvoiceRet[IsToBeEmailed='true']"), 0u);
  EXPECT_GT(count(doc, "//InvoiceRet/TemplateRef"), 0u);
  EXPECT_GT(count(doc, "//InvoiceRet/CustomerMsgRef"), 0u);
  EXPECT_GT(count(doc, "//AccountRet[not(AccountNumber)]"), 0u);
}

}  // namespace
}  // namespace vxe::qbgen
