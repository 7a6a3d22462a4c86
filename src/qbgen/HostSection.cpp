/*
 * Writes the single HostRet of HostQueryRs. A tax edition claims one older product and major
 * version, with its country in the name; a US company claims another. Then come the
 * SupportedQBXMLVersion list from Edition::supportedVersions and the elements qbXML added in 3.0.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeHost(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  ctx.beginResponse("HostQueryRs");
  out.open("HostRet");
  if (e.isTaxEdition()) {
    out.text("ProductName", "QuickBooks Pro 2005 (" + e.country() + ")");
    out.text("MajorVersion", "15");
    out.text("MinorVersion", "0");
  } else {
    out.text("ProductName", "QuickBooks Enterprise Solutions 22.0");
    out.text("MajorVersion", "32");
    out.text("MinorVersion", "0");
  }
  // Country, IsAutomaticLogin and QBFileMode exist from 3.0, which includes the 3.0 tax editions.
  if (e.has(3.0)) out.text("Country", e.country());
  for (const auto& v : e.supportedVersions()) out.text("SupportedQBXMLVersion", v);
  if (e.has(3.0)) {
    out.boolean("IsAutomaticLogin", false);
    out.text("QBFileMode", "SingleUser");
  }
  out.close("HostRet");
  ctx.endResponse("HostQueryRs");
}

}  // namespace vxe::qbgen
