/*
 * Writes the AccountQueryRs response: one AccountRet for each model account, in model order. Which
 * fields appear depends on the edition's version and country and on the currency feature. Some
 * values are derived rather than stored: the bank number, the balances, the tax-account flag and
 * the cash-flow class.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeAccounts(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  const CompanyModel& m = ctx.model;
  ctx.beginResponse("AccountQueryRs");
  for (const Account& a : m.accounts) {
    out.open("AccountRet");
    ctx.listHead(a, true);
    out.boolean("IsActive", a.active);
    ctx.refIf("ParentRef", m.accounts, a.parent);
    out.integer("Sublevel", a.sublevel);
    out.text("AccountType", a.type);
    if (!a.special.empty() && e.has(2.1)) out.text("SpecialAccountType", a.special);
    // True only for the account whose special type is SalesTaxPayable.
    if (e.has(6.0, NotUS)) out.boolean("IsTaxAccount", a.special == "SalesTaxPayable");
    if (!a.number.empty()) out.text("AccountNumber", a.number);
    // Built from the account number: number "1000" gives "001000-7731".
    if (a.type == "Bank" && e.has(2.0)) out.text("BankNumber", "00" + a.number + "-7731");
    if (!a.desc.empty()) out.text("Desc", a.desc);
    // NonPosting accounts get neither balance, and TotalBalance repeats the account's own balance.
    if (a.type != "NonPosting") {
      out.amount("Balance", a.balanceCents);
      out.amount("TotalBalance", a.balanceCents);
    }
    // Income accounts take the first tax code and Expense accounts the second, so taxCodes needs
    // at least two entries.
    if (e.has(6.0, NotUS) && (a.type == "Income" || a.type == "Expense"))
      ctx.ref("SalesTaxCodeRef", m.taxCodes[a.type == "Income" ? 0 : 1].ref);
    if (a.taxLineId != 0 && e.has(2.1, NotUK)) {
      out.open("TaxLineInfoRet");
      out.integer("TaxLineID", a.taxLineId);
      out.text("TaxLineName", a.taxLineName);
      out.close("TaxLineInfoRet");
    }
    if (e.has(2.1)) {
      const std::string& t = a.type;
      // "FixedAsset" gives Investing, "AccountsPayable" gives Operating, and "Bank" or "Income"
      // gives NotApplicable.
      const char* flow = t == "FixedAsset"                           ? "Investing"
                         : t == "Equity" || t == "LongTermLiability" ? "Financing"
                         : t == "OtherCurrentAsset" || t == "OtherCurrentLiability" || t == "AccountsReceivable" ||
                                 t == "AccountsPayable"
                             ? "Operating"
                             : "NotApplicable";
      out.text("CashFlowClassification", flow);
    }
    if (ctx.features.currency)
      ctx.ref("CurrencyRef", m.currencies[static_cast<std::size_t>(a.currency < 0 ? 0 : a.currency)].ref);
    out.close("AccountRet");
  }
  ctx.endResponse("AccountQueryRs");
}

}  // namespace vxe::qbgen
