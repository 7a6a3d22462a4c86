// Bills, item receipts and vendor credits: the vendors' documents with a run
// of expense lines and a run of item lines of different lengths, so that the
// two lists stand side by side with gaps. Some item lines may be group
// lines, each carrying the lines of its group's items.

#include <algorithm>

#include "qbgen/DocumentLines.h"
#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

namespace {

constexpr const char* kBillMemos[] = {"Monthly restock", "Freight, \"expedited\"", "Parts & labour\r\nsee invoice",
                                      "Søren's quote #12", ""};

enum class VendorKind { Bill, ItemReceipt, VendorCredit };

// Writes the records of one vendor document kind. It sorts the model's items once into purchasable
// and group items, then each write call emits one record and advances the writer's own random
// stream, so the records must be written in index order to reproduce a seed.
class VendorDocumentWriter {
 public:
  // The stream name gives each document kind its own random sequence from the shared seed, so
  // changing how many item receipts are written leaves the bills' draws unchanged.
  VendorDocumentWriter(GeneratorContext& ctx, VendorKind kind, const char* stream)
      : ctx_(ctx), out_(ctx.out), e_(ctx.edition), m_(ctx.model), kind_(kind), rng_(ctx.options.seed, stream) {
    // Inventory, non-inventory and service items can fill item lines. Group items are kept only
    // when the group feature is resolved on; with it off groups_ stays empty and write() makes no
    // group lines.
    for (std::size_t i = 0; i < m_.items.size(); ++i) {
      const ItemKind k = m_.items[i].kind;
      if (k == ItemKind::Inventory || k == ItemKind::NonInventory || k == ItemKind::Service)
        purchasable_.push_back(static_cast<int>(i));
      if (k == ItemKind::Group && ctx.features.groups) groups_.push_back(static_cast<int>(i));
    }
  }

  // Vendors come from the model; with none the callers skip the whole section, since write() draws
  // its vendor from this list.
  bool canWrite() const { return !m_.vendors.empty(); }

  // Record `index` of `count`: `lines` expense and item lines, `expenseLines`
  // of them expense lines (-1 draws how many), the last `groupLines` item
  // lines group lines.
  void write(int index, int count, int lines, int expenseLines, int groupLines) {
    // The draws come in a fixed order: vendor, hour, line split, amounts, paid, memo, then line
    // details. Adding or moving one changes every later record of the same seed.
    const auto vendor = rng_.below(m_.vendors.size());
    const Vendor& v = m_.vendors[vendor];
    const std::int64_t span = m_.lastTxnDay - m_.firstTxnDay;
    // Records are spread evenly by index over the model's transaction days: with count 3 the first
    // falls on firstTxnDay, the second halfway and the third on lastTxnDay, and a single record
    // takes the first day.
    const std::int64_t day = m_.firstTxnDay + (count > 1 ? span * index / (count - 1) : 0);
    // A local time from 08:00 to 18:00 on that day, turned into UTC by subtracting the offset:
    // with offsetMinutes -480 a local 09:00 becomes 17:00 UTC.
    const Stamp created{day * 86400 + rng_.between(8 * 3600, 18 * 3600) - m_.offsetMinutes * 60, m_.offsetMinutes};
    const std::string txnId = ctx_.nextTxnId(created.utcSeconds);
    // At least one line of each kind.
    lines = std::max(lines, 2);
    // With no purchasable items every line is an expense line. A given split is capped at the line
    // count, and -1 draws between 1 and lines - 1, so 10 lines give 1 to 9 expense lines and leave
    // at least one item line.
    const int expenses = purchasable_.empty() ? lines
                         : expenseLines >= 0  ? std::min(expenseLines, lines)
                                              : static_cast<int>(rng_.between(1, lines - 1));
    const int itemLines = lines - expenses;
    // Group lines are capped at the item lines and dropped when there are no group items, so 3
    // requested group lines with 2 item lines make both of them group lines.
    const int groups = groups_.empty() ? 0 : std::min(groupLines, itemLines);
    std::vector<std::int64_t> amounts;
    std::int64_t total = 0;
    // One amount per line, expense lines first and item lines after, each from 500 to 250000.
    // Their sum is the document's amount, so the lines always add up to it.
    for (int j = 0; j < lines; ++j) {
      amounts.push_back(rng_.between(500, 250000));
      total += amounts.back();
    }
    // Drawn for every kind so the draw sequence stays the same. Bills write it as IsPaid, and
    // bills and vendor credits write an OpenAmount of 0 when it is set and the full total
    // otherwise.
    const bool paid = rng_.chance(40);
    const char* element = kind_ == VendorKind::Bill          ? "BillRet"
                          : kind_ == VendorKind::ItemReceipt ? "ItemReceiptRet"
                                                             : "VendorCreditRet";
    // Numbers restart per kind: bill index 0 gets TxnNumber 500001 and RefNumber B-1, the first
    // item receipt gets 600001 and IR-1, and the first vendor credit gets 700001 and VC-1.
    const std::int64_t number = kind_ == VendorKind::Bill ? 500000 : kind_ == VendorKind::ItemReceipt ? 600000 : 700000;
    const char* prefix = kind_ == VendorKind::Bill ? "B-" : kind_ == VendorKind::ItemReceipt ? "IR-" : "VC-";

    out_.open(element);
    out_.preEscaped("TxnID", txnId);
    out_.dateTime("TimeCreated", created);
    out_.dateTime("TimeModified", created);
    // The creation second doubles as the edit sequence, and TimeModified repeats the creation
    // stamp.
    out_.integer("EditSequence", created.utcSeconds);
    out_.integer("TxnNumber", number + index + 1);
    ctx_.ref("VendorRef", v.ref);
    // Vendor credits carry an APAccountRef only from edition 2.0; bills and item receipts always
    // carry one.
    if (kind_ != VendorKind::VendorCredit || e_.has(2.0)) ctx_.refIf("APAccountRef", m_.accounts, m_.apAccount);
    out_.date("TxnDate", day);
    if (kind_ == VendorKind::Bill) out_.date("DueDate", day + 30);
    out_.amount(kind_ == VendorKind::Bill          ? "AmountDue"
                : kind_ == VendorKind::ItemReceipt ? "TotalAmount"
                                                   : "CreditAmount",
                total);
    if (ctx_.features.currency) {
      // A vendor without a currency of its own (-1) uses index 0, which the model fills first with
      // the home currency. The rate is always written as 1.
      ctx_.ref("CurrencyRef", m_.currencies[static_cast<std::size_t>(v.currency < 0 ? 0 : v.currency)].ref);
      out_.text("ExchangeRate", "1");
    }
    const std::string refNumber = prefix + std::to_string(index + 1);
    out_.text("RefNumber", refNumber);
    if (kind_ == VendorKind::Bill) ctx_.refIf("TermsRef", m_.terms, v.terms);
    const char* memo = kBillMemos[rng_.below(std::size(kBillMemos))];
    // An empty memo drawn from the pool writes no Memo element, so some records have none.
    if (*memo) out_.text("Memo", memo);
    if (kind_ == VendorKind::Bill && e_.has(2.0)) out_.boolean("IsPaid", paid);
    for (int j = 0; j < expenses; ++j) {
      out_.open("ExpenseLineRet");
      out_.preEscaped("TxnLineID", ctx_.nextTxnId(created.utcSeconds));
      ctx_.refIf("AccountRef", m_.accounts, m_.expenseAccount);
      out_.amount("Amount", amounts[static_cast<std::size_t>(j)]);
      if (rng_.chance(50)) out_.text("Memo", "Expense " + std::to_string(j + 1));
      if (e_.has(2.0)) out_.text("BillableStatus", rng_.chance(70) ? "NotBillable" : "Billable");
      out_.close("ExpenseLineRet");
    }
    for (int j = 0; j < itemLines; ++j) {
      const std::int64_t amount = amounts[static_cast<std::size_t>(expenses + j)];
      // Group lines are the last `groups` item lines: with 5 item lines and 2 groups, j = 3 and j
      // = 4 become group lines and take amounts[expenses + 3] and amounts[expenses + 4].
      if (j >= itemLines - groups) {
        groupLine(amount, created.utcSeconds);
        continue;
      }
      const Item& item = m_.items[static_cast<std::size_t>(purchasable_[rng_.below(purchasable_.size())])];
      itemLine(item, 1000, amount, created.utcSeconds);
    }
    // Item receipts have no OpenAmount.
    if (kind_ != VendorKind::ItemReceipt) out_.amount("OpenAmount", paid ? 0 : total);
    out_.close(element);
    out_.flushIfLarge();
    // Only bills are recorded as payables, for sections later in the document order to use; item
    // receipts and vendor credits are not recorded.
    if (kind_ == VendorKind::Bill)
      ctx_.payables.push_back({"Bill", txnId, refNumber, day, total, static_cast<int>(vendor)});
  }

 private:
  // An item line with a quantity in thousandths. Cost comes from the amount and quantity through
  // scaleRound, and Amount is written as given. Plain item lines use quantity 1000; a group's
  // component lines use the component's quantity.
  void itemLine(const Item& item, std::int64_t qtyMilli, std::int64_t amount, std::int64_t utc) {
    out_.open("ItemLineRet");
    out_.preEscaped("TxnLineID", ctx_.nextTxnId(utc));
    ctx_.ref("ItemRef", item.ref);
    out_.text("Desc", item.name);
    out_.decimal("Quantity", qtyMilli, 3);
    out_.amount("Cost", scaleRound(amount, 1000, qtyMilli));
    out_.amount("Amount", amount);
    if (e_.has(2.0)) out_.text("BillableStatus", "NotBillable");
    out_.close("ItemLineRet");
  }

  // A group of items bought together: its total shared out over its items.
  void groupLine(std::int64_t amount, std::int64_t utc) {
    // The group item is drawn again for each group line, so one record may repeat a group.
    const Item& group = m_.items[static_cast<std::size_t>(groups_[rng_.below(groups_.size())])];
    out_.open("ItemGroupLineRet");
    // Group lines get their own TxnLineID only from edition 3.0, while their component lines
    // always get one from itemLine.
    if (e_.has(3.0)) out_.preEscaped("TxnLineID", ctx_.nextTxnId(utc));
    ctx_.ref("ItemGroupRef", group.ref);
    out_.text("Desc", group.desc);
    out_.decimal("Quantity", 1000, 3);
    out_.amount("TotalAmount", amount);
    const std::int64_t parts = static_cast<std::int64_t>(group.components.size());
    std::int64_t left = amount;
    for (std::int64_t c = 0; c < parts; ++c) {
      const GroupComponent& component = group.components[static_cast<std::size_t>(c)];
      // Each component except the last gets amount / parts and the last takes what is left, so the
      // shares add up to the group total: 1000 over 3 components gives 333, 333 and 334. A group
      // with no components writes no component lines.
      const std::int64_t share = c + 1 == parts ? left : amount / parts;
      left -= share;
      itemLine(m_.items[static_cast<std::size_t>(component.item)], component.quantityMilli, share, utc);
    }
    out_.close("ItemGroupLineRet");
  }

  GeneratorContext& ctx_;
  XmlStream& out_;
  const Edition& e_;
  const CompanyModel& m_;
  VendorKind kind_;
  SplitMix64 rng_;
  std::vector<int> purchasable_, groups_;
};

}  // namespace

// Nothing is written, not even an empty BillQueryRs, when no bills are asked for or the model has
// no vendors.
void writeBills(GeneratorContext& ctx) {
  const GeneratorOptions& o = ctx.options;
  VendorDocumentWriter writer(ctx, VendorKind::Bill, "bills");
  if (o.bills <= 0 || !writer.canWrite()) return;
  ctx.beginResponse("BillQueryRs");
  for (int index = 0; index < o.bills; ++index)
    writer.write(index, o.bills, o.linesPerBill, o.billExpenseLines, o.billGroupLines);
  ctx.endResponse("BillQueryRs");
}

void writeVendorDocuments(GeneratorContext& ctx) {
  struct Kind {
    VendorKind kind;
    const char* name;
    const char* stream;
    double since;
    // A reference into the options, so the table reads the caller's current counts.
    const DocumentCounts& counts;
  };
  // Item receipts need edition 3.0; vendor credits pass 0 as their threshold.
  const Kind kinds[] = {
      {VendorKind::ItemReceipt, "ItemReceiptQueryRs", "item receipts", 3.0, ctx.options.itemReceipts},
      {VendorKind::VendorCredit, "VendorCreditQueryRs", "vendor credits", 0, ctx.options.vendorCredits},
  };
  for (const Kind& k : kinds) {
    // Each kind gets a fresh writer with its own stream. The writer is built before the checks, so
    // its item scan runs even for a skipped kind.
    VendorDocumentWriter writer(ctx, k.kind, k.stream);
    if (k.counts.count <= 0 || !writer.canWrite() || !ctx.edition.has(k.since)) continue;
    ctx.beginResponse(k.name);
    // Half the lines expense lines, the others item lines.
    for (int index = 0; index < k.counts.count; ++index)
      writer.write(index, k.counts.count, k.counts.lines, std::max(k.counts.lines, 2) / 2, k.counts.groupLines);
    ctx.endResponse(k.name);
  }
}

}  // namespace vxe::qbgen
