// The loads of the lookup tables (declared in Lookups.h).
//
// The whole list is read, with no record limit: the tables grow as the list
// needs, so a company with more entries than any fixed limit still finds
// every name.

#include <string>
#include <string_view>

#include "platform/ErrorBox.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"

namespace vxe {

namespace {

constexpr int kWholeList = 0;  // no record limit

// A member the list entry does not carry reads as the empty text, the same
// as an empty one (an account without a number).
std::string textOf(const qb::Record& record, std::string_view path) {
  return record.text(path).value_or(std::string());
}

}  // namespace

void LoadAccounts(Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs) {
  Procedure proc("Error in frmMain: Function LoadAccounts");
  LookupTable& table = lookups.gAccountTable;
  try {
    proc.at(101);
    table.Clear();
    proc.at(105);
    globals.AccountQuery().Clear();
    proc.at(106);
    globals.AccountQuery().RunWholeList(kWholeList);
    proc.at(107);
    const int count = globals.AccountQuery().Count();
    table.Reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      proc.at(108);
      const qb::Record account = globals.AccountQuery().Item(i);
      const std::size_t row = table.AddRow(textOf(account, "FullName"));
      proc.at(109);
      table.SetValue(row, lookupcol::AccountNumber, textOf(account, "AccountNumber"));
    }
  } catch (...) {
    proc.report(dialogs);
  }
}

void LoadCustomers(bool bCurrency, Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs) {
  Procedure proc("Error in frmMain: Function LoadCustomers");
  LookupTable& table = lookups.gCustomerTable;
  try {
    proc.at(115);
    table.Clear();
    proc.at(121);
    globals.CustomerQuery().Clear();
    proc.at(122);
    globals.CustomerQuery().RunWholeList(kWholeList);
    proc.at(123);
    const int count = globals.CustomerQuery().Count();
    table.Reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      proc.at(124);
      const qb::Record customer = globals.CustomerQuery().Item(i);
      const std::size_t row = table.AddRow(textOf(customer, "FullName"));
      proc.at(125);
      table.SetValue(row, lookupcol::AccountNumber, textOf(customer, "AccountNumber"));
      proc.at(126);
      table.SetValue(row, lookupcol::Email, textOf(customer, "Email"));
      proc.at(127);
      if (bCurrency) {
        proc.at(128);
        table.SetValue(row, lookupcol::CustomerCurrency, textOf(customer, "CurrencyRef.FullName"));
      }
    }
  } catch (...) {
    proc.report(dialogs);
  }
}

void LoadVendors(Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs) {
  Procedure proc("Error in frmMain: Function LoadVendors");
  LookupTable& table = lookups.gVendorTable;
  try {
    proc.at(135);
    table.Clear();
    proc.at(140);
    globals.VendorQuery().Clear();
    proc.at(141);
    globals.VendorQuery().RunWholeList(kWholeList);
    proc.at(142);
    const int count = globals.VendorQuery().Count();
    table.Reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      proc.at(143);
      const qb::Record vendor = globals.VendorQuery().Item(i);
      const std::size_t row = table.AddRow(textOf(vendor, "Name"));
      proc.at(144);
      table.SetValue(row, lookupcol::VendorCurrency, textOf(vendor, "CurrencyRef.FullName"));
    }
  } catch (...) {
    proc.report(dialogs);
  }
}

void LoadPayrollItems(Lookups& lookups, qb::QBGlobals& globals, Dialogs& dialogs) {
  // No statement of this procedure carries a number: its reports show line 0.
  Procedure proc("Error in frmMain: Function LoadPayrollItems");
  LookupTable& table = lookups.gPayrollItemTable;
  try {
    table.Clear();
    // Both lists are read whole: the table grows as they need, so no wage
    // item is left out for want of room.
    qb::QueryCollection& wage = globals.PayrollItemWageQuery();
    wage.Clear();
    wage.RunWholeList(kWholeList);
    const int wageCount = wage.Count();
    for (int i = 1; i <= wageCount; ++i) {
      const qb::Record item = wage.Item(i);
      const std::size_t row = table.AddRow(textOf(item, "Name"));
      table.SetValue(row, lookupcol::ExpenseAccount, textOf(item, "ExpenseAccountRef.FullName"));
    }
    qb::QueryCollection& nonWage = globals.PayrollItemNonWageQuery();
    nonWage.Clear();
    nonWage.RunWholeList(kWholeList);
    const int nonWageCount = nonWage.Count();
    for (int i = 1; i <= nonWageCount; ++i) {
      const qb::Record item = nonWage.Item(i);
      const std::size_t row = table.AddRow(textOf(item, "Name"));
      table.SetValue(row, lookupcol::ExpenseAccount, textOf(item, "ExpenseAccountRef.FullName"));
      table.SetValue(row, lookupcol::LiabilityAccount, textOf(item, "LiabilityAccountRef.FullName"));
    }
  } catch (...) {
    proc.report(dialogs);
  }
}

}  // namespace vxe
