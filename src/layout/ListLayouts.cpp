// Layouts of the list types: customers, vendors, employees, other names,
// accounts, items, group and assembly items, and price levels. A list has
// one layout whatever "Suppress Transaction Lines" says.

#include "layout/LayoutTableParts.h"

namespace vxe::layout_parts {

namespace {

using C = LayoutTarget::Ctl;

// The ten contact captions shared, in this order, by the customer, vendor and other-name lists;
// the employee list spells out its own contact captions.
const Captions& contactNames() {
  static const Captions run{"Contact", "Alt Contact", "Email",      "Phone",       "Alt Phone",
                            "Fax",     "Saluation",   "First Name", "Middle Name", "Last Name"};
  return run;
}

// Every list retrieval queries the name range unless "Since Last Export" is
// chosen, so every list enables the "Name" option.
std::vector<PanelStep> nameListPanel() {
  // The steps run in order: Date off, Name on, then the suppress box off, since no list has a line
  // layout.
  return {disable(C::optFilter1), enable(C::optFilter0), disable(C::chkSuppress)};
}
std::vector<PanelStep> itemListPanel() {
  // The same three settings as the name lists, but the suppress box is disabled before the Name
  // option is enabled.
  return {disable(C::optFilter1), disable(C::chkSuppress), enable(C::optFilter0)};
}

// Every list is single-mode: one base run applies whatever the suppress value, and `twoModes`
// stays false, so custom-field owners come from `ownersLine`. The list tables give the same words
// for both modes. The two numbers are the statement range the error box reports.
LayoutTable list(const std::string& exportType, Captions captions, std::vector<OptionalColumns> optional,
                 std::vector<PanelStep> panel, int firstLine, int lastLine) {
  LayoutTable t;
  t.exportType = exportType;
  t.base = {always(std::move(captions))};
  t.optional = std::move(optional);
  t.panel = std::move(panel);
  t.firstLine = firstLine;
  t.lastLine = lastLine;
  return t;
}

// The base has 50 captions: four identifiers, two nine-caption addresses prefixed "Bill To " and
// "Ship To ", the account number, the ten contact captions and seventeen more. Then come
// "Currency" when multi-currency is on, and one column per custom field owned by "Customer".
LayoutTable customerList() {
  return list(
      "Customer List",
      join({{"ListID", "Is Active", "Customer", "Company Name"},
            listAddress("Bill To "),
            listAddress("Ship To "),
            {"Account Number"},
            contactNames(),
            {"Balance", "Credit Limit", "Notes", "Terms", "Customer Type", "Sales Rep", "Sales Tax Code",
             "Sales Tax Item", "Resale Number", "Price Level", "Job Status", "Job Start Date", "Job Projected End",
             "Job End Date", "Job Description", "Job Type", "Payment Method"}}),
      {column("Currency", {flag(&LayoutContext::multiCurrency)}), customFieldColumns({"Customer"}, {"Customer"})},
      nameListPanel(), 2015, 2080);
}

// The empty prefix yields plain "Address Line1" captions, 32 in the base. "Prefill Account" needs
// interface version 8.0 or more, so 8.0 itself shows it. It stands between "Currency" and the
// custom fields.
LayoutTable vendorList() {
  return list("Vendor List",
              join({{"ListID", "Is Active", "Vendor", "Company Name"},
                    listAddress(""),
                    {"Account Number"},
                    contactNames(),
                    {"Balance", "Credit Limit", "Name on Check", "Notes", "Terms", "Vendor Type", "TaxID",
                     "Eligible for 1099"}}),
              {column("Currency", {flag(&LayoutContext::multiCurrency)}),
               column("Prefill Account", {versionAtLeast(8.0f)}), customFieldColumns({"Vendor"}, {"Vendor"})},
              nameListPanel(), 2092, 2127);
}

// There is no currency column here: the only optional columns are the custom fields owned by
// "Employee".
LayoutTable employeeList() {
  return list("Employee List",
              join({{"ListID", "Is Active", "Employee Type", "Employee", "SSN", "DOB", "Gender"},
                    listAddress(""),
                    {"Account Number", "Email", "Phone", "Alt Phone", "Mobile", "Fax", "Pager", "Pager PIN",
                     "Saluation", "First Name", "Middle Name", "Last Name", "Pay Frequency", "Date Hired",
                     "Date Released", "Name on Check", "Notes"}}),
              {customFieldColumns({"Employee"}, {"Employee"})}, nameListPanel(), 1841, 1880);
}

// Identifiers, address, account number and contact captions, 24 in all, with no optional columns.
LayoutTable otherNameList() {
  return list(
      "Other Name List",
      join(
          {{"ListID", "Is Active", "Other Name", "Company Name"}, listAddress(""), {"Account Number"}, contactNames()}),
      {}, nameListPanel(), 1881, 1910);
}

LayoutTable accountList() {
  return list("Account List",
              {"ListID", "Is Active", "Account Type", "Account Name", "Account Number", "Description", "Bank Number",
               "Balance"},
              {}, itemListPanel(), 1966, 1977);
}

// With interface version 12.0 or more, "BarCodeValue" follows "Unit of Measure". Once custom
// fields are loaded, the "Item" custom fields follow it.
LayoutTable itemList() {
  // "Unit of Measure" belongs to the base layout here, whatever the flag says.
  return list("Item List",
              {"ListID",
               "Item Type",
               "Item Name",
               "Is Active",
               "Purchase Description",
               "Purchase Cost",
               "Sales Description",
               "Sales Cost",
               "Preferred Vendor",
               "Sales Tax Code",
               "Account/Income Account",
               "Expense/COGS Account",
               "Asset Account",
               "Reorder Point",
               "Qty on Hand",
               "Qty on Order",
               "Qty on Sales Order",
               "Average Cost",
               "Max",
               "MFG Part No",
               "Unit of Measure"},
              {column("BarCodeValue", {versionAtLeast(12.0f)}), customFieldColumns({"Item"}, {"Item"})},
              itemListPanel(), 1978, 2014);
}

// Group and assembly items share the "Item" owner word with the item list, so the same
// custom-field definitions give columns in all three.
LayoutTable groupItemList() {
  return list("Group Item List",
              {"ListID", "Group Name", "Is Active", "Description", "Group Line Item Name", "Group Line Item Qty"},
              {customFieldColumns({"Item"}, {"Item"})}, itemListPanel(), 2128, 2145);
}

LayoutTable assemblyItemList() {
  return list("Assembly Item List",
              {"ListID", "Assembly Item Name", "Is Active", "Income Account", "COGS Account", "Asset Account",
               "Purchase Cost", "Purchase Description", "Sales Price", "Sales Description", "Build Point",
               "Component Item Name", "Component Item Qty", "Sales Tax Code"},
              {customFieldColumns({"Item"}, {"Item"})}, itemListPanel(), 2146, 2171);
}

LayoutTable priceLevelList() {
  return list("Price Level List", {"ListID", "Is Active", "Name", "Type", "Fixed Percentage", "Item", "Custom Price"},
              {}, itemListPanel(), 2081, 2091);
}

}  // namespace

// The order here matters only for types absent from the catalogue or of equal rank, because
// `layoutTables` re-sorts the rest.
std::vector<LayoutTable> listLayouts() {
  return {customerList(), vendorList(),    employeeList(),     otherNameList(), accountList(),
          itemList(),     groupItemList(), assemblyItemList(), priceLevelList()};
}

}  // namespace vxe::layout_parts
