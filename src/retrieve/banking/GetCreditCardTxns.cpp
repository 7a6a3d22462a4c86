/*
 * Describes the credit card charge and credit retrievals as check-family routines and passes each
 * one to retrieveCheckFamily. Charges and credits share their captions, the "ExpLine" expense
 * prefix and the edition-based currency source. They differ only in routine name, export type and
 * query collection.
 */
#include "retrieve/banking/GetCreditCardTxns.h"

#include "qb/QBGlobals.h"
#include "retrieve/banking/CheckFamily.h"

namespace vxe {

namespace {

// collection is a pointer to the QBGlobals member function that yields the query collection, so
// one builder serves both record kinds.
CheckFamilyRoutine creditCardRoutine(const char* name, const char* exportType,
                                     qb::QueryCollection& (qb::QBGlobals::*collection)()) {
  return CheckFamilyRoutine{.name = name,
                            .exportType = exportType,
                            .collection = collection,
                            .accountCaption = "Credit Card",
                            .refCaption = "Ref Number",
                            .expensePrefix = "ExpLine",
                            .currency = CheckFamilyRoutine::Currency::ByEdition};
}

}  // namespace

void GetCreditCardCharges(RetrievalContext& context) {
  retrieveCheckFamily(
      context, creditCardRoutine("GetCreditCardCharges", "Credit Card Charge", &qb::QBGlobals::CreditCardChargeQuery));
}

void GetCreditCardCredits(RetrievalContext& context) {
  retrieveCheckFamily(
      context, creditCardRoutine("GetCreditCardCredits", "Credit Card Credit", &qb::QBGlobals::CreditCardCreditQuery));
}

}  // namespace vxe
