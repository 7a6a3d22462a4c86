/*
 * Writes the customer list, jobs included, as one CustomerQueryRs with a CustomerRet per model
 * customer in index order. Names, addresses, references, tax code and currency come from the
 * model. Phone, fax, balance, account number, credit limit, job status and dates and other
 * optional elements are drawn from a stream seeded with the options' seed and the "customers"
 * label. Some draws happen only when an edition or job test passes first, so adding, removing or
 * reordering a draw shifts every value drawn after it.
 */
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {
// Used only behind the NotUS gate; any edition that is neither UK nor AU maps to Canada.
const char* salesTaxCountry(const Edition& e) { return e.is(UK) ? "UK" : e.is(AU) ? "Australia" : "Canada"; }
}  // namespace

void writeCustomers(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  const CompanyModel& m = ctx.model;
  SplitMix64 rng(ctx.options.seed, "customers");
  if (m.customers.empty()) return;
  ctx.beginResponse("CustomerQueryRs");
  for (std::size_t i = 0; i < m.customers.size(); ++i) {
    const Customer& c = m.customers[i];
    // A customer with a parent is a job: it never gets a JobTitle, and it gets job status, dates
    // and description.
    const bool job = c.parent >= 0;
    out.open("CustomerRet");
    ctx.listHead(c, true);
    out.boolean("IsActive", c.active);
    if (e.has(12.0)) ctx.refIf("ClassRef", m.classes, c.classIndex);
    ctx.refIf("ParentRef", m.customers, c.parent);
    out.integer("Sublevel", c.sublevel);
    if (!c.companyName.empty()) out.text("CompanyName", c.companyName);
    if (!c.salutation.empty()) out.text("Salutation", c.salutation);
    if (!c.firstName.empty()) out.text("FirstName", c.firstName);
    if (!c.lastName.empty()) out.text("LastName", c.lastName);
    // The 20% draw is taken only for customers on 12.0 and later, thanks to short-circuit
    // evaluation; half of the titled customers become Owner.
    if (e.has(12.0) && !job && rng.chance(20))
      out.text("JobTitle", rng.chance(50) ? "Owner" : "Accounts Payable Clerk");
    if (c.hasBill) {
      ctx.address("BillAddress", c.bill);
      ctx.addressBlock("BillAddressBlock", c.bill);
    }
    if (c.hasShip) {
      ctx.address("ShipAddress", c.ship);
      ctx.addressBlock("ShipAddressBlock", c.ship);
      if (e.has(12.0)) {
        out.open("ShipToAddress");
        out.text("Name", "Ship To 1");
        // Only the first two address lines go into ShipToAddress, and empty ones are skipped.
        for (int l = 0; l < 2; ++l)
          if (!c.ship.lines[l].empty()) out.text(l == 0 ? "Addr1" : "Addr2", c.ship.lines[l]);
        out.text("City", c.ship.city);
        if (!c.ship.state.empty()) out.text("State", c.ship.state);
        out.text("PostalCode", c.ship.postalCode);
        out.boolean("DefaultShipTo", true);
        out.close("ShipToAddress");
      }
    }
    // A two-digit draw from 10 to 99 completes the number, e.g. 42 gives 555-0142.
    if (rng.chance(80)) out.text("Phone", "555-01" + std::to_string(rng.between(10, 99)));
    if (rng.chance(20)) out.text("Fax", "555-02" + std::to_string(rng.between(10, 99)));
    if (!c.email.empty()) out.text("Email", c.email);
    if (e.has(12.0) && !c.email.empty() && rng.chance(15)) out.text("Cc", "owner@customer.example");
    if (!c.firstName.empty()) out.text("Contact", c.firstName + " " + c.lastName);
    ctx.refIf("CustomerTypeRef", m.customerTypes, c.customerType);
    ctx.refIf("TermsRef", m.terms, c.terms);
    ctx.refIf("SalesRepRef", m.salesReps, c.rep);
    // The balance is drawn, not derived from the model: 40% are zero, the rest 1 to 2,500,000, and
    // the same value serves as both Balance and TotalBalance.
    const std::int64_t balance = rng.chance(40) ? 0 : rng.between(1, 2500000);
    out.amount("Balance", balance);
    out.amount("TotalBalance", balance);
    // taxCode defaults to 0, which the model reserves for the taxable default code.
    ctx.ref("SalesTaxCodeRef", m.taxCodes[static_cast<std::size_t>(c.taxCode)].ref);
    if (e.has(0, NotCAUK)) ctx.refIf("ItemSalesTaxRef", m.items, m.defaultTaxItem);
    if (e.has(6.0, NotUS)) out.text("SalesTaxCountry", salesTaxCountry(e));
    if (rng.chance(10)) out.text("ResaleNumber", "RS-" + std::to_string(rng.between(10000, 99999)));
    // The number is built from the customer's index: with a prefix draw, customer 5 becomes C1005,
    // or 001005 in one case in ten.
    if (rng.chance(70)) out.text("AccountNumber", (rng.chance(10) ? "00" : "C") + std::to_string(1000 + i));
    // Limits run in steps of 10000 from 100000 to 5000000, e.g. a draw of 37 gives 370000.
    if (rng.chance(40)) out.amount("CreditLimit", rng.between(10, 500) * 10000);
    // From 3.0 on, this assumes the model has at least one payment method to pick from.
    if (e.has(3.0) && rng.chance(50))
      ctx.ref("PreferredPaymentMethodRef", m.paymentMethods[rng.below(m.paymentMethods.size())]);
    if (job) {
      static constexpr const char* kStatus[] = {"Awarded", "Closed", "InProgress", "None", "NotAwarded", "Pending"};
      out.text("JobStatus", kStatus[rng.below(6)]);
      // The start falls within 400 days of the first transaction day, and the projected end lands
      // 30 to 229 days after it.
      const std::int64_t start = m.firstTxnDay + static_cast<std::int64_t>(rng.below(400));
      out.date("JobStartDate", start);
      out.date("JobProjectedEndDate", start + 30 + static_cast<std::int64_t>(rng.below(200)));
      // The description names the parent by its leaf name, not its full path.
      out.text("JobDesc", "Job for " + m.customers[static_cast<std::size_t>(c.parent)].name);
    }
    if (rng.chance(15)) out.text("Notes", "Prefers e-mail.\nCall before delivery, \"gate code\" 1234.");
    if (e.has(12.0)) out.text("PreferredDeliveryMethod", c.email.empty() ? "None" : "Email");
    // A country code followed by nine digits, e.g. CA123456789.
    if (e.has(8.0, NotUS) && rng.chance(50))
      out.text("TaxRegistrationNumber", e.country() + std::to_string(rng.between(100000000, 999999999)));
    if (ctx.features.currency)
      ctx.ref("CurrencyRef", m.currencies[static_cast<std::size_t>(c.currency < 0 ? 0 : c.currency)].ref);
    ctx.customValues(c.custom);
    out.close("CustomerRet");
  }
  ctx.endResponse("CustomerQueryRs");
}

}  // namespace vxe::qbgen
