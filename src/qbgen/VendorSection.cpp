/*
 * Writes the VendorQueryRs response, one VendorRet per vendor in the model. Each vendor's fields
 * come partly from the model and partly from a random stream keyed by the options' seed and
 * "vendors", so a seed repeats the same output. The edition's version and country decide which
 * elements appear. The draws follow one fixed sequence across all vendors, so adding or moving a
 * chance() call changes every later vendor's values.
 */
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

void writeVendors(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  const CompanyModel& m = ctx.model;
  SplitMix64 rng(ctx.options.seed, "vendors");
  // Nothing is drawn before this check, so an empty vendor list leaves no trace.
  if (m.vendors.empty()) return;
  ctx.beginResponse("VendorQueryRs");
  for (std::size_t i = 0; i < m.vendors.size(); ++i) {
    const Vendor& v = m.vendors[i];
    out.open("VendorRet");
    ctx.listHead(v, false);
    out.boolean("IsActive", v.active);
    if (e.has(6.0, NotUS)) out.boolean("IsTaxAgency", false);
    out.text("CompanyName", v.companyName);
    if (!v.firstName.empty()) out.text("FirstName", v.firstName);
    if (!v.lastName.empty()) out.text("LastName", v.lastName);
    if (v.hasAddress) {
      ctx.address("VendorAddress", v.address);
      ctx.addressBlock("VendorAddressBlock", v.address);
      if (e.has(11.0) && rng.chance(30)) ctx.address("ShipAddress", v.address);
    }
    if (rng.chance(85)) out.text("Phone", "555-03" + std::to_string(rng.between(10, 99)));
    if (!v.email.empty()) out.text("Email", v.email);
    if (!v.firstName.empty()) out.text("Contact", v.firstName + " " + v.lastName);
    out.text("NameOnCheck", v.companyName);
    // The account number derives from the position, so vendor 0 gets "V-20000".
    if (rng.chance(60)) out.text("AccountNumber", "V-" + std::to_string(20000 + i));
    ctx.refIf("TermsRef", m.terms, v.terms);
    if (rng.chance(30)) out.amount("CreditLimit", rng.between(1, 100) * 100000);
    if (e.is(US) && rng.chance(30)) out.text("VendorTaxIdent", "94-" + std::to_string(rng.between(1000000, 9999999)));
    // Set to true only in US editions, with a 20% chance; the draw happens only there, because the
    // && short-circuits.
    if (e.has(0, NotCAUK)) out.boolean("IsVendorEligibleFor1099", e.is(US) && rng.chance(20));
    out.amount("Balance", rng.chance(50) ? 0 : rng.between(1, 1500000));
    // Non-US editions from 8.0 describe the vendor's sales tax. The country is UK, Australia or
    // otherwise Canada.
    if (e.has(8.0, NotUS)) {
      ctx.ref("SalesTaxCodeRef", m.taxCodes[0].ref);
      out.text("SalesTaxCountry", e.is(UK) ? "UK" : e.is(AU) ? "Australia" : "Canada");
      out.boolean("IsSalesTaxAgency", false);
      if (rng.chance(50)) out.text("TaxRegistrationNumber", std::to_string(rng.between(100000000, 999999999)));
      out.text("ReportingPeriod", "Quarterly");
      out.boolean("IsTaxTrackedOnPurchases", true);
      ctx.refIf("TaxOnPurchasesAccountRef", m.accounts, m.salesTaxAccount);
      out.boolean("IsTaxTrackedOnSales", true);
      ctx.refIf("TaxOnSalesAccountRef", m.accounts, m.salesTaxAccount);
      out.boolean("IsTaxOnTax", false);
    }
    if (e.has(8.0) && rng.chance(40)) ctx.refIf("PrefillAccountRef", m.accounts, m.expenseAccount);
    if (ctx.features.currency)
      ctx.ref("CurrencyRef", m.currencies[static_cast<std::size_t>(v.currency < 0 ? 0 : v.currency)].ref);
    ctx.customValues(v.custom);
    out.close("VendorRet");
  }
  ctx.endResponse("VendorQueryRs");
}

}  // namespace vxe::qbgen
