// Checks, credit card charges and credits, journal entries, deposits, time
// entries and transfers: `banking` records of each kind, spread over the
// company's transaction period. Each kind draws its own random numbers, so
// adding one leaves the others as they were.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

// Memos with quotes, an ampersand, non-ASCII letters, a tab and a CR LF pair, all written through
// out_.text.
constexpr const char* kMemos[] = {"Monthly supplies",   "Freight, \"rush\" order", "Per invoice #4471",
                                  "Søren & Co — parts", "Split;\tsee receipt",     "Reimbursed\r\nby client"};

// Each section builds its own writer, seeded with options.seed and the section's kind as stream
// name. All records of that kind draw from that one sequence, in record order.
class BankingWriter {
 public:
  BankingWriter(GeneratorContext& ctx, const char* stream)
      : ctx_(ctx), out_(ctx.out), e_(ctx.edition), f_(ctx.features), m_(ctx.model), rng_(ctx.options.seed, stream) {
    // Collects model item indexes in model order: service, inventory, non-inventory and
    // other-charge items can be bought, and service items alone feed time entries.
    for (std::size_t i = 0; i < m_.items.size(); ++i) {
      const ItemKind k = m_.items[i].kind;
      if (k == ItemKind::Service || k == ItemKind::Inventory || k == ItemKind::NonInventory ||
          k == ItemKind::OtherCharge)
        purchasable_.push_back(static_cast<int>(i));
      if (k == ItemKind::Service) services_.push_back(static_cast<int>(i));
    }
  }

  // Linear search by full name. When no account matches, the bank account is used, so a company
  // without "Savings" transfers from the bank account to itself.
  int account(const char* fullName) const {
    for (std::size_t i = 0; i < m_.accounts.size(); ++i)
      if (m_.accounts[i].fullName == fullName) return static_cast<int>(i);
    return m_.bankAccount;
  }

  // The day and creation stamp of record `index` of `count`.
  std::int64_t day(int index, int count) {
    const std::int64_t span = m_.lastTxnDay - m_.firstTxnDay;
    // Spreads records evenly, then jitters by up to two days. With first day 100, last day 200,
    // count 5 and index 2: 100 + 100*2/4 = 150, plus a value in [-2, 2]. A single record starts at
    // the first day.
    const std::int64_t d = m_.firstTxnDay + (count > 1 ? span * index / (count - 1) : 0) + rng_.between(-2, 2);
    return std::clamp(d, m_.firstTxnDay, m_.lastTxnDay);
  }
  void head(std::int64_t d, int number) {
    // Picks a local time between 08:00 and 18:00 on day d and subtracts the offset to get UTC
    // seconds. The stamp keeps the offset for writing.
    created_ = Stamp{d * 86400 + rng_.between(8 * 3600, 18 * 3600) - m_.offsetMinutes * 60, m_.offsetMinutes};
    Stamp modified = created_;
    // One record in four is modified between an hour and thirty days after creation. EditSequence
    // then follows the modified time.
    if (rng_.chance(25)) modified.utcSeconds += rng_.between(3600, 30 * 86400);
    // head must run before any line: lineId draws its IDs from the created_ it sets here.
    out_.preEscaped("TxnID", ctx_.nextTxnId(created_.utcSeconds));
    out_.dateTime("TimeCreated", created_);
    out_.dateTime("TimeModified", modified);
    out_.integer("EditSequence", modified.utcSeconds);
    out_.integer("TxnNumber", number);
  }
  std::string lineId() { return ctx_.nextTxnId(created_.utcSeconds); }

  int pickClass() { return rng_.chance(40) ? static_cast<int>(rng_.below(m_.classes.size())) : -1; }
  int pickCustomer() {
    return !m_.customers.empty() && rng_.chance(40) ? static_cast<int>(rng_.below(m_.customers.size())) : -1;
  }
  const char* memo() { return kMemos[rng_.below(std::size(kMemos))]; }
  void billable(int customer) {
    if (!e_.has(2.0)) return;
    static constexpr const char* kStatus[] = {"Billable", "NotBillable", "HasBeenBilled"};
    // A line with a customer is HasBeenBilled one time in three and Billable otherwise. A line
    // without one is NotBillable.
    out_.preEscaped("BillableStatus", customer >= 0 ? kStatus[rng_.below(3) == 1 ? 2 : 0] : kStatus[1]);
  }
  void taxCode() {
    if (e_.has(6.0, NotUS)) ctx_.ref("SalesTaxCodeRef", m_.taxCodes[rng_.below(2)].ref);
  }
  // The currency of a foreign payee or payer, and its rate; -1 for the home currency.
  int currencyOf(int listCurrency) { return f_.currency && e_.has(8.0) && listCurrency > 0 ? listCurrency : -1; }
  void currency(int c) {
    if (c < 0) return;
    ctx_.ref("CurrencyRef", m_.currencies[static_cast<std::size_t>(c)].ref);
    // Integer division drops the rate's last two micro digits before it is written with four
    // decimals: rateMicro 1234567 becomes 12345, that is 1.2345.
    out_.decimal("ExchangeRate", m_.currencies[static_cast<std::size_t>(c)].rateMicro / 100, 4);
  }

  // ---- checks, charges and credits ---------------------------------------
  struct PurchaseLine {
    bool expense = true;
    int target = -1;  // account or item
    std::int64_t qtyMilli = 1000, costCents = 0, amount = 0;
    int customer = -1, cls = -1;
  };
  std::vector<PurchaseLine> purchaseLines() {
    std::vector<PurchaseLine> lines;
    const int expenses = static_cast<int>(rng_.between(0, 3));
    // When no expense lines were drawn, at least one item line is drawn. A purchase therefore has
    // lines unless no purchasable items exist, in which case it can have none and a total of 0.
    const int items = purchasable_.empty() ? 0 : static_cast<int>(rng_.between(expenses == 0 ? 1 : 0, 3));
    for (int j = 0; j < expenses; ++j) {
      PurchaseLine l;
      l.target = rng_.chance(70) ? m_.expenseAccount : m_.cogsAccount;
      l.amount = rng_.between(500, 250000);
      l.customer = pickCustomer();
      l.cls = pickClass();
      lines.push_back(l);
    }
    for (int j = 0; j < items; ++j) {
      PurchaseLine l;
      l.expense = false;
      l.target = purchasable_[rng_.below(purchasable_.size())];
      l.qtyMilli = rng_.between(1, 40) * 1000;
      l.costCents = rng_.between(100, 20000);
      // A quantity in thousandths times a unit cost in cents: 3000 (3 units) at 250 cents gives
      // 750 cents.
      l.amount = l.qtyMilli * l.costCents / 1000;
      l.customer = pickCustomer();
      l.cls = pickClass();
      lines.push_back(l);
    }
    return lines;
  }
  void purchaseLine(const PurchaseLine& l) {
    if (l.expense) {
      out_.open("ExpenseLineRet");
      out_.preEscaped("TxnLineID", lineId());
      ctx_.ref("AccountRef", m_.accounts[static_cast<std::size_t>(l.target)].ref);
      out_.amount("Amount", l.amount);
      if (rng_.chance(50)) out_.text("Memo", memo());
      ctx_.refIf("CustomerRef", m_.customers, l.customer);
      ctx_.refIf("ClassRef", m_.classes, l.cls);
      taxCode();
      billable(l.customer);
      out_.close("ExpenseLineRet");
      return;
    }
    const Item& it = m_.items[static_cast<std::size_t>(l.target)];
    const bool stock = it.kind == ItemKind::Inventory;
    out_.open("ItemLineRet");
    out_.preEscaped("TxnLineID", lineId());
    ctx_.ref("ItemRef", it.ref);
    // Site, bin and serial or lot fields go on inventory lines only, each gated by its feature and
    // edition.
    if (stock && f_.sites && e_.has(10.0, NotAU) && !m_.sites.empty()) ctx_.ref("InventorySiteRef", m_.sites[0]);
    if (stock && f_.bins && e_.has(12.0, NotAU) && !m_.bins.empty()) ctx_.ref("InventorySiteLocationRef", m_.bins[0]);
    if (stock && f_.serialLot && e_.has(11.0, NotAU))
      out_.text(f_.lotNumbers ? "LotNumber" : "SerialNumber", "SN-" + std::to_string(rng_.between(1000, 9999)));
    if (!it.desc.empty()) out_.text("Desc", it.desc);
    out_.decimal("Quantity", l.qtyMilli, 3);
    if (f_.units && e_.has(7.0) && it.uomSet >= 0) out_.text("UnitOfMeasure", "Each");
    out_.amount("Cost", l.costCents);
    out_.amount("Amount", l.amount);
    ctx_.refIf("CustomerRef", m_.customers, l.customer);
    ctx_.refIf("ClassRef", m_.classes, l.cls);
    taxCode();
    billable(l.customer);
    out_.close("ItemLineRet");
  }

  // `kind` "Check", "CreditCardCharge" or "CreditCardCredit".
  void purchase(const std::string& kind, int index, int count) {
    const std::int64_t d = day(index, count);
    // Needs a vendor; writeBankingTxns runs purchases only when the model has vendors.
    const int payee = static_cast<int>(rng_.below(m_.vendors.size()));
    const Vendor& v = m_.vendors[static_cast<std::size_t>(payee)];
    const std::vector<PurchaseLine> lines = purchaseLines();
    std::int64_t total = 0;
    for (const PurchaseLine& l : lines) total += l.amount;
    const int cur = currencyOf(v.currency);
    const bool check = kind == "Check";

    out_.open(kind + "Ret");
    head(d, index + 1);
    // Checks draw on the bank account. Card charges and credits draw on "Visa Card", or on the
    // bank account when it is missing.
    ctx_.ref("AccountRef", m_.accounts[static_cast<std::size_t>(check ? m_.bankAccount : account("Visa Card"))].ref);
    ctx_.ref("PayeeEntityRef", v.ref);
    // Checks take a numeric RefNumber before TxnDate (5000 + index). Card records take "CC-" plus
    // (100 + index) after the currency.
    if (check) out_.integer("RefNumber", 5000 + index);
    out_.date("TxnDate", d);
    out_.amount("Amount", total);
    currency(cur);
    if (!check) out_.text("RefNumber", "CC-" + std::to_string(100 + index));
    if (rng_.chance(60)) out_.text("Memo", memo());
    if (check && v.hasAddress) ctx_.address("Address", v.address);
    if (check) out_.boolean("IsToBePrinted", rng_.chance(20));
    // Expense lines are written before item lines, whatever order they were drawn in.
    for (const PurchaseLine& l : lines)
      if (l.expense) purchaseLine(l);
    for (const PurchaseLine& l : lines)
      if (!l.expense) purchaseLine(l);
    out_.close(kind + "Ret");
  }

  // ---- journal entries, deposits, time, transfers -------------------------
  void journalEntry(int index, int count) {
    const std::int64_t d = day(index, count);
    // In 30% of entries, when the company has foreign currencies, a currency other than the home
    // one (index 1 to size-1) is picked.
    const int cur = f_.currency && e_.has(8.0) && m_.currencies.size() > 1 && rng_.chance(30)
                        ? static_cast<int>(1 + rng_.below(m_.currencies.size() - 1))
                        : -1;
    out_.open("JournalEntryRet");
    head(d, index + 1);
    out_.date("TxnDate", d);
    out_.text("RefNumber", "JE-" + std::to_string(index + 1));
    if (e_.has(3.0)) out_.boolean("IsAdjustment", rng_.chance(10));
    if (e_.has(8.0)) {
      out_.boolean("IsHomeCurrencyAdjustment", false);
      out_.boolean("IsAmountsEnteredInHomeCurrency", cur < 0);
    }
    currency(cur);
    const int pairs = static_cast<int>(rng_.between(1, 3));
    for (int p = 0; p < pairs; ++p) {
      const std::int64_t amount = rng_.between(100, 500000);
      const int customer = pickCustomer();
      // Each pair writes a debit and a credit of the same amount, so every entry balances. side[7]
      // is the letter after "Journal", 'D' only for the debit line.
      for (const char* side : {"JournalDebitLine", "JournalCreditLine"}) {
        const bool debit = side[7] == 'D';
        out_.open(side);
        out_.preEscaped("TxnLineID", lineId());
        ctx_.ref("AccountRef", m_.accounts[static_cast<std::size_t>(debit ? m_.expenseAccount : m_.bankAccount)].ref);
        out_.amount("Amount", amount);
        out_.text("Memo", memo());
        // Only debit lines carry the customer, class and billable status, so pickClass draws only
        // for them.
        if (debit) ctx_.refIf("EntityRef", m_.customers, customer);
        if (debit) ctx_.refIf("ClassRef", m_.classes, pickClass());
        if (e_.has(3.0) && debit) billable(customer);
        out_.close(side);
      }
    }
    out_.close("JournalEntryRet");
  }

  void deposit(int index, int count) {
    const std::int64_t d = day(index, count);
    struct DepositLine {
      int customer;
      std::int64_t amount;
    };
    std::vector<DepositLine> lines;
    const int n = static_cast<int>(rng_.between(1, 4));
    std::int64_t total = 0;
    for (int j = 0; j < n; ++j) {
      // One line in ten, or every line when there are no customers, has no customer. Customer
      // lines are taken from undeposited funds and the others from the income account.
      lines.push_back({m_.customers.empty() || rng_.chance(10) ? -1 : static_cast<int>(rng_.below(m_.customers.size())),
                       rng_.between(1000, 400000)});
      total += lines.back().amount;
    }
    out_.open("DepositRet");
    head(d, index + 1);
    out_.date("TxnDate", d);
    ctx_.ref("DepositToAccountRef", m_.accounts[static_cast<std::size_t>(m_.bankAccount)].ref);
    if (rng_.chance(50)) out_.text("Memo", memo());
    out_.amount("DepositTotal", total);
    // Writes the home currency and its rate.
    if (f_.currency && e_.has(8.0)) currency(0);
    for (const DepositLine& l : lines) {
      out_.open("DepositLineRet");
      out_.preEscaped("TxnLineID", lineId());
      ctx_.refIf("EntityRef", m_.customers, l.customer);
      ctx_.ref("AccountRef",
               m_.accounts[static_cast<std::size_t>(l.customer >= 0 ? m_.undepositedFunds : m_.incomeAccount)].ref);
      if (rng_.chance(30)) out_.text("Memo", memo());
      if (l.customer >= 0) out_.integer("CheckNumber", rng_.between(100, 9999));
      if (!m_.paymentMethods.empty())
        ctx_.ref("PaymentMethodRef", m_.paymentMethods[rng_.below(m_.paymentMethods.size())]);
      ctx_.refIf("ClassRef", m_.classes, pickClass());
      out_.amount("Amount", l.amount);
      out_.close("DepositLineRet");
    }
    out_.close("DepositRet");
  }

  void timeEntry(int index, int count) {
    const std::int64_t d = day(index, count);
    const int customer = pickCustomer();
    out_.open("TimeTrackingRet");
    head(d, index + 1);
    out_.date("TxnDate", d);
    // The worker is a vendor picked at random. Time entries, like purchases, are written only when
    // vendors exist.
    ctx_.ref("EntityRef", m_.vendors[rng_.below(m_.vendors.size())].ref);
    ctx_.refIf("CustomerRef", m_.customers, customer);
    if (!services_.empty())
      ctx_.ref("ItemServiceRef", m_.items[static_cast<std::size_t>(services_[rng_.below(services_.size())])].ref);
    // An ISO 8601 duration such as "PT3H25M0S", from 0 to 12 hours and 0 to 59 minutes.
    out_.preEscaped("Duration",
                    "PT" + std::to_string(rng_.between(0, 12)) + "H" + std::to_string(rng_.between(0, 59)) + "M0S");
    ctx_.refIf("ClassRef", m_.classes, pickClass());
    if (rng_.chance(50)) out_.text("Notes", memo());
    if (e_.has(6.0)) billable(customer);
    out_.close("TimeTrackingRet");
  }

  void transfer(int index, int count) {
    const std::int64_t d = day(index, count);
    out_.open("TransferRet");
    head(d, index + 1);
    out_.date("TxnDate", d);
    // Half the transfers go from the bank account to "Savings", the rest the other way.
    const bool outgoing = rng_.chance(50);
    ctx_.ref("TransferFromAccountRef",
             m_.accounts[static_cast<std::size_t>(outgoing ? m_.bankAccount : account("Savings"))].ref);
    ctx_.ref("TransferToAccountRef",
             m_.accounts[static_cast<std::size_t>(outgoing ? account("Savings") : m_.bankAccount)].ref);
    ctx_.refIf("ClassRef", m_.classes, pickClass());
    out_.amount("Amount", rng_.between(10000, 2000000));
    if (rng_.chance(60)) out_.text("Memo", memo());
    out_.close("TransferRet");
  }

 private:
  GeneratorContext& ctx_;
  XmlStream& out_;
  const Edition& e_;
  const Features& f_;
  const CompanyModel& m_;
  SplitMix64 rng_;
  Stamp created_{};
  std::vector<int> purchasable_, services_;
};

// Writes the response of `kind` with `count` records, each by `record`;
// nothing for none.
template <class Record>
void section(GeneratorContext& ctx, const std::string& kind, int count, Record record) {
  // With no records, neither a writer nor a response element is made.
  if (count <= 0) return;
  BankingWriter writer(ctx, kind.c_str());
  ctx.beginResponse(kind + "QueryRs");
  for (int i = 0; i < count; ++i) {
    record(writer, i, count);
    // Lets the stream write out its buffer after each record once it has grown large.
    ctx.out.flushIfLarge();
  }
  ctx.endResponse(kind + "QueryRs");
}

}  // namespace

void writeBankingTxns(GeneratorContext& ctx) {
  const GeneratorOptions& o = ctx.options;
  // A negative per-kind count falls back to the shared banking count.
  const auto count = [&o](int own) { return own >= 0 ? own : o.banking; };
  // Purchases and time entries pick a vendor with below(size), which needs at least one vendor.
  const bool payees = !ctx.model.vendors.empty();
  const std::pair<const char*, int> purchases[] = {{"Check", count(o.checks)},
                                                   {"CreditCardCharge", count(o.cardCharges)},
                                                   {"CreditCardCredit", count(o.cardCredits)}};
  for (const auto& [kind, n] : purchases)
    if (payees) section(ctx, kind, n, [type = kind](BankingWriter& w, int i, int c) { w.purchase(type, i, c); });
  section(ctx, "JournalEntry", count(o.journalEntries), [](BankingWriter& w, int i, int n) { w.journalEntry(i, n); });
  // Deposits arrived with version 2.0, transfers with 12.0.
  if (ctx.edition.has(2.0))
    section(ctx, "Deposit", count(o.deposits), [](BankingWriter& w, int i, int n) { w.deposit(i, n); });
  if (payees)
    section(ctx, "TimeTracking", count(o.timeEntries), [](BankingWriter& w, int i, int n) { w.timeEntry(i, n); });
  if (ctx.edition.has(12.0))
    section(ctx, "Transfer", count(o.transfers), [](BankingWriter& w, int i, int n) { w.transfer(i, n); });
}

}  // namespace vxe::qbgen
