#pragma once
// A query request as the snapshot processor reads it: the request element
// checked against its kind's schema (element names, order, choices and
// enumeration values) and its values converted.
//
// A request that breaks the schema fails the whole request document, as
// QuickBooks fails it (RuntimeError qberr::ParseError). A value that is well
// placed but wrong (a date that is no date, a range whose From is later than
// its To) fails only its own request, with QuickBooks' status code
// (StatusError).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/qbxml/QueryRequest.h"

namespace vxe::qb {

struct StatusError {
  int code;
  std::string message;
};

// Raises the whole-document failure for a request that is not valid qbXML.
[[noreturn]] void schemaError(const std::string& detail);

enum class MatchCriterion { StartsWith, Contains, EndsWith };
enum class MetaData { NoMetaData, MetaDataOnly, MetaDataAndResponseData };

struct TextMatch {
  MatchCriterion criterion = MatchCriterion::StartsWith;
  std::string text;
};

struct ParsedQuery {
  Iterate iterate = Iterate::None;
  std::string iteratorID;
  MetaData metaData = MetaData::NoMetaData;
  std::vector<std::string> ids;    // ListID / TxnID
  std::vector<std::string> names;  // FullName / RefNumber / RefNumberCaseSensitive
  bool namesCaseSensitive = false;
  std::optional<long long> maxReturned;
  ActiveStatus activeStatus = ActiveStatus::ActiveOnly;
  // The modified-date range as instants (instantOf), both ends taken in.
  std::optional<std::int64_t> fromModified, toModified;
  std::optional<Date> fromTxnDate, toTxnDate;
  std::optional<TextMatch> nameMatch;
  std::optional<std::string> fromName, toName;
  std::optional<TextMatch> refMatch;
  std::optional<std::string> fromRef, toRef;
  PaidStatus paid = PaidStatus::All;
  bool includeLineItems = false;
  bool includeLinkedTxns = false;
  std::vector<std::string> ownerIDs;
  std::vector<std::string> includeRetElements;
  // Valid parts this processor does not apply (EntityFilter, CurrencyFilter, ...).
  std::vector<std::string> notApplied;

  bool identity() const { return !ids.empty() || !names.empty(); }
};

// A bound of a modified-date (or deleted-date) range as an instant; a To
// that is a date alone takes in that whole day, to the second before the
// next day begins (the second pass of its last hour where the clocks go back
// at midnight). A value that is no date and time fails its request (3020).
std::int64_t fromBoundOf(pugi::xml_node from);
std::int64_t toBoundOf(pugi::xml_node to);

// Reads a query element of a known kind (strict) or of a kind outside the
// table (lenient: unknown parts are noted, not refused).
ParsedQuery readQuery(pugi::xml_node request, const QueryKind* kind, Family family);

}  // namespace vxe::qb
