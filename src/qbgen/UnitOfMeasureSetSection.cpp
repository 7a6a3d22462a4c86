/*
 * Writes the UnitOfMeasureSetQueryRs response, one record per unit set in the model, and only when
 * the units feature is on and sets exist. A set's first unit is its base unit and its default for
 * purchase, sales and shipping. The remaining units follow as related units, each with its
 * conversion ratio in thousandths.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeUnitOfMeasureSets(GeneratorContext& ctx) {
  if (!ctx.features.units || ctx.model.uomSets.empty()) return;
  auto& out = ctx.out;
  ctx.beginResponse("UnitOfMeasureSetQueryRs");
  for (const auto& set : ctx.model.uomSets) {
    out.open("UnitOfMeasureSetRet");
    out.preEscaped("ListID", set.ref.listId);
    out.dateTime("TimeCreated", set.created);
    out.dateTime("TimeModified", set.modified);
    // EditSequence reuses the modification time in seconds.
    out.integer("EditSequence", set.modified.utcSeconds);
    out.text("Name", set.name);
    out.boolean("IsActive", true);
    out.text("UnitOfMeasureType", set.type);
    // Every set must hold at least one unit, since front() is read without a check.
    const auto& base = set.units.front();
    out.open("BaseUnit");
    out.text("Name", base.name);
    out.text("Abbreviation", base.abbreviation);
    out.close("BaseUnit");
    for (std::size_t u = 1; u < set.units.size(); ++u) {
      out.open("RelatedUnit");
      out.text("Name", set.units[u].name);
      out.text("Abbreviation", set.units[u].abbreviation);
      out.decimal("ConversionRatio", set.units[u].ratioMilli, 3);
      out.close("RelatedUnit");
    }
    for (const char* use : {"Purchase", "Sales", "Shipping"}) {
      out.open("DefaultUnit");
      out.text("UnitUsedFor", use);
      out.text("Unit", base.name);
      out.close("DefaultUnit");
    }
    out.close("UnitOfMeasureSetRet");
  }
  ctx.endResponse("UnitOfMeasureSetQueryRs");
}

}  // namespace vxe::qbgen
