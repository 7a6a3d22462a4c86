#pragma once
// The retrieval of the export type "Deposit ABA": the rows of the bank's
// ABA deposit list.

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends one row per deposit line to the grid laid out for "Deposit ABA":
// the routing and bank account numbers the paying customer keeps in its
// custom fields "ABA Routing Number" and "Bank Account Number", the line's
// amount and the payer's name; sorted on the routing number. A payer that
// is no customer leaves both numbers empty. Deposits are chosen like those
// of "Deposit". Errors end the routine through its error box; the rows added
// before stay unsorted.
void GetDepositsBankExport(RetrievalContext& context);

}  // namespace vxe
