#include <algorithm>

#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

constexpr const char* kBillMemos[] = {"Monthly restock", "Freight, \"expedited\"", "Parts & labour\r\nsee invoice",
                                      "Søren's quote #12", ""};

}  // namespace

// Bills of the vendors: a run of expense lines and a run of item lines of
// different lengths, so that the two lists stand side by side with gaps.
void writeBills(GeneratorContext& ctx) {
  const GeneratorOptions& o = ctx.options;
  const CompanyModel& m = ctx.model;
  const Edition& e = ctx.edition;
  auto& out = ctx.out;
  if (o.bills <= 0 || m.vendors.empty()) return;
  std::vector<int> purchasable;
  for (std::size_t i = 0; i < m.items.size(); ++i)
    if (m.items[i].kind == ItemKind::Inventory || m.items[i].kind == ItemKind::NonInventory ||
        m.items[i].kind == ItemKind::Service)
      purchasable.push_back(static_cast<int>(i));
  SplitMix64 rng(o.seed, "bills");
  ctx.beginResponse("BillQueryRs");
  for (int index = 0; index < o.bills; ++index) {
    const Vendor& v = m.vendors[rng.below(m.vendors.size())];
    const std::int64_t span = m.lastTxnDay - m.firstTxnDay;
    const std::int64_t day = m.firstTxnDay + (o.bills > 1 ? span * index / (o.bills - 1) : 0);
    const Stamp created{day * 86400 + rng.between(8 * 3600, 18 * 3600) - m.offsetMinutes * 60, m.offsetMinutes};
    const std::string txnId = ctx.nextTxnId(created.utcSeconds);
    // At least one line of each kind; together linesPerBill lines.
    const int lines = std::max(o.linesPerBill, 2);
    const int expenses = purchasable.empty()        ? lines
                         : o.billExpenseLines >= 0 ? std::min(o.billExpenseLines, lines)
                                                   : static_cast<int>(rng.between(1, lines - 1));
    const int itemLines = lines - expenses;
    std::vector<std::int64_t> amounts;
    std::int64_t total = 0;
    for (int j = 0; j < lines; ++j) {
      amounts.push_back(rng.between(500, 250000));
      total += amounts.back();
    }
    const bool paid = rng.chance(40);

    out.open("BillRet");
    out.preEscaped("TxnID", txnId);
    out.dateTime("TimeCreated", created);
    out.dateTime("TimeModified", created);
    out.integer("EditSequence", created.utcSeconds);
    out.integer("TxnNumber", 500000 + index + 1);
    ctx.ref("VendorRef", v.ref);
    ctx.refIf("APAccountRef", m.accounts, m.apAccount);
    out.date("TxnDate", day);
    out.date("DueDate", day + 30);
    out.amount("AmountDue", total);
    if (ctx.features.currency) {
      ctx.ref("CurrencyRef", m.currencies[static_cast<std::size_t>(v.currency < 0 ? 0 : v.currency)].ref);
      out.text("ExchangeRate", "1");
    }
    out.text("RefNumber", "B-" + std::to_string(index + 1));
    ctx.refIf("TermsRef", m.terms, v.terms);
    const char* memo = kBillMemos[rng.below(std::size(kBillMemos))];
    if (*memo) out.text("Memo", memo);
    if (e.has(2.0)) out.boolean("IsPaid", paid);
    for (int j = 0; j < expenses; ++j) {
      out.open("ExpenseLineRet");
      out.preEscaped("TxnLineID", ctx.nextTxnId(created.utcSeconds));
      ctx.refIf("AccountRef", m.accounts, m.expenseAccount);
      out.amount("Amount", amounts[static_cast<std::size_t>(j)]);
      if (rng.chance(50)) out.text("Memo", "Expense " + std::to_string(j + 1));
      if (e.has(2.0)) out.text("BillableStatus", rng.chance(70) ? "NotBillable" : "Billable");
      out.close("ExpenseLineRet");
    }
    for (int j = 0; j < itemLines; ++j) {
      const Item& item = m.items[static_cast<std::size_t>(purchasable[rng.below(purchasable.size())])];
      const std::int64_t amount = amounts[static_cast<std::size_t>(expenses + j)];
      out.open("ItemLineRet");
      out.preEscaped("TxnLineID", ctx.nextTxnId(created.utcSeconds));
      ctx.ref("ItemRef", item.ref);
      out.text("Desc", item.name);
      out.integer("Quantity", 1);
      out.amount("Cost", amount);
      out.amount("Amount", amount);
      if (e.has(2.0)) out.text("BillableStatus", "NotBillable");
      out.close("ItemLineRet");
    }
    out.amount("OpenAmount", paid ? 0 : total);
    out.close("BillRet");
    out.flushIfLarge();
  }
  ctx.endResponse("BillQueryRs");
}

}  // namespace vxe::qbgen
