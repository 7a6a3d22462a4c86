/*
 * Describes the two "Check" retrievals and hands each description to retrieveCheckFamily, which
 * does the querying and the rows. The two routines share every field except their name and where
 * the currency cell comes from.
 */
#include "retrieve/banking/GetChecks.h"

#include "qb/QBGlobals.h"
#include "retrieve/banking/CheckFamily.h"

namespace vxe {

namespace {

// Only the routine name and the currency source vary. The query collection, the captions and the
// "TxnExpLine" expense prefix are fixed for checks.
CheckFamilyRoutine checkRoutine(const char* name, CheckFamilyRoutine::Currency currency) {
  return CheckFamilyRoutine{.name = name,
                            .exportType = "Check",
                            .collection = &qb::QBGlobals::CheckQuery,
                            .accountCaption = "Bank Account",
                            .refCaption = "Check Number",
                            .expensePrefix = "TxnExpLine",
                            .currency = currency};
}

}  // namespace

void GetChecks(RetrievalContext& context) {
  retrieveCheckFamily(context, checkRoutine("GetChecks", CheckFamilyRoutine::Currency::ByEdition));
}

void GetChecks_NON_US(RetrievalContext& context) {
  retrieveCheckFamily(context, checkRoutine("GetChecks_NON_US", CheckFamilyRoutine::Currency::NameTables));
}

}  // namespace vxe
