/*
 * Writes the company's EmployeeQueryRs: one EmployeeRet per model employee, in model order, or no
 * response element at all when the model has none. Each record starts with the shared list head
 * without FullName, then names, address, contact, dates, payroll info and custom values. Elements
 * added to qbXML after 1.0 go through Edition::has with their version. The 3.0 tax editions pass
 * those checks at 2.0 and 2.1 like any US company of that version or later.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writeEmployees(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  const CompanyModel& m = ctx.model;
  // With no employees the response is skipped, not written empty.
  if (m.employees.empty()) return;
  ctx.beginResponse("EmployeeQueryRs");
  for (const Employee& emp : m.employees) {
    out.open("EmployeeRet");
    ctx.listHead(emp, false);
    out.boolean("IsActive", emp.active);
    if (!emp.salutation.empty()) out.text("Salutation", emp.salutation);
    out.text("FirstName", emp.firstName);
    if (!emp.middleName.empty()) out.text("MiddleName", emp.middleName);
    out.text("LastName", emp.lastName);
    // An employee's address has two lines and no country.
    if (emp.hasAddress) {
      out.open("EmployeeAddress");
      // Only Addr1 is written. City and PostalCode are written even when empty; State is not.
      out.text("Addr1", emp.address.lines[0]);
      out.text("City", emp.address.city);
      if (!emp.address.state.empty()) out.text("State", emp.address.state);
      out.text("PostalCode", emp.address.postalCode);
      out.close("EmployeeAddress");
    }
    out.text("PrintAs", emp.printAs);
    out.text("Phone", emp.phone);
    // Mobile needs 2.1 and SSN needs 2.0, so a 1.x US company gets neither even when the model
    // holds them.
    if (e.has(2.1) && !emp.mobile.empty()) out.text("Mobile", emp.mobile);
    if (e.has(2.0) && !emp.ssn.empty()) out.text("SSN", emp.ssn);
    if (!emp.email.empty()) out.text("Email", emp.email);
    if (!emp.type.empty()) out.text("EmployeeType", emp.type);
    if (!emp.gender.empty()) out.text("Gender", emp.gender);
    out.date("HiredDate", emp.hiredDay);
    // A released day of 0 means the employee is still employed, so ReleasedDate is left out.
    if (emp.releasedDay != 0) out.date("ReleasedDate", emp.releasedDay);
    // BirthDate is gated by version only; it is written from 2.0 whatever the value.
    if (e.has(2.0)) out.date("BirthDate", emp.birthDay);
    if (!emp.accountNumber.empty()) out.text("AccountNumber", emp.accountNumber);
    if (e.has(2.1) && !emp.notes.empty()) out.text("Notes", emp.notes);
    if (e.has(2.0) && !emp.payPeriod.empty()) {
      out.open("EmployeePayrollInfo");
      out.text("PayPeriod", emp.payPeriod);
      out.close("EmployeePayrollInfo");
    }
    // Custom values need 2.0 here, and customValues also writes nothing unless the custom-fields
    // feature is on.
    if (e.has(2.0)) ctx.customValues(emp.custom);
    out.close("EmployeeRet");
  }
  ctx.endResponse("EmployeeQueryRs");
}

}  // namespace vxe::qbgen
