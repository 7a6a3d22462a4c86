#pragma once
// The walk every member of the check family makes -- checks in either
// edition, credit card charges and credits: one query chosen by the search
// panel, then one row per transaction ("Suppress Transaction Lines" ticked)
// or one row per line index, expense line j and item line j side by side on
// row j. The members differ in their query, a few header captions, whether
// the check's to-be-printed flag is shown, and where the currency name comes
// from; the layout decides which line columns (tax codes, the item's
// unit, site, serial or lot number and bin, the currency) a row has.

#include <string>

#include "toolkit/RetrievalContext.h"

namespace vxe {

namespace qb {
class QBGlobals;
class QueryCollection;
}  // namespace qb

struct CheckFamilyRoutine {
  enum class Currency {
    // The transaction's own currency; in the editions that keep currencies
    // in the name tables, the payee's currency from those tables.
    ByEdition,
    // The payee's currency from the name tables in every edition.
    NameTables,
  };

  std::string name;        // the routine's name, for its error box
  std::string exportType;  // the layout the rows follow
  qb::QueryCollection& (qb::QBGlobals::*collection)();
  std::string accountCaption;  // the caption of the bank or card account
  std::string refCaption;      // the caption of the reference number
  std::string expensePrefix;   // "TxnExpLine" or "ExpLine"
  Currency currency = Currency::ByEdition;
};

// Runs the member. Errors end it through its own error box; the rows added
// before stay.
void retrieveCheckFamily(RetrievalContext& context, const CheckFamilyRoutine& routine);

}  // namespace vxe
