#pragma once
// What one query asks for, independent of its kind, and the writing of it as
// a qbXML request document with the elements in the kind's schema order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {

enum class ActiveStatus { ActiveOnly, InactiveOnly, All };
// The paid-status codes the program passes: 1 all, 2 paid, 3 unpaid.
enum class PaidStatus { All = 1, PaidOnly = 2, NotPaidOnly = 3 };
enum class Iterate { None, Start, Continue, Stop };

std::string_view activeStatusName(ActiveStatus status);
std::string_view paidStatusName(PaidStatus status);

struct QueryRequest {
  Iterate iterate = Iterate::None;
  std::string iteratorID;
  // Lookups by identity (nothing else may stand beside them but the Include... parts).
  std::vector<std::string> listIDs;
  std::vector<std::string> fullNames;
  std::vector<std::string> txnIDs;
  std::vector<std::string> refNumbers;
  int maxReturned = 0;  // 0: no limit
  std::optional<ActiveStatus> activeStatus;
  // With an offset where the local reading alone would name another instant.
  std::optional<QbDateTime> fromModified, toModified;
  std::optional<Date> fromTxnDate, toTxnDate;
  std::string fromName, toName;  // NameRangeFilter; empty ends are left open
  std::string fromRef, toRef;    // RefNumberRangeFilter; empty ends are left open
  PaidStatus paid = PaidStatus::All;
  bool includeLineItems = false;
  bool includeLinkedTxns = false;
  bool customFields = false;  // OwnerID 0
};

// The whole request document for one query of a kind; the parts the kind's
// query does not take are left out.
std::string writeQueryRequest(const QueryKind& kind, const QueryRequest& request, std::string_view qbxmlVersion);

// A request document around one request element's XML.
std::string writeRequestDocument(std::string_view body, std::string_view qbxmlVersion);

// Small indenting writer for request bodies.
class XmlOut {
 public:
  explicit XmlOut(int depth = 0) : depth_(depth) {}
  XmlOut& open(std::string_view name, std::string_view attributes = {});
  XmlOut& leaf(std::string_view name, std::string_view text);
  XmlOut& empty(std::string_view name, std::string_view attributes = {});
  XmlOut& close(std::string_view name);
  const std::string& str() const { return out_; }

 private:
  void indent();
  std::string out_;
  int depth_;
};

}  // namespace vxe::qb
