/*
 * Writes one ClassRet per model class, in list order, inside a single ClassQueryRs, each with its
 * list header, active flag, optional parent reference and nesting depth.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeClasses(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const CompanyModel& m = ctx.model;
  ctx.beginResponse("ClassQueryRs");
  for (const ListEntry& c : m.classes) {
    out.open("ClassRet");
    ctx.listHead(c, true);
    out.boolean("IsActive", c.active);
    ctx.refIf("ParentRef", m.classes, c.parent);
    out.integer("Sublevel", c.sublevel);
    out.close("ClassRet");
  }
  ctx.endResponse("ClassQueryRs");
}

}  // namespace vxe::qbgen
