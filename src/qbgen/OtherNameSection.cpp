/*
 * Writes every other-name entry as an OtherNameRet inside one OtherNameQueryRs response, and skips
 * the response entirely when there are none. Empty text fields are left out. The address is
 * written twice, structured and as a block, only when hasAddress is set. Notes also need the
 * edition to have 3.0.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeOtherNames(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  const CompanyModel& m = ctx.model;
  if (m.otherNames.empty()) return;
  ctx.beginResponse("OtherNameQueryRs");
  for (const OtherName& n : m.otherNames) {
    out.open("OtherNameRet");
    ctx.listHead(n, false);
    out.boolean("IsActive", n.active);
    if (!n.companyName.empty()) out.text("CompanyName", n.companyName);
    if (!n.firstName.empty()) out.text("FirstName", n.firstName);
    if (!n.lastName.empty()) out.text("LastName", n.lastName);
    if (n.hasAddress) {
      ctx.address("OtherNameAddress", n.address);
      ctx.addressBlock("OtherNameAddressBlock", n.address);
    }
    if (!n.phone.empty()) out.text("Phone", n.phone);
    if (!n.email.empty()) out.text("Email", n.email);
    if (!n.contact.empty()) out.text("Contact", n.contact);
    if (!n.accountNumber.empty()) out.text("AccountNumber", n.accountNumber);
    if (!n.notes.empty() && e.has(3.0)) out.text("Notes", n.notes);
    out.close("OtherNameRet");
    out.flushIfLarge();
  }
  ctx.endResponse("OtherNameQueryRs");
}

}  // namespace vxe::qbgen
