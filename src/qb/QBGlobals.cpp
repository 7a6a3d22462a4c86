/*
 * Implements the application object. It hands out connections bound to itself and builds each
 * query collection on the first request for its kind. The collection is kept in a map, so every
 * later request gets the same object. The last activated session is tracked only weakly. Opening a
 * company goes through a replaceable opener, which starts as the snapshot opener.
 */
#include "qb/QBGlobals.h"

#include "platform/RuntimeError.h"
#include "qb/EnumNames.h"
#include "qb/QBConnection.h"
#include "qb/QueryCollection.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/snapshot/SnapshotProcessor.h"

namespace vxe::qb {

QBGlobals::QBGlobals() : opener_(&SnapshotProcessor::openCompany) {}

QBGlobals::~QBGlobals() = default;

QBGlobals& QBGlobals::instance() {
  static QBGlobals globals;
  return globals;
}

std::shared_ptr<QBConnection> QBGlobals::NewConnection() { return std::make_shared<QBConnection>(*this); }

std::string QBGlobals::EnumName(int value, int kind) const { return enumName(value, kind); }

QueryCollection& QBGlobals::Query(std::string_view kindName) {
  // The map's std::less<> lets the string_view be looked up without building a std::string. Only a
  // miss on a kind that findQueryKind knows creates a collection.
  auto it = collections_.find(kindName);
  if (it == collections_.end()) {
    const QueryKind* kind = findQueryKind(kindName);
    if (!kind)
      throw RuntimeError(err::InvalidProcedureCall,
                         "Invalid procedure call or argument: no query of " + std::string(kindName));
    it = collections_.emplace(std::string(kindName), std::make_unique<QueryCollection>(*this, *kind)).first;
  }
  return *it->second;
}

void QBGlobals::SetCompanyOpener(CompanyOpener opener) {
  // An empty opener puts the snapshot opener back, so openCompany always has an opener to call.
  opener_ = opener ? std::move(opener) : CompanyOpener(&SnapshotProcessor::openCompany);
}

std::shared_ptr<QuerySession> QBGlobals::activeSession() const {
  // Because active_ is weak, a released session locks to null, and the call raises not open
  // instead of handing out a dead session.
  std::shared_ptr<QuerySession> session = active_.lock();
  if (!session) qberr::raiseNotOpen();
  return session;
}

void QBGlobals::deactivate(const QuerySession* session) {
  // Only the session that is active now is cleared, so closing an older connection leaves a newer
  // connection's session active.
  if (active_.lock().get() == session) active_.reset();
}

std::shared_ptr<QbTransport> QBGlobals::openCompany(const std::string& companyPath, bool simpleStartOptions) const {
  return opener_(companyPath, simpleStartOptions);
}

}  // namespace vxe::qb
