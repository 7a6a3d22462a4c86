/*
 * Writes every custom field definition in model order inside one DataExtDefQueryRs, one
 * DataExtDefRet each. When the feature is off or there are no definitions, it writes nothing, not
 * even an empty response.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeCustomFieldDefs(GeneratorContext& ctx) {
  if (!ctx.features.customFields || ctx.model.customFields.empty()) return;
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  ctx.beginResponse("DataExtDefQueryRs");
  for (const auto& def : ctx.model.customFields) {
    out.open("DataExtDefRet");
    out.preEscaped("OwnerID", "0");
    // DataExtID and the three requirement and format elements exist only from 11.0.
    if (e.has(11.0)) out.integer("DataExtID", def.id);
    out.text("DataExtName", def.name);
    out.preEscaped("DataExtType", "STR255TYPE");
    // A definition with no owners gets no AssignToObject element.
    for (const auto& owner : def.owners) out.text("AssignToObject", owner);
    if (e.has(11.0)) {
      out.boolean("DataExtListRequire", false);
      out.boolean("DataExtTxnRequire", false);
      out.preEscaped("DataExtFormatString", "");
    }
    out.close("DataExtDefRet");
  }
  ctx.endResponse("DataExtDefQueryRs");
}

}  // namespace vxe::qbgen
