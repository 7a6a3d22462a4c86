/*
 * Produces the "Account List" rows through the shared list retrieval. accountList fills a
 * ListRoutine over the account query and passes a factory. accountRows binds the cell table and
 * the "Account Type" slot to the builder once and returns the writer for each account. The two
 * entry points differ only in routine name and in wholeList, which is true for the
 * active-and-inactive form.
 */
#include "retrieve/lists/GetAccountList.h"

#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

// The number is exported as stored, whether or not the company numbers its
// accounts.
constexpr CellSpec kAccountCells[] = {
    {"ListID", "ListID"},
    {"Account Name", "FullName"},
    {"Account Number", "AccountNumber"},
    {"Description", "Desc"},
    {"Bank Number", "BankNumber"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Balance", "Balance", CellKind::ListAmount},
};

EntryRows accountRows(RowBuilder& row, RetrievalContext& context) {
  const RecordCells cells(row, kAccountCells);
  const int type = row.requireSlot("Account Type");

  return [&row, &context, cells, type](const qb::Record& account) {
    // EnumName takes the enumeration kind as a plain int, so the kind is converted here.
    constexpr int kAccountType = static_cast<int>(qb::EnumKind::AccountType);
    row.beginRecord();
    cells.set(row, account, context);
    // The type's name by its code, as the library names it.
    row.set(type, context.library.EnumName(account.enumeration("AccountType", qb::EnumKind::AccountType).value_or(0),
                                           kAccountType));
    row.addTo(context.window.fg);
  };
}

void accountList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{.name = name,
                            .exportType = "Account List",
                            .progressSuffix = " accounts..",
                            .collection = &qb::QBGlobals::AccountQuery,
                            .wholeList = wholeList,
                            .namePath = "FullName"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return accountRows(row, context); });
}

}  // namespace

// false keeps the selection the search panel makes; the ActiveInactive entry point passes true.
void GetAccountList(RetrievalContext& context) { accountList(context, "GetAccountList", false); }

void GetAccountListActiveInactive(RetrievalContext& context) {
  accountList(context, "GetAccountListActiveInactive", true);
}

}  // namespace vxe
