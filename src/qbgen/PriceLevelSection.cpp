/*
 * Writes one record per price level in the model, either a fixed percentage or a list of per-item
 * prices, and writes no response at all when the model has no price levels.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writePriceLevels(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const CompanyModel& m = ctx.model;
  if (m.priceLevels.empty()) return;
  ctx.beginResponse("PriceLevelQueryRs");
  for (const PriceLevel& level : m.priceLevels) {
    out.open("PriceLevelRet");
    ctx.listHead(level, false);
    out.boolean("IsActive", level.active);
    if (level.fixedPercentage) {
      out.text("PriceLevelType", "FixedPercentage");
      // percentMilli carries three decimal places: 12500 is written as 12.500.
      out.decimal("PriceLevelFixedPercentage", level.percentMilli, 3);
    } else {
      out.text("PriceLevelType", "PerItem");
      for (const PriceLevel::Price& price : level.prices) {
        out.open("PriceLevelPerItemRet");
        ctx.refIf("ItemRef", m.items, price.item);
        // A non-negative priceCents selects a fixed price; a negative one means the line uses
        // percentMilli instead.
        if (price.priceCents >= 0)
          out.decimal("CustomPrice", price.priceCents, 2);
        else
          out.decimal("CustomPricePercent", price.percentMilli, 3);
        out.close("PriceLevelPerItemRet");
      }
    }
    out.close("PriceLevelRet");
  }
  ctx.endResponse("PriceLevelQueryRs");
}

}  // namespace vxe::qbgen
