// The base columns of every export type, caption by caption, with every
// optional column switched off.

#include <gtest/gtest.h>

#include "layout/ColumnLayout.h"
#include "support/FakeForm.h"

namespace vxe {
namespace {

using test::FakeForm;

// Single marks a type that has one layout whatever the suppress box says. Line and Suppressed are
// the two layouts of every other type. For the same type, Suppressed lacks the columns that
// describe individual lines: the TxnLine, TxnExpLine, TxnItemLine, ExpLine or Applied-to groups.
enum class Mode { Single, Line, Suppressed };

// One expected result: the exact columns the grid must show for one type, in one mode, under one
// edition.
struct BaseLayout {
  // The type name as passed to choose and columnsFor. The twin names added by withTwins go through
  // the same calls.
  std::string type;
  // Sets which box value the entry is checked under. The first test shows how Single expands to
  // two box values.
  Mode mode;
  // True only on one Line entry each of Bill, Check and Credit Card Charge. Each such list differs
  // from its false counterpart by one sales tax code column at the end of the expense-line group
  // and one at the end of the item-line group.
  bool taxCodeEdition;
  // Compared as a whole vector, so order, count and repeats all matter. Invoice lists "Class"
  // twice, the report types open with an empty caption, and case must match exactly, with "TxnId"
  // in most types and "TxnID" in others.
  std::vector<std::string> captions;
};

// clang-format off
const std::vector<BaseLayout>& baseLayouts() {
  // Built once on first use and returned by reference. The counts tie to the grid: Invoice has 39
  // captions suppressed and 51 in line mode, which is the 38 shared ones, then twelve TxnLine
  // columns, then SubTotal. Line lists do not all follow that shape. Estimate puts SubTotal before
  // its line columns and ends with Markup. Sales Order keeps Customer Account Number last in both
  // modes, with TxnLine Qty Invoiced after SubTotal.
  static const std::vector<BaseLayout> all{
    {"Invoice", Mode::Suppressed, false,
     {"TxnId", "Customer", "Customer Account Number", "TxnDate", "RefNumber", "Class", "ARAccount",
      "BalanceRemaining", "Bill To Line1", "Bill To Line2", "Bill To Line3", "Bill To Line4", "Bill To City",
      "Bill To State", "Bill To Postal Code", "Bill To Country", "Ship To Line1", "Ship To Line2",
      "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State", "Ship To Postal Code",
      "Ship To Country", "PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB",
      "Class", "Memo", "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other",
      "SubTotal"}},
    {"Invoice", Mode::Line, false,
     {"TxnId", "Customer", "Customer Account Number", "TxnDate", "RefNumber", "Class", "ARAccount",
      "BalanceRemaining", "Bill To Line1", "Bill To Line2", "Bill To Line3", "Bill To Line4", "Bill To City",
      "Bill To State", "Bill To Postal Code", "Bill To Country", "Ship To Line1", "Ship To Line2",
      "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State", "Ship To Postal Code",
      "Ship To Country", "PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB",
      "Class", "Memo", "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other",
      "TxnLine Service Date", "TxnLine Quantity", "TxnLine Item", "TxnLine Description", "TxnLine Other1",
      "TxnLine Other2", "TxnLine Cost", "TxnLine Amount", "TxnLine SalesTaxCode", "TxnLine Class",
      "TxnLine TaxCode", "TxnLine CDNTaxCode", "SubTotal"}},
    {"Sales Order", Mode::Suppressed, false,
     {"TxnId", "Customer", "TxnDate", "RefNumber", "Class", "Bill To Line1", "Bill To Line2", "Bill To Line3",
      "Bill To Line4", "Bill To City", "Bill To State", "Bill To Postal Code", "Bill To Country",
      "Ship To Line1", "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date",
      "Ship Method", "FOB", "Class", "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal",
      "Memo", "Other", "SubTotal", "Customer Account Number"}},
    {"Sales Order", Mode::Line, false,
     {"TxnId", "Customer", "TxnDate", "RefNumber", "Class", "Bill To Line1", "Bill To Line2", "Bill To Line3",
      "Bill To Line4", "Bill To City", "Bill To State", "Bill To Postal Code", "Bill To Country",
      "Ship To Line1", "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date",
      "Ship Method", "FOB", "Class", "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal",
      "Memo", "Other", "TxnLine Service Date", "TxnLine Quantity", "TxnLine Item", "TxnLine Description",
      "TxnLine Other1", "TxnLine Other2", "TxnLine Cost", "TxnLine Amount", "TxnLine SalesTaxCode",
      "TxnLine Class", "TxnLine TaxCode", "SubTotal", "TxnLine Qty Invoiced", "Customer Account Number"}},
    {"Sales Receipt", Mode::Suppressed, false,
     {"TxnId", "Customer", "TxnDate", "RefNumber", "Class", "Bill To Line1", "Bill To Line2", "Bill To Line3",
      "Bill To Line4", "Bill To City", "Bill To State", "Bill To Postal Code", "Bill To Country",
      "Ship To Line1", "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB",
      "Memo", "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other", "SubTotal",
      "Check Number", "Payment Method", "Deposit to Account"}},
    {"Sales Receipt", Mode::Line, false,
     {"TxnId", "Customer", "TxnDate", "RefNumber", "Class", "Bill To Line1", "Bill To Line2", "Bill To Line3",
      "Bill To Line4", "Bill To City", "Bill To State", "Bill To Postal Code", "Bill To Country",
      "Ship To Line1", "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB",
      "Memo", "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other",
      "TxnLine Service Date", "TxnLine Quantity", "TxnLine Item", "TxnLine Description", "TxnLine Other1",
      "TxnLine Other2", "TxnLine Cost", "TxnLine Amount", "TxnLine SalesTaxCode", "TxnLine Class",
      "TxnLine TaxCode", "TxnLine CDNTaxCode", "SubTotal", "Check Number", "Payment Method",
      "Deposit to Account"}},
    {"Credit Memo", Mode::Suppressed, false,
     {"TxnId", "Customer", "Customer Account Number", "TxnDate", "RefNumber", "Class", "ARAccount",
      "Bill To Line1", "Bill To Line2", "Bill To Line3", "Bill To Line4", "Bill To City", "Bill To State",
      "Bill To Postal Code", "Bill To Country", "Ship To Line1", "Ship To Line2", "Ship To Line3",
      "Ship To Line4", "Ship To City", "Ship To State", "Ship To Postal Code", "Ship To Country", "PO Number",
      "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB", "Class", "Memo", "SalesTaxCode",
      "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other", "SubTotal"}},
    {"Credit Memo", Mode::Line, false,
     {"TxnId", "Customer", "Customer Account Number", "TxnDate", "RefNumber", "Class", "ARAccount",
      "Bill To Line1", "Bill To Line2", "Bill To Line3", "Bill To Line4", "Bill To City", "Bill To State",
      "Bill To Postal Code", "Bill To Country", "Ship To Line1", "Ship To Line2", "Ship To Line3",
      "Ship To Line4", "Ship To City", "Ship To State", "Ship To Postal Code", "Ship To Country", "PO Number",
      "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB", "Class", "Memo", "SalesTaxCode",
      "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other", "TxnLine Service Date",
      "TxnLine Quantity", "TxnLine Item", "TxnLine Description", "TxnLine Other1", "TxnLine Other2",
      "TxnLine Cost", "TxnLine Amount", "TxnLine SalesTaxCode", "TxnLine Class", "TxnLine TaxCode",
      "TxnLine CDNTaxCode", "SubTotal"}},
    {"Estimate", Mode::Suppressed, false,
     {"TxnId", "Customer", "TxnDate", "RefNumber", "Class", "Bill To Line1", "Bill To Line2", "Bill To Line3",
      "Bill To Line4", "Bill To City", "Bill To State", "Bill To Postal Code", "Bill To Country",
      "Ship To Line1", "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "PO Number", "Terms", "Sales Rep", "Due Date", "FOB", "Class",
      "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other", "SubTotal"}},
    {"Estimate", Mode::Line, false,
     {"TxnId", "Customer", "TxnDate", "RefNumber", "Class", "Bill To Line1", "Bill To Line2", "Bill To Line3",
      "Bill To Line4", "Bill To City", "Bill To State", "Bill To Postal Code", "Bill To Country",
      "Ship To Line1", "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "PO Number", "Terms", "Sales Rep", "Due Date", "FOB", "Class",
      "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "Other", "SubTotal",
      "TxnLine Service Date", "TxnLine Quantity", "TxnLine Item", "TxnLine Description", "TxnLine Other1",
      "TxnLine Other2", "TxnLine Cost", "TxnLine Amount", "TxnLine SalesTaxCode", "TxnLine Class",
      "TxnLine TaxCode", "TxnLine CDNTaxCode", "Markup", "Markup Is Percent"}},
    {"Invoice with Payments", Mode::Single, false,
     {"TxnId", "Customer", "Customer Acct Number", "TxnDate", "RefNumber", "Class", "ARAccount",
      "BalanceRemaining", "Bill To Line1", "Bill To Line2", "Bill To Line3", "Bill To Line4", "Bill To City",
      "Bill To State", "Bill To Postal Code", "Bill To Country", "Ship To Line1", "Ship To Line2",
      "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State", "Ship To Postal Code",
      "Ship To Country", "PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB",
      "Class", "SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal", "SubTotal",
      "Payment Txn Date", "Payment TxnType", "Payment RefNumber", "Payment Amount"}},
    {"Receive Payment", Mode::Suppressed, false,
     {"TxnID", "Customer", "Date", "AR Account", "RefNumber", "Payment Method", "Payment Amount",
      "Deposit To Account", "Memo"}},
    {"Receive Payment", Mode::Line, false,
     {"TxnID", "Customer", "Date", "AR Account", "RefNumber", "Payment Method", "Payment Amount",
      "Deposit To Account", "Memo", "Applied to Invoice Ref", "Applied to Invoice Amount",
      "Applied to Invoice Disc Account", "Applied to Invoice Disc Amount"}},
    {"Statement Charge", Mode::Single, false,
     {"TxnID", "Customer", "RefNumber", "Item", "Description", "Quantity", "Rate", "Amount", "Billed Date",
      "DueDate", "Class", "AR Account"}},
    {"Bill", Mode::Suppressed, false,
     {"TxnId", "Terms", "RefNumber", "TxnDate", "Vendor", "Address Line 1", "Address Line2", "Address Line3",
      "Address Line4", "Address City", "Address State", "Address Postal Code", "Address Country", "Amount",
      "Open Amount", "Memo", "AP Account", "Due Date"}},
    {"Bill", Mode::Line, false,
     {"TxnId", "Terms", "RefNumber", "TxnDate", "Vendor", "Address Line 1", "Address Line2", "Address Line3",
      "Address Line4", "Address City", "Address State", "Address Postal Code", "Address Country", "Amount",
      "Open Amount", "Memo", "AP Account", "Due Date", "TxnExpLine Account", "TxnExpLine Amount",
      "TxnExpLine Memo", "TxnExpLine Customer", "TxnExpLine Billable Status", "TxnExpLine Class",
      "TxnItemLine Item", "TxnItemLine Description", "TxnItemLine Quantity", "TxnItemLine Cost",
      "TxnItemLine Amount", "TxnItemLine Customer", "TxnItemLine Billable Status", "TxnItemLine Class"}},
    {"Bill", Mode::Line, true,
     {"TxnId", "Terms", "RefNumber", "TxnDate", "Vendor", "Address Line 1", "Address Line2", "Address Line3",
      "Address Line4", "Address City", "Address State", "Address Postal Code", "Address Country", "Amount",
      "Open Amount", "Memo", "AP Account", "Due Date", "TxnExpLine Account", "TxnExpLine Amount",
      "TxnExpLine Memo", "TxnExpLine Customer", "TxnExpLine Billable Status", "TxnExpLine Class",
      "TxnExpLine Sales Tax Code", "TxnItemLine Item", "TxnItemLine Description", "TxnItemLine Quantity",
      "TxnItemLine Cost", "TxnItemLine Amount", "TxnItemLine Customer", "TxnItemLine Billable Status",
      "TxnItemLine Class", "TxnItemLine Sales Tax Code"}},
    {"Purchase Order", Mode::Suppressed, false,
     {"TxnId", "Terms", "RefNumber", "TxnDate", "Vendor", "Vendor Address Line 1", "Vendor Address Line2",
      "Vendor Address Line3", "Vendor Address Line4", "Vendor Address City", "Vendor Address State",
      "Vendor Address Postal Code", "Vendor Address Country", "Ship To Entity", "Ship To Line1",
      "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "Class", "Due Date", "Expected Date", "FOB",
      "Is Fully Received", "Is Manually Closed", "Is To Be Printed", "Memo", "Ship Method", "Total Amount",
      "Vendor Message", "Other1", "Other2"}},
    {"Purchase Order", Mode::Line, false,
     {"TxnId", "Terms", "RefNumber", "TxnDate", "Vendor", "Vendor Address Line 1", "Vendor Address Line2",
      "Vendor Address Line3", "Vendor Address Line4", "Vendor Address City", "Vendor Address State",
      "Vendor Address Postal Code", "Vendor Address Country", "Ship To Entity", "Ship To Line1",
      "Ship To Line2", "Ship To Line3", "Ship To Line4", "Ship To City", "Ship To State",
      "Ship To Postal Code", "Ship To Country", "Class", "Due Date", "Expected Date", "FOB",
      "Is Fully Received", "Is Manually Closed", "Is To Be Printed", "Memo", "Ship Method", "Total Amount",
      "Vendor Message", "Other1", "Other2", "TxnLine Amount", "TxnLine Billable Status", "TxnLine Class",
      "TxnLine Cost", "TxnLine Cost Is Percent", "TxnLine Customer", "TxnLine Description",
      "TxnLine Invoiced", "TxnLine Is Manually Closed", "TxnLine Is Taxable", "TxnLine Item",
      "TxnLine Markup", "TxnLine Markup Is Percent", "TxnLine Other1", "TxnLine Other2", "TxnLine Quantity",
      "TxnLine Received Quantity", "TxnLine Sales Tax Code", "TxnLine Service Date"}},
    {"Item Receipt", Mode::Suppressed, false,
     {"TxnId", "RefNumber", "TxnDate", "Vendor", "Address Line 1", "Address Line2", "Address Line3",
      "Address Line4", "Address City", "Address State", "Address Postal Code", "Address Country", "Memo",
      "AP Account"}},
    {"Item Receipt", Mode::Line, false,
     {"TxnId", "RefNumber", "TxnDate", "Vendor", "Address Line 1", "Address Line2", "Address Line3",
      "Address Line4", "Address City", "Address State", "Address Postal Code", "Address Country", "Memo",
      "AP Account", "TxnExpLine Account", "TxnExpLine Amount", "TxnExpLine Memo", "TxnExpLine Customer",
      "TxnExpLine Billable Status", "TxnExpLine Class", "TxnItemLine Item", "TxnItemLine Description",
      "TxnItemLine Quantity", "TxnItemLine Cost", "TxnItemLine Amount", "TxnItemLine Customer",
      "TxnItemLine Billable Status", "TxnItemLine Class"}},
    {"Vendor Credit", Mode::Suppressed, false,
     {"TxnId", "RefNumber", "TxnDate", "Vendor", "Address Line 1", "Address Line2", "Address Line3",
      "Address Line4", "Address City", "Address State", "Address Postal Code", "Address Country", "Amount",
      "Open Amount", "Memo", "AP Account"}},
    {"Vendor Credit", Mode::Line, false,
     {"TxnId", "RefNumber", "TxnDate", "Vendor", "Address Line 1", "Address Line2", "Address Line3",
      "Address Line4", "Address City", "Address State", "Address Postal Code", "Address Country", "Amount",
      "Open Amount", "Memo", "AP Account", "TxnExpLine Account", "TxnExpLine Amount", "TxnExpLine Memo",
      "TxnExpLine Customer", "TxnExpLine Billable Status", "TxnExpLine Class", "TxnItemLine Item",
      "TxnItemLine Description", "TxnItemLine Quantity", "TxnItemLine Cost", "TxnItemLine Amount",
      "TxnItemLine Customer", "TxnItemLine Billable Status", "TxnItemLine Class"}},
    {"Bill Payment", Mode::Suppressed, false,
     {"TxnID", "AP Account", "Bank Account", "Credit Card Account", "RefNumber", "TxnDate", "Payee",
      "Payment Method", "Payment Amount", "Memo"}},
    {"Bill Payment", Mode::Line, false,
     {"TxnID", "AP Account", "Bank Account", "Credit Card Account", "RefNumber", "TxnDate", "Payee",
      "Payment Method", "Payment Amount", "Memo", "Bill TxnDate", "Applied to Bill Ref Number", "Amount",
      "Balance Remaining", "Discount Account", "Discount Amount"}},
    {"Check", Mode::Suppressed, false,
     {"TxnId", "Bank Account", "Check Number", "TxnDate", "Payee", "Address Line 1", "Address Line2",
      "Address Line3", "Address Line4", "Address City", "Address State", "Address Postal Code",
      "Address Country", "Amount", "To be printed", "Memo"}},
    {"Check", Mode::Line, true,
     {"TxnId", "Bank Account", "Check Number", "TxnDate", "Payee", "Address Line 1", "Address Line2",
      "Address Line3", "Address Line4", "Address City", "Address State", "Address Postal Code",
      "Address Country", "Amount", "To be printed", "Memo", "TxnExpLine Account", "TxnExpLine Amount",
      "TxnExpLine Memo", "TxnExpLine Customer", "TxnExpLine Billable Status", "TxnExpLine Class",
      "TxnExpLine Sales Tax Code", "TxnItemLine Item", "TxnItemLine Description", "TxnItemLine Quantity",
      "TxnItemLine Cost", "TxnItemLine Amount", "TxnItemLine Customer", "TxnItemLine Billable Status",
      "TxnItemLine Class", "TxnItemLine Sales Tax Code"}},
    {"Check", Mode::Line, false,
     {"TxnId", "Bank Account", "Check Number", "TxnDate", "Payee", "Address Line 1", "Address Line2",
      "Address Line3", "Address Line4", "Address City", "Address State", "Address Postal Code",
      "Address Country", "Amount", "To be printed", "Memo", "TxnExpLine Account", "TxnExpLine Amount",
      "TxnExpLine Memo", "TxnExpLine Customer", "TxnExpLine Billable Status", "TxnExpLine Class",
      "TxnItemLine Item", "TxnItemLine Description", "TxnItemLine Quantity", "TxnItemLine Cost",
      "TxnItemLine Amount", "TxnItemLine Customer", "TxnItemLine Billable Status", "TxnItemLine Class"}},
    {"Credit Card Charge", Mode::Suppressed, false,
     {"TxnId", "Credit Card", "Ref Number", "TxnDate", "Payee", "Address Line 1", "Address Line2",
      "Address Line3", "Address Line4", "Address City", "Address State", "Address Postal Code",
      "Address Country", "Amount", "Memo"}},
    {"Credit Card Charge", Mode::Line, true,
     {"TxnId", "Credit Card", "Ref Number", "TxnDate", "Payee", "Address Line 1", "Address Line2",
      "Address Line3", "Address Line4", "Address City", "Address State", "Address Postal Code",
      "Address Country", "Amount", "Memo", "ExpLine Account", "ExpLine Amount", "ExpLine Memo",
      "ExpLine Customer", "ExpLine Billable Status", "ExpLine Class", "ExpLine Sales Tax Code",
      "TxnItemLine Item", "TxnItemLine Description", "TxnItemLine Quantity", "TxnItemLine Cost",
      "TxnItemLine Amount", "TxnItemLine Customer", "TxnItemLine Billable Status", "TxnItemLine Class",
      "TxnItemLine Sales Tax Code"}},
    {"Credit Card Charge", Mode::Line, false,
     {"TxnId", "Credit Card", "Ref Number", "TxnDate", "Payee", "Address Line 1", "Address Line2",
      "Address Line3", "Address Line4", "Address City", "Address State", "Address Postal Code",
      "Address Country", "Amount", "Memo", "ExpLine Account", "ExpLine Amount", "ExpLine Memo",
      "ExpLine Customer", "ExpLine Billable Status", "ExpLine Class", "TxnItemLine Item",
      "TxnItemLine Description", "TxnItemLine Quantity", "TxnItemLine Cost", "TxnItemLine Amount",
      "TxnItemLine Customer", "TxnItemLine Billable Status", "TxnItemLine Class"}},
    {"Deposit", Mode::Single, false,
     {"TxnID", "Deposit To", "Date", "Memo", "Received From", "From Account", "Memo Line", "Chk No.",
      "Pmt Meth.", "Amount", "Class"}},
    {"Deposit ABA", Mode::Single, false,
     {"ABA Routing Number", "Bank Account Number", "Amount", "Receiver Name"}},
    {"Journal Entry", Mode::Single, false,
     {"TxnId", "TxnDate", "RefNumber", "Line Account", "Line Debit", "Line Credit", "Line Memo",
      "Line Entity", "Line Class", "Billable", "Is Adjustment"}},
    {"Transfer", Mode::Single, false,
     {"TxnID", "TxnDate", "Transfer from Acct", "Transfer to Acct", "Class", "Amount", "Memo"}},
    {"Time Tracking", Mode::Single, false,
     {"TxnID", "TxnDate", "Entity", "Customer", "Item Service", "Payroll Item Wage", "Duration", "Hours",
      "Minutes", "Rate", "Class", "Notes", "IsBillable", "IsBilled"}},
    {"Payroll Detail Report", Mode::Single, false,
     {"", "Date", "Num", "Type", "Source Name", "Payroll Item", "Wage Base", "Split", "Amount",
      "Payroll Item Expense Account", "Payroll Item Liability Account"}},
    {"Journal Report", Mode::Single, false,
     {"", "Trans #", "Type", "Date", "Num", "Name", "Memo", "Class", "Account", "Debit", "Credit", "1", "2"}},
    {"Transaction Detail Report", Mode::Single, false,
     {"TxnId", "Type", "Date", "Num", "Name", "Memo", "Account", "Class", "Clr", "Split", "Debit", "Credit",
      "Balance"}},
    {"Customer List", Mode::Single, false,
     {"ListID", "Is Active", "Customer", "Company Name", "Bill To Address Line1", "Bill To Address Line2",
      "Bill To Address Line3", "Bill To Address Line4", "Bill To Address Line5", "Bill To Address City",
      "Bill To Address State", "Bill To Address Country", "Bill To Address Postal Code",
      "Ship To Address Line1", "Ship To Address Line2", "Ship To Address Line3", "Ship To Address Line4",
      "Ship To Address Line5", "Ship To Address City", "Ship To Address State", "Ship To Address Country",
      "Ship To Address Postal Code", "Account Number", "Contact", "Alt Contact", "Email", "Phone",
      "Alt Phone", "Fax", "Saluation", "First Name", "Middle Name", "Last Name", "Balance", "Credit Limit",
      "Notes", "Terms", "Customer Type", "Sales Rep", "Sales Tax Code", "Sales Tax Item", "Resale Number",
      "Price Level", "Job Status", "Job Start Date", "Job Projected End", "Job End Date", "Job Description",
      "Job Type", "Payment Method"}},
    {"Vendor List", Mode::Single, false,
     {"ListID", "Is Active", "Vendor", "Company Name", "Address Line1", "Address Line2", "Address Line3",
      "Address Line4", "Address Line5", "Address City", "Address State", "Address Country",
      "Address Postal Code", "Account Number", "Contact", "Alt Contact", "Email", "Phone", "Alt Phone", "Fax",
      "Saluation", "First Name", "Middle Name", "Last Name", "Balance", "Credit Limit", "Name on Check",
      "Notes", "Terms", "Vendor Type", "TaxID", "Eligible for 1099"}},
    {"Employee List", Mode::Single, false,
     {"ListID", "Is Active", "Employee Type", "Employee", "SSN", "DOB", "Gender", "Address Line1",
      "Address Line2", "Address Line3", "Address Line4", "Address Line5", "Address City", "Address State",
      "Address Country", "Address Postal Code", "Account Number", "Email", "Phone", "Alt Phone", "Mobile",
      "Fax", "Pager", "Pager PIN", "Saluation", "First Name", "Middle Name", "Last Name", "Pay Frequency",
      "Date Hired", "Date Released", "Name on Check", "Notes"}},
    {"Other Name List", Mode::Single, false,
     {"ListID", "Is Active", "Other Name", "Company Name", "Address Line1", "Address Line2", "Address Line3",
      "Address Line4", "Address Line5", "Address City", "Address State", "Address Country",
      "Address Postal Code", "Account Number", "Contact", "Alt Contact", "Email", "Phone", "Alt Phone", "Fax",
      "Saluation", "First Name", "Middle Name", "Last Name"}},
    {"Account List", Mode::Single, false,
     {"ListID", "Is Active", "Account Type", "Account Name", "Account Number", "Description", "Bank Number",
      "Balance"}},
    {"Item List", Mode::Single, false,
     {"ListID", "Item Type", "Item Name", "Is Active", "Purchase Description", "Purchase Cost",
      "Sales Description", "Sales Cost", "Preferred Vendor", "Sales Tax Code", "Account/Income Account",
      "Expense/COGS Account", "Asset Account", "Reorder Point", "Qty on Hand", "Qty on Order",
      "Qty on Sales Order", "Average Cost", "Max", "MFG Part No", "Unit of Measure"}},
    {"Group Item List", Mode::Single, false,
     {"ListID", "Group Name", "Is Active", "Description", "Group Line Item Name", "Group Line Item Qty"}},
    {"Assembly Item List", Mode::Single, false,
     {"ListID", "Assembly Item Name", "Is Active", "Income Account", "COGS Account", "Asset Account",
      "Purchase Cost", "Purchase Description", "Sales Price", "Sales Description", "Build Point",
      "Component Item Name", "Component Item Qty", "Sales Tax Code"}},
    {"Price Level List", Mode::Single, false,
     {"ListID", "Is Active", "Name", "Type", "Fixed Percentage", "Item", "Custom Price"}},
  };
  // The static lives for the whole run, so the returned reference stays valid. withTwins copies
  // from it and never changes it.
  return all;
}
// clang-format on

// "Quendle Bill" is laid out as "Bill", "Credit Card Credit" as "Credit Card Charge".
std::vector<BaseLayout> withTwins() {
  // Starts from a copy, so the shared static list is left as it is for later callers.
  std::vector<BaseLayout> all = baseLayouts();
  // The loop walks the static list rather than the copy it appends to, so push_back growing the
  // copy cannot invalidate the loop's iterators. Bill and Credit Card Charge have three entries
  // each, so six twins are added.
  for (const auto& b : baseLayouts()) {
    // Each twin keeps its source's mode, edition and captions unchanged. The twin name must
    // therefore produce the same grid as its source in every mode and edition checked.
    if (b.type == "Bill") all.push_back({"Quendle Bill", b.mode, b.taxCodeEdition, b.captions});
    if (b.type == "Credit Card Charge") all.push_back({"Credit Card Credit", b.mode, b.taxCodeEdition, b.captions});
  }
  // Returned by value, so each test gets its own list, including the twins.
  return all;
}

// Interface version 6.0 adds no version-dependent column; "UK3.0" makes a
// tax-code edition, "6.0" with country "US" does not.
void setEdition(FakeForm& form, bool taxCodeEdition) {
  // Both editions use the same interface version. Within this helper, the qbxml string is the one
  // field that differs between them.
  form.connection.version = 6.0f;
  // The edition is picked by this string alone. A false flag gives "6.0", matching the interface
  // version set above.
  form.connection.qbxml = taxCodeEdition ? "UK3.0" : "6.0";
  // The country is the same in both calls, so in these tests any difference between editions comes
  // from the qbxml string.
  form.connection.country = "US";
}

// Runs every entry, twins included, through the form as a user would. It sets the edition and the
// box, chooses the type, then reads the grid's captions and checks that nothing else happened.
TEST(BaseLayouts, TheGridHoldsExactlyTheBaseCaptionsOfEveryTypeModeAndEdition) {
  for (const auto& b : withTwins()) {
    // A single-layout type gives the same columns whatever the box says.
    for (int suppress :
         b.mode == Mode::Single ? std::vector<int>{0, 1} : std::vector<int>{b.mode == Mode::Suppressed}) {
      // A new form on each pass, so no layout, box state, dialog or status from an earlier type
      // carries over.
      FakeForm form;
      setEdition(form, b.taxCodeEdition);
      // The box is set before the type is chosen, so the layout built on choosing already reflects
      // it.
      form.suppress = suppress;
      // Choosing the type is the step that fills form.captions, which the next line reads.
      form.choose(b.type);
      // Streams the type, box value and edition, so a failure names which of the many runs broke,
      // including which twin.
      EXPECT_EQ(form.captions, b.captions) << b.type << " suppress=" << suppress << " tax=" << b.taxCodeEdition;
      // Choosing a base layout with every optional column off must raise no message box.
      EXPECT_TRUE(form.dialogs.boxes().empty()) << b.type;
      // The status must read "Idle" once the choice has been handled. It is checked for each type,
      // so a failure names the type that left another status.
      EXPECT_EQ(form.status, "Idle") << b.type;
    }
  }
}

// Builds the column list directly with columnsFor, without choosing anything in the grid, and
// expects the same captions the grid showed. The two paths must agree entry by entry.
TEST(BaseLayouts, TheColumnListAgreesWithTheGrid) {
  for (const auto& b : withTwins()) {
    FakeForm form;
    // The form serves only to carry the edition into form.context, which columnsFor reads. Its box
    // and grid are never used here.
    setEdition(form, b.taxCodeEdition);
    // Only Suppressed entries map to LayoutMode::Suppressed. Line and Single entries are both
    // requested as LayoutMode::Line.
    const LayoutMode mode = b.mode == Mode::Suppressed ? LayoutMode::Suppressed : LayoutMode::Line;
    // Twin names are passed as they are, so columnsFor must accept them and give the same list as
    // their source type.
    EXPECT_EQ(columnsFor(b.type, mode, form.context).captions(), b.captions) << b.type;
  }
}

// The test treats a box value of 2 as greyed and checks which layout that yields.
TEST(BaseLayouts, AGreyedBoxGivesTheLineLayout) {
  FakeForm form;
  // Set before choosing, as in the tests above, so the first layout is built with the greyed
  // value.
  form.suppress = 2;
  form.choose("Invoice");
  // 51 is the Invoice Line count, so the greyed box gave the line layout.
  EXPECT_EQ(form.cols(), 51);
  // The click comes after the type is already shown, so the grid has to rebuild from the click
  // alone, without a second choose.
  form.clickSuppress(1);
  // 39 is the Invoice Suppressed count: the twelve TxnLine columns are gone and SubTotal now
  // follows Other.
  EXPECT_EQ(form.cols(), 39);
}

}  // namespace
}  // namespace vxe
