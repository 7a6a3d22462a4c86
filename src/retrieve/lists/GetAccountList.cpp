#include "retrieve/lists/GetAccountList.h"

#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"

namespace vxe {

namespace {

EntryRows accountRows(RowBuilder& row, RetrievalContext& context) {
  // The number is exported as stored, whether or not the company numbers
  // its accounts.
  const TextCells texts(row, {{"ListID", "ListID"},
                              {"Account Name", "FullName"},
                              {"Account Number", "AccountNumber"},
                              {"Description", "Desc"},
                              {"Bank Number", "BankNumber"}});
  const int active = row.requireSlot("Is Active"), type = row.requireSlot("Account Type"),
            balance = row.requireSlot("Balance");

  return [&row, &context, texts, active, type, balance](const qb::Record& account) {
    constexpr int kAccountType = static_cast<int>(qb::EnumKind::AccountType);
    row.beginRecord();
    texts.set(row, account);
    row.set(active, activeCell(account));
    // The type's name by its code, as the library names it.
    row.set(type, context.library.EnumName(account.enumeration("AccountType", qb::EnumKind::AccountType).value_or(0),
                                           kAccountType));
    row.set(balance, amountCell(account.amount("Balance"), context.locale));
    row.addTo(context.window.fg);
  };
}

void accountList(RetrievalContext& context, const char* name, bool wholeList) {
  const ListRoutine routine{name, "Account List", " accounts..", &qb::QBGlobals::AccountQuery, false, 0, wholeList,
                            "FullName"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return accountRows(row, context); });
}

}  // namespace

void GetAccountList(RetrievalContext& context) { accountList(context, "GetAccountList", false); }

void GetAccountListActiveInactive(RetrievalContext& context) {
  accountList(context, "GetAccountListActiveInactive", true);
}

}  // namespace vxe
