/*
 * Produces the "Employee List" rows through the shared list retrieval, over the employee query
 * with custom fields on and "Name" as the name path. employeeList builds the ListRoutine.
 * employeeRows binds the cell table, five required slots, one unprefixed address group and the
 * employee custom fields once, then returns the writer for each employee. The entry points differ
 * only in routine name and wholeList.
 */
#include "retrieve/lists/GetEmployeeList.h"

#include <array>
#include <string_view>

#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

// The protocol's orders of the two enumerations whose codes the row shows.
constexpr std::array<std::string_view, 2> kGenders{"Male", "Female"};
// enumPositionCell writes a name's position in these arrays, so the order listed decides each
// code. Changing it changes every exported gender and pay frequency.
constexpr std::array<std::string_view, 7> kPayPeriods{"Daily",   "Weekly",    "Biweekly", "Semimonthly",
                                                      "Monthly", "Quarterly", "Yearly"};

// Employees carry no full name: the name is the whole name. Birth, hire and
// release dates are written whenever the employee has them, however early.
constexpr CellSpec kEmployeeCells[] = {
    {"ListID", "ListID"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Employee", "Name"},
    {"DOB", "BirthDate", CellKind::BlankDate},
    {"Account Number", "AccountNumber"},
    {"Email", "Email"},
    {"Phone", "Phone"},
    {"Alt Phone", "AltPhone"},
    {"Mobile", "Mobile"},
    {"Fax", "Fax"},
    {"Pager", "Pager"},
    {"Pager PIN", "PagerPIN"},
    {"Saluation", "Salutation"},
    {"First Name", "FirstName"},
    {"Middle Name", "MiddleName"},
    {"Last Name", "LastName"},
    {"Date Hired", "HiredDate", CellKind::BlankDate},
    {"Date Released", "ReleasedDate", CellKind::BlankDate},
    {"Name on Check", "PrintAs"},
};

EntryRows employeeRows(RowBuilder& row, RetrievalContext& context) {
  const RecordCells cells(row, kEmployeeCells);
  // These five columns are filled by hand rather than from the cell table, because each needs a
  // library lookup, a condition or a position code.
  const int type = row.requireSlot("Employee Type"), ssn = row.requireSlot("SSN"), gender = row.requireSlot("Gender"),
            payFrequency = row.requireSlot("Pay Frequency"), notes = row.requireSlot("Notes");
  // An empty prefix: the address columns carry no group prefix, unlike the customer's bill-to and
  // ship-to groups.
  const ListAddressCells address(row, "");
  const CustomFieldCells customFields(row, context.layout, "Employee");

  return [&row, &context, cells, type, ssn, gender, payFrequency, notes, address,
          customFields](const qb::Record& employee) {
    constexpr qb::EnumKind kEmployeeType = qb::EnumKind::EmployeeType;
    // An employee whose type is not given is a regular employee.
    static const int kRegular = qb::enumCode("Regular", kEmployeeType).value_or(0);
    row.beginRecord();
    cells.set(row, employee, context);
    // A given type code is named by the library; otherwise the regular code is named.
    row.set(type, context.library.EnumName(employee.enumeration("EmployeeType", kEmployeeType).value_or(kRegular),
                                           static_cast<int>(kEmployeeType)));
    // The SSN is written only when a preference callback is set and returns true; an unset
    // callback counts as off.
    if (context.ssnPreference && context.ssnPreference()) row.set(ssn, textCell(employee.text("SSN")));
    row.set(gender, enumPositionCell(employee.text("Gender"), kGenders));
    // The pay period is read from the nested EmployeePayrollInfo block.
    row.set(payFrequency, enumPositionCell(employee.text("EmployeePayrollInfo.PayPeriod"), kPayPeriods));
    address.set(row, employee, "EmployeeAddress", context);
    // As for customers, notes are written only from interface version 6.0.
    if (versionAtLeast(context, 6.0f)) row.set(notes, textCell(employee.text("Notes")));
    customFields.set(row, employee);
    row.addTo(context.window.fg);
  };
}

void employeeList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{.name = name,
                            .exportType = "Employee List",
                            .progressSuffix = " employees..",
                            .collection = &qb::QBGlobals::EmployeeQuery,
                            .customFields = true,
                            .wholeList = wholeList,
                            .namePath = "Name"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return employeeRows(row, context); });
}

}  // namespace

void GetEmployeeList(RetrievalContext& context) { employeeList(context, "GetEmployeeList", false); }

void GetEmployeeListActiveInactive(RetrievalContext& context) {
  employeeList(context, "GetEmployeeListActiveInactive", true);
}

}  // namespace vxe
