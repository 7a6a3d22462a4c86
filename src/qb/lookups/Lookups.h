#pragma once
// The main window's lookup tables and the routines that fill and read them.
//
// Transaction records name their accounts, customers and vendors by name
// only; the retrieval run loads the lists it needs before a retrieval, and
// the retrieval routines look names up here to show an account's number or
// a customer's account number, e-mail address or currency beside the name.
//
// The tables belong to one retrieval run: the run empties them all first
// (clearAll), so a table the run does not load answers "" rather than what
// an earlier run, maybe of another company, left in it.
//
// Each load and lookup reports its own failures in an error box and then
// returns normally (a lookup with ""): a failing load keeps the rows it
// wrote before the failure, and the run goes on.

#include <string>
#include <string_view>

#include "platform/Dialogs.h"
#include "qb/lookups/LookupTable.h"

namespace vxe {

namespace qb {
class QBGlobals;
}

// The columns of the tables.
namespace lookupcol {
inline constexpr int Name = 0;
inline constexpr int AccountNumber = 1;  // accounts and customers
inline constexpr int Email = 2;          // customers
inline constexpr int CustomerCurrency = 3;
inline constexpr int VendorCurrency = 1;
inline constexpr int ExpenseAccount = 1;    // payroll items
inline constexpr int LiabilityAccount = 2;  // payroll items; empty for wage items
}  // namespace lookupcol

struct Lookups {
  LookupTable gAccountTable{2};      // full name, account number
  LookupTable gCustomerTable{4};     // full name, account number, e-mail, currency
  LookupTable gVendorTable{3};       // name, currency, a column never filled
  LookupTable gPayrollItemTable{4};  // name, expense account, liability account, a column never filled

  // Empties every table; called at the start of every retrieval run.
  void clearAll();
};

// Each load empties its table and fills it from the whole list of the
// company open on the library's active connection, inactive entries
// included, one row per entry in the list's order.
void LoadAccounts(Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs);
// bCurrency: also fill the currency column (else it stays empty).
void LoadCustomers(bool bCurrency, Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs);
void LoadVendors(Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs);
// The wage payroll items in their list's order, then the non-wage items:
// name, expense account and (non-wage only) liability account full names.
void LoadPayrollItems(Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs);

// The value beside an exact name; "" when no row holds the name.
std::string returnAccountNumber(std::string_view strName, const Lookups& lookups, Dialogs& dialogs);
std::string GetCustomerAccountNumber(std::string_view strName, const Lookups& lookups, Dialogs& dialogs);
std::string GetCustomerEmail(std::string_view strName, const Lookups& lookups, Dialogs& dialogs);
// "" also when the customers were loaded without currencies.
std::string GetCustomerCurrency(std::string_view strName, const Lookups& lookups, Dialogs& dialogs);
std::string GetVendorCurrency(std::string_view strName, const Lookups& lookups, Dialogs& dialogs);

// How an account is shown in a cell: with account numbers in use
// (useNumbers) the number the account table holds for the name, when it
// holds one; otherwise, and without account numbers, the name itself.
std::string accountDisplayText(const std::string& name, bool useNumbers, const Lookups& lookups, Dialogs& dialogs);

// The full name of the first account whose number is exactly `number`
// (scanning up to the first row without a name); "" when none has it.
std::string accountFullNameOfNumber(std::string_view number, const Lookups& lookups);

// One account of the payroll item named exactly strName: iAccountType 1 the
// expense account, 2 the liability account. With account numbers in use
// (bUseAccountNumbers) the account's number answers when the account table
// holds one, else its full name; "" when no item has that name.
namespace payrollaccount {
inline constexpr int Expense = 1;
inline constexpr int Liability = 2;
}  // namespace payrollaccount
std::string GetPayrollItemWageAccount(std::string_view strName, int iAccountType, bool bUseAccountNumbers,
                                      const Lookups& lookups, Dialogs& dialogs);

}  // namespace vxe
