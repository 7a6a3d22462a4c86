/*
 * Writes the company's own record as one CompanyQueryRs response holding a single CompanyRet. One
 * address is built from the edition's country and written five times: as structured Address,
 * LegalAddress and CompanyAddressForCustomer, and as the two address blocks. Phone, fiscal-year
 * months and the US-only tax identifiers also follow the country, while other elements appear only
 * from the version the edition's has() check names.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeCompanyInfo(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  // The two street lines are shared by every edition; the UK branch sets no state, so its State
  // stays empty.
  Address a;
  a.lines[0] = "12 Wharf Road";
  a.lines[1] = "Unit 3";
  if (e.is(US)) a.city = "Bayshore", a.state = "CA", a.postalCode = "94326", a.country = "US";
  if (e.is(CA)) a.city = "Vancouver", a.state = "BC", a.postalCode = "V6B 1A1", a.country = "Canada";
  if (e.is(UK)) a.city = "Bristol", a.postalCode = "BS1 4ST", a.country = "United Kingdom";
  if (e.is(AU)) a.city = "Fremantle", a.state = "WA", a.postalCode = "6160", a.country = "Australia";

  ctx.beginResponse("CompanyQueryRs");
  out.open("CompanyRet");
  if (e.has(3.0)) out.boolean("IsSampleCompany", false);
  out.text("CompanyName", ctx.model.companyName);
  out.text("LegalCompanyName", ctx.model.companyName);
  ctx.address("Address", a);
  ctx.addressBlock("AddressBlock", a);
  ctx.address("LegalAddress", a);
  ctx.address("CompanyAddressForCustomer", a);
  ctx.addressBlock("CompanyAddressBlockForCustomer", a);
  // Any edition that is not US, UK or AU falls through to the last number, which is the Canadian
  // one.
  out.text("Phone", e.is(US)   ? "(415) 555-0142"
                    : e.is(UK) ? "0117 496 0123"
                    : e.is(AU) ? "(08) 9555 0142"
                               : "604-555-0142");
  out.text("Email", "accounts@harbourfinch.example");
  out.text("CompanyWebSite", "https://harbourfinch.example");
  // Both the fiscal and the income-tax year start in April for UK, July for AU and January
  // otherwise.
  out.text("FirstMonthFiscalYear", e.is(UK) ? "April" : e.is(AU) ? "July" : "January");
  out.text("FirstMonthIncomeTaxYear", e.is(UK) ? "April" : e.is(AU) ? "July" : "January");
  out.text("CompanyType", "Wholesale & Retail");
  // EIN and TaxForm are written only for the US edition, from 2.0 and 2.1 respectively.
  if (e.has(2.0) && e.is(US)) out.text("EIN", "94-3216540");
  if (e.has(2.1) && e.is(US)) out.text("TaxForm", "Form1120S");
  if (e.has(8.0)) {
    out.open("AccountantCopy");
    out.boolean("AccountantCopyExists", false);
    out.close("AccountantCopy");
  }
  out.close("CompanyRet");
  ctx.endResponse("CompanyQueryRs");
}

}  // namespace vxe::qbgen
