#pragma once
// The four filter lists of the main window and how each is filled from the
// company. A fill only adds: it never clears its list and never checks an
// entry, so callers decide when a list starts afresh. A fill's run-time
// error (the company cannot be reached, a query fails) travels to the
// caller; the entries added before it stay.

#include <functional>
#include <string>

#include "filters/FilterEntries.h"
#include "platform/forms/ListBox.h"
#include "qb/CompanyConnection.h"

namespace vxe {

// The names, accounts, classes and items lists, addressed by kind.
struct FilterLists {
  ListBox& names;
  ListBox& accounts;
  ListBox& classes;
  ListBox& items;

  ListBox& operator[](FilterKind kind) const;
};

// Customers, vendors, employees and other names, each as its name and kind
// suffix. status is told which kind is being read before its query runs.
void fillNames(ListBox& list, CompanyConnection& company, const std::function<void(const std::string&)>& status);
// With account numbers in use, each account's number as the company gives
// it (an account without a number, or with blanks only, gets no entry);
// otherwise each account's full name.
void fillAccounts(ListBox& list, CompanyConnection& company);
void fillClasses(ListBox& list, CompanyConnection& company);
// Each item of type 1 to 12 as its full name and type suffix.
void fillItems(ListBox& list, CompanyConnection& company);

}  // namespace vxe
