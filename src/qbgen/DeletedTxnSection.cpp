// Transactions deleted from the company: most of them bills, the rest of
// the other kinds, each deleted some days after it was made.

#include <string>

#include "qbgen/GeneratorContext.h"
#include "qbgen/SplitMix64.h"

namespace vxe::qbgen {

// Returns without any output when no deleted transactions are requested or the edition is below
// 2.0.
void writeDeletedTxns(GeneratorContext& ctx) {
  const GeneratorOptions& o = ctx.options;
  auto& out = ctx.out;
  if (o.deletedTxns <= 0 || !ctx.edition.has(2.0)) return;
  static constexpr const char* kOtherTypes[] = {"Invoice", "Check", "PurchaseOrder", "ReceivePayment", "Estimate"};
  SplitMix64 rng(o.seed, "deleted transactions");
  ctx.beginResponse("TxnDeletedQueryRs");
  for (int index = 0; index < o.deletedTxns; ++index) {
    // About 70% are bills; the rest are split evenly among the five other types.
    const bool bill = rng.chance(70);
    const char* type = bill ? "Bill" : kOtherTypes[rng.below(std::size(kOtherTypes))];
    const std::int64_t day = ctx.spreadDay(rng, index, o.deletedTxns, 2);
    // Creation time falls between 08:00 and 18:00 local time, converted to UTC by subtracting the
    // offset; e.g. an offset of -480 adds 8 hours.
    const Stamp created{day * 86400 + rng.between(8 * 3600, 18 * 3600) - ctx.model.offsetMinutes * 60,
                        ctx.model.offsetMinutes};
    // Deletion follows creation by 10 minutes to 20 days, under the same offset.
    const Stamp deleted{created.utcSeconds + rng.between(600, 20 * 86400), created.offsetMinutes};
    out.open("TxnDeletedRet");
    out.preEscaped("TxnDelType", type);
    out.preEscaped("TxnID", ctx.nextTxnId(created.utcSeconds));
    out.dateTime("TimeCreated", created);
    out.dateTime("TimeDeleted", deleted);
    // The numbering is 1-based and carries a type prefix, e.g. the third one, if it is a bill, is
    // DB-3.
    if (rng.chance(90)) out.text("RefNumber", (bill ? "DB-" : "DX-") + std::to_string(index + 1));
    out.close("TxnDeletedRet");
    out.flushIfLarge();
  }
  ctx.endResponse("TxnDeletedQueryRs");
}

}  // namespace vxe::qbgen
