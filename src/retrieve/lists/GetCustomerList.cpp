/*
 * Produces the "Customer List" rows through the shared list retrieval. customerList fills a
 * ListRoutine over the customer query with custom fields on, then passes a factory. customerRows
 * binds the contact and customer cell tables, the notes and job status slots, the two address
 * groups and the customer custom fields to the builder once. It then returns the writer that fills
 * one row per customer. The two entry points differ only in routine name and wholeList.
 */
#include "retrieve/lists/GetCustomerList.h"

#include <array>
#include <string_view>

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

// A customer's job status as the library's code: the position of its name
// in the protocol's list; a customer without one gives the empty cell.
std::string jobStatusCell(const qb::Record& customer) {
  // The order of this array fixes the codes written: inserting or reordering a name shifts the
  // cell of every status after it.
  static constexpr std::array<std::string_view, 6> kNames{"Awarded", "Closed",     "InProgress",
                                                          "None",    "NotAwarded", "Pending"};
  return enumPositionCell(customer.text("JobStatus"), kNames);
}

constexpr CellSpec kCustomerCells[] = {
    {"ListID", "ListID"},
    {"Customer", "FullName"},
    {"Terms", "TermsRef.FullName"},
    {"Customer Type", "CustomerTypeRef.FullName"},
    {"Sales Rep", "SalesRepRef.FullName"},
    {"Sales Tax Code", "SalesTaxCodeRef.FullName"},
    {"Sales Tax Item", "ItemSalesTaxRef.FullName"},
    {"Resale Number", "ResaleNumber"},
    {"Price Level", "PriceLevelRef.FullName"},
    {"Job Description", "JobDesc"},
    {"Job Type", "JobTypeRef.FullName"},
    {"Payment Method", "PreferredPaymentMethodRef.FullName"},
    // Only multicurrency companies have the column.
    {"Currency", "CurrencyRef.FullName", CellKind::Text, Column::Optional},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Balance", "Balance", CellKind::ListAmount},
    {"Credit Limit", "CreditLimit", CellKind::Limit},
    {"Job Start Date", "JobStartDate", CellKind::BlankDate},
    {"Job Projected End", "JobProjectedEndDate", CellKind::BlankDate},
    {"Job End Date", "JobEndDate", CellKind::BlankDate},
};

EntryRows customerRows(RowBuilder& row, RetrievalContext& context) {
  // kContactCells is written before kCustomerCells, and both tables go through one set call.
  const RecordCells cells(row, kContactCells, kCustomerCells);
  const int notes = row.requireSlot("Notes"), jobStatus = row.requireSlot("Job Status");
  // The prefix tells the bill-to and ship-to column groups apart in the layout; the trailing space
  // belongs to it.
  const ListAddressCells billTo(row, "Bill To "), shipTo(row, "Ship To ");
  const CustomFieldCells customFields(row, context.layout, "Customer");

  // Captures the cell maps by value, since they are locals of customerRows.
  return [&row, &context, cells, notes, jobStatus, billTo, shipTo, customFields](const qb::Record& customer) {
    row.beginRecord();
    cells.set(row, customer, context);
    billTo.set(row, customer, "BillAddress", context);
    shipTo.set(row, customer, "ShipAddress", context);
    // Notes are written only from interface version 6.0; below that the slot is left untouched.
    if (versionAtLeast(context, 6.0f)) row.set(notes, textCell(customer.text("Notes")));
    row.set(jobStatus, jobStatusCell(customer));
    customFields.set(row, customer);
    row.addTo(context.window.fg);
  };
}

void customerList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{.name = name,
                            .exportType = "Customer List",
                            .progressSuffix = " Customers..",
                            .collection = &qb::QBGlobals::CustomerQuery,
                            .customFields = true,
                            .wholeList = wholeList,
                            .namePath = "FullName"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return customerRows(row, context); });
}

}  // namespace

void GetCustomerList(RetrievalContext& context) { customerList(context, "GetCustomerList", false); }

void GetCustomerListActiveInactive(RetrievalContext& context) {
  customerList(context, "GetCustomerListActiveInactive", true);
}

}  // namespace vxe
