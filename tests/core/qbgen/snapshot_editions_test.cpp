// What each edition and qbXML version carries: the non-US editions their
// tax elements and none of the later protocol additions; a US company the
// features its version has and no non-US tax elements.

#include <gtest/gtest.h>

#include <set>

#include "snapshot_fixture.h"

namespace vxe::qbgen {
namespace {

using namespace testing;

// One edition's expectations: xpaths that must each match at least one node, xpaths that must
// match none, the only tax code names allowed on SalesTaxCodeRef and CustomerSalesTaxCodeRef, and
// the text every SalesTaxCountry must carry.
struct EditionCase {
  const char* edition;
  std::vector<const char*> present;
  std::vector<const char*> absent;
  std::set<std::string> taxCodes;
  const char* salesTaxCountry;  // nullptr: none
};

// Elements a non-US edition of interface version 3.0 never has.
const std::vector<const char*> kLaterAdditions = {"//UnitOfMeasureSetQueryRs",
                                                  "//UnitOfMeasure",
                                                  "//InventorySiteRef",
                                                  "//InventorySiteLocationRef",
                                                  "//InvoiceLineRet/SerialNumber",
                                                  "//InvoiceLineRet/LotNumber",
                                                  "//BarCodeValue",
                                                  "//BillAddressBlock",
                                                  "//IsToBeEmailed",
                                                  "//Other1",
                                                  "//CustomerRet/ClassRef",
                                                  "//MultiCurrencyPreferences",
                                                  "//MultiLocationInventoryPreferences",
                                                  "//ItemsAndInventoryPreferences",
                                                  "//DataExtID",
                                                  "//BalanceRemainingInHomeCurrency",
                                                  "//Max",
                                                  "//AssignClassesTo",
                                                  "//ShipToAddress"};

// Takes a by value, so the caller's list is copied and left unchanged; appends b and returns the
// result, which lets each edition extend kLaterAdditions or taxEditionPresent without touching the
// shared lists.
std::vector<const char*> plus(std::vector<const char*> a, const std::vector<const char*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each case is checked against the everyKind company of its edition at the default version
// argument, so every record kind is present and an element can only be missing because the edition
// leaves it out.
TEST(SnapshotEditions, EachEditionCarriesItsOwnElementsOnly) {
  // Required in every non-US case below; CA and AU add further required elements through plus, and
  // UK uses the list as it stands.
  const std::vector<const char*> taxEditionPresent = {
      "//CustomerRet/SalesTaxCountry", "//VendorRet/SalesTaxCountry", "//AccountRet/IsTaxAccount",
      "//AccountRet/SalesTaxCodeRef", "//InvoiceRet/IsTaxIncluded", "//ItemInventoryRet/PurchaseTaxCodeRef",
      "//CustomerRet/TaxRegistrationNumber", "//VendorRet/IsTaxAgency", "//InvoiceLineRet/SalesTaxCodeRef",
      "//InvoiceRet/CustomerSalesTaxCodeRef",
      // currencies: per customer and per invoice, as those editions keep them
      "//CustomerRet/CurrencyRef", "//InvoiceRet/CurrencyRef", "//InvoiceRet/ExchangeRate",
      // custom fields
      "//DataExtDefRet", "//CustomerRet/DataExtRet", "//InvoiceLineRet/DataExtRet",
      "//InvoiceLineGroupRet/InvoiceLineRet"};
  // The cases differ in detail: UK forbids TaxLineInfoRet anywhere, CA requires it on accounts,
  // and AU requires line TaxAmount, ItemSalesTaxRef and 1099 eligibility while forbidding serial
  // or lot tracking. The US case requires the later additions, forbids the tax-edition elements
  // and allows only the codes "Tax" and "Non".
  const EditionCase cases[] = {
      {"US",
       {"//UnitOfMeasureSetQueryRs",
        "//InvoiceLineRet/UnitOfMeasure",
        "//InventorySiteRef",
        "//InventorySiteLocationRef",
        "//InvoiceLineRet/SerialNumber",
        "//InvoiceRet/CurrencyRef",
        "//InvoiceRet/BalanceRemainingInHomeCurrency",
        "//CustomerRet/ItemSalesTaxRef",
        "//MultiCurrencyPreferences",
        "//ItemsAndInventoryPreferences/IsTrackingSerialOrLotNumber",
        "//DataExtDefRet/DataExtID",
        "//BillAddressBlock",
        "//CustomerRet/ClassRef",
        "//ItemInventoryRet/Max",
        "//VendorRet/IsVendorEligibleFor1099",
        "//AccountRet/TaxLineInfoRet",
        "//InvoiceRet/IsToBeEmailed",
        "//CustomerRet/ShipToAddress",
        "//AssignClassesTo",
        "//BarCodeValue"},
       {"//SalesTaxCountry", "//IsTaxIncluded", "//TaxAmount", "//IsTaxAccount", "//TaxRegistrationNumber",
        "//PurchaseTaxCodeRef", "//IsTaxAgency", "//AccountRet/SalesTaxCodeRef", "//IsSalesTaxAgency"},
       {"Tax", "Non"},
       nullptr},
      {"UK3.0",
       taxEditionPresent,
       plus(kLaterAdditions,
            {"//TaxAmount", "//CustomerRet/ItemSalesTaxRef", "//TaxLineInfoRet", "//IsVendorEligibleFor1099"}),
       {"S", "E", "Z", "R"},
       "UK"},
      {"CA3.0",
       plus(taxEditionPresent, {"//AccountRet/TaxLineInfoRet"}),
       plus(kLaterAdditions, {"//TaxAmount", "//CustomerRet/ItemSalesTaxRef", "//IsVendorEligibleFor1099"}),
       {"G", "E", "S", "Z", "H"},
       "Canada"},
      {"AU3.0",
       plus(taxEditionPresent, {"//InvoiceLineRet/TaxAmount", "//CustomerRet/ItemSalesTaxRef",
                                "//VendorRet/IsVendorEligibleFor1099", "//AccountRet/TaxLineInfoRet"}),
       plus(kLaterAdditions, {"//IsTrackingSerialOrLotNumber"}),
       {"GST", "FRE", "EXP", "INP", "NCG"},
       "Australia"},
  };
  // company caches by option set, so this is the same document the schema tests read for the same
  // edition.
  for (const auto& c : cases) {
    const auto& doc = company(everyKind(c.edition)).doc;
    for (const char* xpath : c.present) EXPECT_GT(count(doc, xpath), 0u) << c.edition << " lacks " << xpath;
    for (const char* xpath : c.absent) EXPECT_EQ(count(doc, xpath), 0u) << c.edition << " has " << xpath;
    // A tax code outside the edition's set fails, e.g. "GST" in the UK document; a document
    // without tax code references passes this loop vacuously.
    for (const auto& n : nodes(doc, "//SalesTaxCodeRef/FullName | //CustomerSalesTaxCodeRef/FullName"))
      EXPECT_TRUE(c.taxCodes.count(n.child_value())) << c.edition << " tax code " << n.child_value();
    // The US case forbids SalesTaxCountry through its absent list, so in a passing US document
    // this loop has no nodes and its nullptr is never compared.
    for (const auto& n : nodes(doc, "//SalesTaxCountry")) EXPECT_STREQ(n.child_value(), c.salesTaxCountry) << c.edition;
  }
}

// For each US version every feature must appear exactly when the version is at or above the one
// recorded for it, so a feature leaking into an older version fails as surely as a missing one.
TEST(SnapshotEditions, UsFeaturesArriveWithTheVersionsThatAddedThem) {
  // One element and the first version, as a number, that carries it.
  struct Feature {
    const char* xpath;
    double since;
  };
  // clang-format off
  const Feature features[] = {
      {"//PreferencesRet", 1.1},            {"//InvoiceRet/LinkedTxn", 1.1},
      {"//InvoiceRet/IsPaid", 2.0},         {"//DataExtDefRet", 2.0},
      {"//InvoiceLineGroupRet/TxnLineID", 2.1}, {"//AccountRet/CashFlowClassification", 2.1},
      {"//HostRet/Country", 3.0},           {"//HostRet/QBFileMode", 3.0},
      {"//InvoiceRet/TemplateRef", 3.0},    {"//ItemFixedAssetRet", 3.0},
      {"//BillAddressBlock", 6.0},          {"//InvoiceRet/IsToBeEmailed", 6.0},
      {"//UnitOfMeasureSetQueryRs", 7.0},   {"//InvoiceLineRet/UnitOfMeasure", 7.0},
      {"//InvoiceRet/CurrencyRef", 8.0},    {"//MultiCurrencyPreferences", 8.0},
      {"//InventorySiteRef", 10.0},         {"//MultiLocationInventoryPreferences", 10.0},
      {"//InvoiceLineRet/SerialNumber", 11.0},             {"//ItemsAndInventoryPreferences", 11.0},
      {"//DataExtDefRet/DataExtID", 11.0},  {"//InventorySiteLocationRef", 12.0},
      {"//BarCodeValue", 12.0},             {"//CustomerRet/ClassRef", 12.0},
      {"//ItemInventoryRet/Max", 13.0},
      {"//ReceivePaymentQueryRs", 1.1},     {"//ChargeQueryRs", 2.0},
      {"//BillPaymentCheckQueryRs", 2.0},   {"//TxnDeletedQueryRs", 2.0},
      {"//CreditMemoRet/CreditRemaining", 2.0}, {"//SalesOrderQueryRs", 2.1},
      {"//PurchaseOrderRet/IsFullyReceived", 2.1}, {"//ItemReceiptQueryRs", 3.0},
      {"//EstimateLineGroupRet/TxnLineID", 3.0}, {"//EstimateRet/ShipAddress", 7.0},
      {"//SalesOrderRet/TotalAmountInHomeCurrency", 8.0}, {"//PurchaseOrderLineRet/UnbilledQuantity", 11.0},
  };
  // clang-format on
  for (const char* version :
       {"1.0", "1.1", "2.0", "2.1", "3.0", "5.0", "6.0", "7.0", "8.0", "10.0", "11.0", "12.0", "13.0"}) {
    const auto& doc = company(everyKind("US", version)).doc;
    // Comparing numbers rather than text keeps "10.0" after "8.0"; as strings "10.0" would sort
    // before "8.0" and the newer features would be expected too early.
    const double v = std::stod(version);
    for (const auto& f : features) {
      // Worked case: at "7.0", UnitOfMeasureSetQueryRs (7.0) must be present and
      // MultiCurrencyPreferences (8.0) absent; at "1.0" every feature must be absent, since the
      // earliest recorded version is 1.1.
      if (v >= f.since) {
        EXPECT_GT(count(doc, f.xpath), 0u) << version << " lacks " << f.xpath;
      } else {
        EXPECT_EQ(count(doc, f.xpath), 0u) << version << " has " << f.xpath;
      }
    }
  }
}

}  // namespace
}  // namespace vxe::qbgen
