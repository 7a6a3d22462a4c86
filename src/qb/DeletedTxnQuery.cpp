/*
 * Builds a TxnDeletedQueryRq for every deletable type or for one, sends it through the active
 * session and turns each returned record into a DeletedTxnRecord. Each Run replaces the previous
 * results, and Item reads them from 1.
 */
#include "qb/DeletedTxnQuery.h"

#include "platform/RuntimeError.h"
#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "qb/QuerySession.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/qbxml/QueryRequest.h"

namespace vxe::qb {

namespace {

// A missing or unreadable time becomes a default QbDateTime rather than an error.
QbDateTime dateTimeOf(const char* text) { return parseQbDateTime(text).value_or(QbDateTime{}); }

}  // namespace

DeletedTxnQuery::DeletedTxnQuery(QBGlobals& globals) : globals_(globals) {}

DeletedTxnQuery::DeletedTxnQuery() : DeletedTxnQuery(QBGlobals::instance()) {}

void DeletedTxnQuery::Run(int txnType) {
  XmlOut body(3);
  if (txnType == 0) {
    for (std::string_view type : kTxnDelTypes) body.leaf("TxnDelType", type);
  } else {
    // The code's name comes from the TxnType table. A code whose name is not a deletable type is
    // refused before any request is sent, e.g. 35 gives "Invoice".
    const std::string name = enumName(txnType, static_cast<int>(EnumKind::TxnType));
    if (std::find(std::begin(kTxnDelTypes), std::end(kTxnDelTypes), name) == std::end(kTxnDelTypes))
      throw RuntimeError(
          err::InvalidProcedureCall,
          "Invalid procedure call or argument: no deleted transactions of type " + std::to_string(txnType));
    body.leaf("TxnDelType", name);
  }
  const std::string request = XmlOut(2).open("TxnDeletedQueryRq", " requestID=\"1\"").str() + body.str() +
                              XmlOut(3).close("TxnDeletedQueryRq").str();
  const auto page = globals_.activeSession()->send(request, "TxnDeletedQueryRs");

  // The old records are cleared only after send returns, so a send that throws leaves the previous
  // run's results in place.
  records_.clear();
  for (pugi::xml_node r : page->records()) {
    DeletedTxnRecord record;
    // A type name without a code becomes 0.
    record.TxnType = enumCode(r.child_value("TxnDelType"), EnumKind::TxnType).value_or(0);
    record.TxnID = r.child_value("TxnID");
    record.RefNumber = r.child_value("RefNumber");
    record.TimeCreated = dateTimeOf(r.child_value("TimeCreated")).local;
    const QbDateTime deleted = dateTimeOf(r.child_value("TimeDeleted"));
    record.TimeDeleted = deleted.local;
    // The local time is kept for display, while deletedAt holds the instant that windows of time
    // are compared against.
    record.deletedAt = instantOf(deleted);
    records_.push_back(std::move(record));
  }
}

const DeletedTxnRecord& DeletedTxnQuery::Item(int i) const {
  // Indexes run from 1, so Item(1) is records_[0]. Both 0 and Count()+1 raise error 9.
  if (i < 1 || i > Count()) raise(err::SubscriptOutOfRange);
  return records_[static_cast<std::size_t>(i - 1)];
}

}  // namespace vxe::qb
