#include "retrieve/lists/GetCustomerList.h"

#include <array>
#include <string_view>

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"

namespace vxe {

namespace {

// A customer's job status as the library's code: the position of its name
// in the protocol's list. A customer without one has the default, "None".
std::string jobStatusCell(const qb::Record& customer) {
  static constexpr std::array<std::string_view, 6> kNames{"Awarded",  "Closed",     "InProgress",
                                                          "None",     "NotAwarded", "Pending"};
  const std::string status = customer.text("JobStatus").value_or("None");
  for (std::size_t code = 0; code < kNames.size(); ++code)
    if (kNames[code] == status) return std::to_string(code);
  return std::string();
}

EntryRows customerRows(RowBuilder& row, RetrievalContext& context) {
  const TextCells texts(row, {{"ListID", "ListID"},
                              {"Customer", "FullName"},
                              {"Company Name", "CompanyName"},
                              {"Account Number", "AccountNumber"},
                              {"Contact", "Contact"},
                              {"Alt Contact", "AltContact"},
                              {"Email", "Email"},
                              {"Phone", "Phone"},
                              {"Alt Phone", "AltPhone"},
                              {"Fax", "Fax"},
                              {"Saluation", "Salutation"},
                              {"First Name", "FirstName"},
                              {"Middle Name", "MiddleName"},
                              {"Last Name", "LastName"},
                              {"Terms", "TermsRef.FullName"},
                              {"Customer Type", "CustomerTypeRef.FullName"},
                              {"Sales Rep", "SalesRepRef.FullName"},
                              {"Sales Tax Code", "SalesTaxCodeRef.FullName"},
                              {"Sales Tax Item", "ItemSalesTaxRef.FullName"},
                              {"Resale Number", "ResaleNumber"},
                              {"Price Level", "PriceLevelRef.FullName"},
                              {"Job Description", "JobDesc"},
                              {"Job Type", "JobTypeRef.FullName"},
                              {"Payment Method", "PreferredPaymentMethodRef.FullName"}});
  // Only multicurrency companies have the column.
  const int currency = row.slot("Currency");
  const int active = row.requireSlot("Is Active"), balance = row.requireSlot("Balance"),
            creditLimit = row.requireSlot("Credit Limit"), notes = row.requireSlot("Notes"),
            jobStatus = row.requireSlot("Job Status"), jobStart = row.requireSlot("Job Start Date"),
            jobProjectedEnd = row.requireSlot("Job Projected End"), jobEnd = row.requireSlot("Job End Date");
  const ListAddressCells billTo(row, "Bill To "), shipTo(row, "Ship To ");
  const CustomFieldCells customFields(row, context.layout, "Customer");

  return [&row, &context, texts, currency, active, balance, creditLimit, notes, jobStatus, jobStart, jobProjectedEnd, jobEnd,
          billTo, shipTo, customFields](const qb::Record& customer) {
    const Locale& locale = context.locale;
    row.beginRecord();
    texts.set(row, customer);
    row.set(currency, textCell(customer.text("CurrencyRef.FullName")));
    row.set(active, activeCell(customer));
    billTo.set(row, customer, "BillAddress", context);
    shipTo.set(row, customer, "ShipAddress", context);
    row.set(balance, amountCell(customer.amount("Balance"), locale));
    row.set(creditLimit, limitCell(customer.amount("CreditLimit"), locale));
    if (versionAtLeast(context, 6.0f)) row.set(notes, textCell(customer.text("Notes")));
    row.set(jobStatus, jobStatusCell(customer));
    row.set(jobStart, listDateCell(customer.date("JobStartDate"), locale));
    row.set(jobProjectedEnd, listDateCell(customer.date("JobProjectedEndDate"), locale));
    row.set(jobEnd, listDateCell(customer.date("JobEndDate"), locale));
    customFields.set(row, customer);
    row.addTo(context.window.fg);
  };
}

void customerList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{name, "Customer List", " Customers..", &qb::QBGlobals::CustomerQuery, true, 0, wholeList,
                            "FullName"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return customerRows(row, context); });
}

}  // namespace

void GetCustomerList(RetrievalContext& context) { customerList(context, "GetCustomerList", false); }

void GetCustomerListActiveInactive(RetrievalContext& context) {
  customerList(context, "GetCustomerListActiveInactive", true);
}

}  // namespace vxe
