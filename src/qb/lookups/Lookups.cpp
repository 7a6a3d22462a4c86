/*
 * Gives each named lookup its own error title, statement numbers, table and column, and passes
 * them to one shared helper. The helper marks the statements, asks the table and, on failure,
 * reports in an error box and answers "". The display and payroll routines build on
 * returnAccountNumber, while the search by number walks the account rows in order.
 */
#include "qb/lookups/Lookups.h"

#include "platform/ErrorBox.h"

namespace vxe {

void Lookups::clearAll() {
  gAccountTable.Clear();
  gCustomerTable.Clear();
  gVendorTable.Clear();
  gPayrollItemTable.Clear();
}

namespace {

// The statements a lookup reports: the scan for the row, the comparison of
// the name, taking the value. The scan and the comparison are one hash
// probe here.
struct LookupLines {
  int scan;
  int compare;
  int result;
};

std::string lookup(const char* title, LookupLines lines, const LookupTable& table, int column, std::string_view name,
                   Dialogs& dialogs) {
  Procedure proc(title);
  try {
    proc.at(lines.scan);
    proc.at(lines.compare);
    const std::string& value = table.Lookup(name, column);
    proc.at(lines.result);
    // The table's cell is copied into the returned text, so the answer outlives a later Clear or
    // reload of the table.
    return value;
  } catch (...) {
    // Any failure, such as a column outside the table, is reported here and answered with "".
    proc.report(dialogs);
    return {};
  }
}

}  // namespace

std::string returnAccountNumber(std::string_view strName, const Lookups& lookups, Dialogs& dialogs) {
  return lookup("Error in frmMain: Function returnAccountNumber", {151, 152, 153}, lookups.gAccountTable,
                lookupcol::AccountNumber, strName, dialogs);
}

std::string accountDisplayText(const std::string& name, bool useNumbers, const Lookups& lookups, Dialogs& dialogs) {
  if (!useNumbers) return name;
  std::string number = returnAccountNumber(name, lookups, dialogs);
  // With numbers on, a name missing from the table or holding no number shows as the name itself.
  return number.empty() ? name : number;
}

std::string GetCustomerAccountNumber(std::string_view strName, const Lookups& lookups, Dialogs& dialogs) {
  return lookup("Error in frmMain: Function GetCustomerAccountNumber", {4315, 4316, 4317}, lookups.gCustomerTable,
                lookupcol::AccountNumber, strName, dialogs);
}

std::string GetCustomerEmail(std::string_view strName, const Lookups& lookups, Dialogs& dialogs) {
  return lookup("Error in frmMain: Function GetCustomerEmail", {7935, 7936, 7937}, lookups.gCustomerTable,
                lookupcol::Email, strName, dialogs);
}

std::string GetCustomerCurrency(std::string_view strName, const Lookups& lookups, Dialogs& dialogs) {
  return lookup("Error in frmMain: Function GetCustomerCurrency", {4326, 4327, 4328}, lookups.gCustomerTable,
                lookupcol::CustomerCurrency, strName, dialogs);
}

std::string GetVendorCurrency(std::string_view strName, const Lookups& lookups, Dialogs& dialogs) {
  return lookup("Error in frmMain: Function GetVendorCurrency", {4337, 4338, 4339}, lookups.gVendorTable,
                lookupcol::VendorCurrency, strName, dialogs);
}

std::string accountFullNameOfNumber(std::string_view number, const Lookups& lookups) {
  // A report asks for a handful of accounts: a scan per account is cheaper
  // than a second index kept for every run.
  const LookupTable& table = lookups.gAccountTable;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    const std::string& name = table.Cell(row, lookupcol::Name);
    // Stops at the first nameless row, the same end Lookup keeps. An empty number matches the
    // first account whose number cell is empty.
    if (name.empty()) break;
    if (table.Cell(row, lookupcol::AccountNumber) == number) return name;
  }
  return {};
}

std::string GetPayrollItemWageAccount(std::string_view strName, int iAccountType, bool bUseAccountNumbers,
                                      const Lookups& lookups, Dialogs& dialogs) {
  Procedure proc("Error in frmMain: Function GetPayrollItemWageAccount");
  try {
    // iAccountType is used as the column: 1 and 2 pick the expense and liability account, 3 the
    // column never filled, which answers "", and other values raise and are reported here. An
    // unknown item gives "", and "" is never indexed, so with numbers on it stays "".
    return accountDisplayText(lookups.gPayrollItemTable.Lookup(strName, iAccountType), bUseAccountNumbers, lookups,
                              dialogs);
  } catch (...) {
    proc.report(dialogs);
    return {};
  }
}

}  // namespace vxe
