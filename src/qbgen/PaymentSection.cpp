// Payments received from customers for their invoices and statement
// charges, and bills paid by check or credit card. Each payment is applied
// to documents of one customer or vendor that the company holds, and is
// dated after the last of them.

#include <algorithm>
#include <string>
#include <vector>

#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

// The empty last entry means no Memo element is written; the fourth entry holds a CR LF pair and
// the third holds embedded quotes.
constexpr const char* kMemos[] = {"Thank you", "Invoices in full", "Part payment, \"balance\" to follow",
                                  "Remittance #8812\r\nper statement", ""};

// Picks the documents a payment is applied to: up to `lines` documents of
// the party of a document drawn at random, taken in turn from its list.
class Applications {
 public:
  // Groups document indices by party in input order and stores each document's place within its
  // party's group; party must be non-negative. For parties [2, 0, 2], byParty_ becomes {0: [1], 2:
  // [0, 2]} and position_ becomes [0, 0, 1].
  explicit Applications(const std::vector<OpenDocument>& documents) : documents_(documents) {
    for (std::size_t i = 0; i < documents.size(); ++i) {
      const auto party = static_cast<std::size_t>(documents[i].party);
      if (byParty_.size() <= party) byParty_.resize(party + 1);
      position_.push_back(byParty_[party].size());
      byParty_[party].push_back(static_cast<int>(i));
    }
  }

  bool empty() const { return documents_.empty(); }

  std::vector<const OpenDocument*> draw(SplitMix64& rng, int lines) const {
    const std::size_t start = rng.below(documents_.size());
    const std::vector<int>& own = byParty_[static_cast<std::size_t>(documents_[start].party)];
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(lines, 0)), own.size());
    std::vector<const OpenDocument*> chosen;
    for (std::size_t k = 0; k < n; ++k)
      chosen.push_back(&documents_[static_cast<std::size_t>(own[(position_[start] + k) % own.size()])]);
    if (chosen.empty()) chosen.push_back(&documents_[start]);  // names the party of a payment applied to nothing
    return chosen;
  }

 private:
  // Refers to the caller's vector, which must outlive this object and stay unchanged, since the
  // stored indices and the returned pointers point into it.
  const std::vector<OpenDocument>& documents_;
  std::vector<std::vector<int>> byParty_;
  std::vector<std::size_t> position_;
};

// The day after the last document paid, by up to a month; the company's
// last day at the latest.
std::int64_t paymentDay(SplitMix64& rng, const CompanyModel& m, const std::vector<const OpenDocument*>& paid) {
  // Starting from firstTxnDay keeps the day from falling before it. Days 100 and 120, with
  // firstTxnDay 90, lastTxnDay 140 and a draw of 30, give min(150, 140) = 140.
  std::int64_t last = m.firstTxnDay;
  for (const OpenDocument* d : paid) last = std::max(last, d->day);
  return std::min(last + rng.between(0, 30), m.lastTxnDay);
}

struct Applied {
  const OpenDocument* document;
  std::int64_t amount;
  std::int64_t discount;
};

std::vector<Applied> applyAmounts(SplitMix64& rng, const std::vector<const OpenDocument*>& documents) {
  std::vector<Applied> applied;
  for (const OpenDocument* d : documents) {
    // A 5% draw gives a 2% discount (amount / 50). An 85% draw then pays the rest; otherwise half
    // is paid. For 10000: a full payment is 9800 plus a 200 discount, leaving 0; a half payment
    // with the discount is 5000, leaving 4800.
    std::int64_t discount = rng.chance(5) ? d->amount / 50 : 0;
    const std::int64_t amount = rng.chance(85) ? d->amount - discount : d->amount / 2;
    // Keeps payment plus discount within the document amount by dropping the discount when the two
    // would exceed it.
    if (amount + discount > d->amount) discount = 0;
    applied.push_back({d, amount, discount});
  }
  return applied;
}

void appliedTo(GeneratorContext& ctx, const Applied& a, int discountAccount) {
  auto& out = ctx.out;
  out.open("AppliedToTxnRet");
  out.preEscaped("TxnID", a.document->txnId);
  out.preEscaped("TxnType", a.document->type);
  out.date("TxnDate", a.document->day);
  if (!a.document->refNumber.empty()) out.text("RefNumber", a.document->refNumber);
  // The balance reflects only this one payment, taken from the document's full amount.
  out.amount("BalanceRemaining", a.document->amount - a.amount - a.discount);
  out.amount("Amount", a.amount);
  if (a.discount != 0) {
    out.amount("DiscountAmount", a.discount);
    ctx.refIf("DiscountAccountRef", ctx.model.accounts, discountAccount);
  }
  out.close("AppliedToTxnRet");
}

// Returns the first account whose fullName matches exactly, found by linear search, or the
// fallback index when none matches.
int accountNamed(const CompanyModel& m, const char* name, int fallback) {
  for (std::size_t i = 0; i < m.accounts.size(); ++i)
    if (m.accounts[i].fullName == name) return static_cast<int>(i);
  return fallback;
}

}  // namespace

void writeReceivePayments(GeneratorContext& ctx) {
  const GeneratorOptions& o = ctx.options;
  const CompanyModel& m = ctx.model;
  const Edition& e = ctx.edition;
  auto& out = ctx.out;
  const DocumentCounts& counts = o.receivePayments;
  const Applications applications(ctx.receivables);
  // Nothing is written when no payments are requested, there are no receivables, or the edition
  // lacks 1.1.
  if (counts.count <= 0 || applications.empty() || !e.has(1.1)) return;
  SplitMix64 rng(o.seed, "receive payments");
  const int discountAccount = accountNamed(m, "Other Income", m.incomeAccount);
  ctx.beginResponse("ReceivePaymentQueryRs");
  for (int index = 0; index < counts.count; ++index) {
    // Now and then a payment on account, applied to nothing yet.
    const bool onAccount = rng.chance(2);
    // An on-account payment asks for zero lines, so draw returns just the start document, which
    // only names the customer; applied stays empty.
    const std::vector<const OpenDocument*> documents = applications.draw(rng, onAccount ? 0 : counts.lines);
    // Receivable parties are used as indices into m.customers.
    const Customer& c = m.customers[static_cast<std::size_t>(documents.front()->party)];
    const std::int64_t day = paymentDay(rng, m, documents);
    std::vector<Applied> applied;
    if (!onAccount) applied = applyAmounts(rng, documents);
    std::int64_t total = 0;
    for (const Applied& a : applied) total += a.amount;
    // An on-account payment's total is just the unused amount, drawn from 1000 to 50000. Otherwise
    // unused is 0 and the total is the sum of the applied amounts.
    const std::int64_t unused = onAccount ? rng.between(1000, 50000) : 0;
    total += unused;

    out.open("ReceivePaymentRet");
    // Transaction numbers start at 41,000,001 here, and at 42,000,001 and 43,000,001 for bill
    // checks and cards, which keeps the three ranges apart for counts under a million.
    ctx.txnHead(rng, day, 41'000'001 + index);
    ctx.ref("CustomerRef", c.ref);
    ctx.refIf("ARAccountRef", m.accounts, m.arAccount);
    out.date("TxnDate", day);
    out.integer("RefNumber", rng.between(1000, 99999));
    out.amount("TotalAmount", total);
    ctx.ref("PaymentMethodRef", m.paymentMethods[rng.below(m.paymentMethods.size())]);
    const char* memo = kMemos[rng.below(std::size(kMemos))];
    if (*memo) out.text("Memo", memo);
    // 70% of payments go to undeposited funds and the rest to the bank account.
    ctx.refIf("DepositToAccountRef", m.accounts, rng.chance(70) ? m.undepositedFunds : m.bankAccount);
    out.amount("UnusedPayment", unused);
    out.amount("UnusedCredits", 0);
    for (const Applied& a : applied) appliedTo(ctx, a, discountAccount);
    out.close("ReceivePaymentRet");
    out.flushIfLarge();
  }
  ctx.endResponse("ReceivePaymentQueryRs");
}

void writeBillPayments(GeneratorContext& ctx) {
  const GeneratorOptions& o = ctx.options;
  const CompanyModel& m = ctx.model;
  const Edition& e = ctx.edition;
  auto& out = ctx.out;
  const Applications applications(ctx.payables);
  if (applications.empty() || !e.has(2.0)) return;
  const int discountAccount = accountNamed(m, "Other Income", m.incomeAccount);
  // Falls back to the bank account when no account is named "Visa Card".
  const int cardAccount = accountNamed(m, "Visa Card", m.bankAccount);
  // Checks are written first, then card payments. Each gets its own response and a fresh generator
  // from the same seed with a different label.
  for (const bool check : {true, false}) {
    const DocumentCounts& counts = check ? o.billPaymentChecks : o.billPaymentCards;
    if (counts.count <= 0) continue;
    const char* element = check ? "BillPaymentCheckRet" : "BillPaymentCreditCardRet";
    const char* response = check ? "BillPaymentCheckQueryRs" : "BillPaymentCreditCardQueryRs";
    SplitMix64 rng(o.seed, check ? "bill payment checks" : "bill payment cards");
    ctx.beginResponse(response);
    for (int index = 0; index < counts.count; ++index) {
      const std::vector<const OpenDocument*> documents = applications.draw(rng, counts.lines);
      const Vendor& v = m.vendors[static_cast<std::size_t>(documents.front()->party)];
      const std::int64_t day = paymentDay(rng, m, documents);
      const std::vector<Applied> applied = applyAmounts(rng, documents);
      std::int64_t total = 0;
      for (const Applied& a : applied) total += a.amount;

      out.open(element);
      ctx.txnHead(rng, day, (check ? 42'000'001 : 43'000'001) + index);
      ctx.ref("PayeeEntityRef", v.ref);
      ctx.refIf("APAccountRef", m.accounts, m.apAccount);
      out.date("TxnDate", day);
      ctx.refIf(check ? "BankAccountRef" : "CreditCardAccountRef", m.accounts, check ? m.bankAccount : cardAccount);
      out.amount("Amount", total);
      if (ctx.features.currency) {
        // A negative vendor currency uses the first currency; the exchange rate is always written
        // as 1.
        ctx.ref("CurrencyRef", m.currencies[static_cast<std::size_t>(v.currency < 0 ? 0 : v.currency)].ref);
        out.text("ExchangeRate", "1");
      }
      // Checks get 7000 plus the index and cards the same number with a "CC-" prefix, so index 3
      // gives "7003" or "CC-7003".
      out.text("RefNumber", (check ? "" : "CC-") + std::to_string(7000 + index));
      const char* memo = kMemos[rng.below(std::size(kMemos))];
      if (*memo) out.text("Memo", memo);
      if (check) {
        // Only checks carry the vendor's address, and only when the vendor has one.
        if (v.hasAddress) {
          ctx.address("Address", v.address);
          ctx.addressBlock("AddressBlock", v.address);
        }
        out.boolean("IsToBePrinted", rng.chance(20));
      }
      for (const Applied& a : applied) appliedTo(ctx, a, discountAccount);
      out.close(element);
      out.flushIfLarge();
    }
    ctx.endResponse(response);
  }
}

}  // namespace vxe::qbgen
