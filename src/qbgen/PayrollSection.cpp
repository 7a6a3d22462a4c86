/*
 * Builds the payroll part of the output: two lists of payroll items taken from a fixed table of
 * four, then a run of paychecks. writeItems writes either the wage or the non-wage entries of that
 * table, and writePayroll calls it once for each kind. It then makes each paycheck, appending a
 * balanced three-posting ledger transaction and a matching Paycheck to the context. The report
 * section later pairs each Paycheck with its transaction through the stored ledger index.
 */
#include <array>

#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

struct PayrollItem {
  const char* name;
  const char* type;  // WageType or NonWageType
  bool wage;
};

// Table order fixes the ListID numbers: each item's id uses its 1-based position here, so
// reordering the table renames items.
constexpr std::array<PayrollItem, 4> kItems{{{"Salary", "Salary", true},
                                             {"Hourly Rate", "HourlyRegular", true},
                                             {"Federal Withholding", "Tax", false},
                                             {"Health Insurance (employee)", "Deduction", false}}};

// Paychecks start here in the sequence of transaction numbers, after any
// invoice's.
constexpr std::int64_t kFirstPaycheckNumber = 20'000'001;

void writeItems(GeneratorContext& ctx, bool wage) {
  auto& out = ctx.out;
  const CompanyModel& m = ctx.model;
  const char* response = wage ? "PayrollItemWageQueryRs" : "PayrollItemNonWageQueryRs";
  const char* ret = wage ? "PayrollItemWageRet" : "PayrollItemNonWageRet";
  ctx.beginResponse(response);
  int n = 0;
  for (const PayrollItem& item : kItems) {
    // n counts before the wage filter, so ids stay 1 to 4 across both lists; for example, Federal
    // Withholding is always D0003.
    ++n;
    if (item.wage != wage) continue;
    out.open(ret);
    out.preEscaped("ListID", "D000" + std::to_string(n) + "-1672531200");
    out.text("Name", item.name);
    out.boolean("IsActive", true);
    out.text(wage ? "WageType" : "NonWageType", item.type);
    // Wage items point at the expense account and non-wage items at the sales-tax account, which
    // also takes the paycheck liabilities below.
    if (wage)
      ctx.refIf("ExpenseAccountRef", m.accounts, m.expenseAccount);
    else
      ctx.refIf("LiabilityAccountRef", m.accounts, m.salesTaxAccount);
    out.close(ret);
  }
  ctx.endResponse(response);
}

}  // namespace

void writePayroll(GeneratorContext& ctx) {
  const CompanyModel& m = ctx.model;
  // All three accounts are indexed below and employees are taken round-robin, so any missing one
  // skips payroll entirely, item lists included.
  if (m.employees.empty() || m.bankAccount < 0 || m.expenseAccount < 0 || m.salesTaxAccount < 0) return;
  writeItems(ctx, true);
  writeItems(ctx, false);

  SplitMix64 rng(ctx.options.seed, "paychecks");
  const int count = ctx.options.paychecks;
  const std::int64_t span = m.lastTxnDay - m.firstTxnDay;
  for (int i = 0; i < count; ++i) {
    const Employee& employee = m.employees[static_cast<std::size_t>(i) % m.employees.size()];
    // Days spread evenly from the first to the last transaction day: with a span of 100 and 5
    // paychecks they fall 0, 25, 50, 75 and 100 days in; a single paycheck lands on the first day.
    const std::int64_t day = m.firstTxnDay + (count > 1 ? span * i / (count - 1) : 0);
    // The draws happen in this fixed order for each paycheck, and the insurance amount is drawn
    // only when its chance hits; reordering them changes every later paycheck.
    const bool hourly = rng.chance(50);
    const std::int64_t gross = rng.between(80000, 600000);
    // Withholding is 12% of gross, truncated: a gross of 123456 gives 14814.
    const std::int64_t withholding = gross * 12 / 100;
    const std::int64_t insurance = rng.chance(40) ? rng.between(2000, 15000) : 0;
    const std::int64_t net = gross - withholding - insurance;
    const std::int64_t utc = day * 86400 + 12 * 3600;

    LedgerTxn txn{.txnNumber = kFirstPaycheckNumber + i,
                  .type = "Paycheck",
                  .day = day,
                  .refNumber = std::to_string(5000 + i),
                  .name = employee.fullName,
                  .txnId = ctx.nextTxnId(utc),
                  .postings = {}};
    // The postings sum to zero: -net + gross - (withholding + insurance).
    txn.postings.push_back({m.bankAccount, -net, -1});
    txn.postings.push_back({m.expenseAccount, gross, -1});
    txn.postings.push_back({m.salesTaxAccount, -(withholding + insurance), -1});
    // The ledger size is read before the transaction is pushed, so it is the index that
    // transaction receives.
    Paycheck paycheck{ctx.ledger.size(), {}};
    paycheck.lines.push_back({hourly ? "Hourly Rate" : "Salary", -1, m.expenseAccount, gross});
    paycheck.lines.push_back({"Federal Withholding", gross, m.salesTaxAccount, -withholding});
    if (insurance != 0) paycheck.lines.push_back({"Health Insurance (employee)", -1, m.salesTaxAccount, -insurance});
    // The last line has no item name and is the net pay leaving the bank; together with the other
    // lines the amounts sum to zero.
    paycheck.lines.push_back({"", -1, m.bankAccount, -net});
    ctx.ledger.push_back(std::move(txn));
    ctx.paychecks.push_back(std::move(paycheck));
  }
}

}  // namespace vxe::qbgen
