/*
 * Turns a QueryRequest into the text of a qbXML request document for one kind. XmlOut writes
 * indented elements, two spaces per level, and escapes leaf text. writeQueryRequest builds the
 * body at depth 3 through writeListBody or writeTxnBody, which write only the parts the kind's
 * feature bits allow. It then wraps the body in the request element at depth 2 and hands it to
 * writeRequestDocument for the outer envelope.
 */
#include "qb/qbxml/QueryRequest.h"

#include "qb/qbxml/QbValues.h"

namespace vxe::qb {

std::string_view activeStatusName(ActiveStatus status) {
  switch (status) {
    case ActiveStatus::ActiveOnly: return "ActiveOnly";
    case ActiveStatus::InactiveOnly: return "InactiveOnly";
    case ActiveStatus::All: return "All";
  }
  // Reached only for a value outside the enumerators, which falls back to ActiveOnly.
  return "ActiveOnly";
}

std::string_view paidStatusName(PaidStatus status) {
  switch (status) {
    case PaidStatus::All: return "All";
    case PaidStatus::PaidOnly: return "PaidOnly";
    case PaidStatus::NotPaidOnly: return "NotPaidOnly";
  }
  return "All";
}

void XmlOut::indent() { out_.append(static_cast<std::size_t>(depth_) * 2, ' '); }

// Attributes are appended verbatim, so the caller passes them with a leading space and already
// escaped.
XmlOut& XmlOut::open(std::string_view name, std::string_view attributes) {
  indent();
  out_ += '<';
  out_ += name;
  out_ += attributes;
  out_ += ">\n";
  ++depth_;
  return *this;
}

XmlOut& XmlOut::leaf(std::string_view name, std::string_view text) {
  indent();
  out_ += '<';
  out_ += name;
  out_ += '>';
  appendXmlEscaped(out_, text);
  out_ += "</";
  out_ += name;
  out_ += ">\n";
  return *this;
}

XmlOut& XmlOut::empty(std::string_view name, std::string_view attributes) {
  indent();
  out_ += '<';
  out_ += name;
  out_ += attributes;
  out_ += "/>\n";
  return *this;
}

XmlOut& XmlOut::close(std::string_view name) {
  // Depth drops before indenting so the closing tag lines up with its open. Each open needs a
  // matching close, or the indentation of everything after it shifts.
  --depth_;
  indent();
  out_ += "</";
  out_ += name;
  out_ += ">\n";
  return *this;
}

// The version lands inside an attribute's quotes, so it is escaped as attribute text. The body is
// placed as given, so its lines should already carry their indent of four or more spaces.
std::string writeRequestDocument(std::string_view body, std::string_view qbxmlVersion) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"";
  appendXmlEscaped(out, qbxmlVersion, true);
  out += "\"?>\n<QBXML>\n  <QBXMLMsgsRq onError=\"stopOnError\">\n";
  out += body;
  out += "  </QBXMLMsgsRq>\n</QBXML>\n";
  return out;
}

namespace {

std::string requestAttributes(const QueryRequest& r) {
  std::string a = " requestID=\"1\"";
  switch (r.iterate) {
    case Iterate::None: break;
    case Iterate::Start: a += " iterator=\"Start\""; break;
    case Iterate::Continue: a += " iterator=\"Continue\""; break;
    case Iterate::Stop: a += " iterator=\"Stop\""; break;
  }
  // A Start carries no iteratorID. Continue and Stop carry the one the request holds.
  if (r.iterate == Iterate::Continue || r.iterate == Iterate::Stop) {
    a += " iteratorID=\"";
    appendXmlEscaped(a, r.iteratorID, true);
    a += '"';
  }
  return a;
}

void writeRange(XmlOut& x, std::string_view filter, std::string_view fromName, const std::string& from,
                std::string_view toName, const std::string& to) {
  // Empty ends stay open: fromName "A" with toName empty writes only FromName, and with both ends
  // empty the filter is left out entirely.
  if (from.empty() && to.empty()) return;
  x.open(filter);
  if (!from.empty()) x.leaf(fromName, from);
  if (!to.empty()) x.leaf(toName, to);
  x.close(filter);
}

void writeListBody(XmlOut& x, const QueryKind& kind, const QueryRequest& r) {
  for (const std::string& id : r.listIDs) x.leaf("ListID", id);
  for (const std::string& name : r.fullNames) x.leaf("FullName", name);
  // A lookup by ListID or FullName leaves out every other filter. The elements follow in the
  // schema order.
  const bool identity = !r.listIDs.empty() || !r.fullNames.empty();
  if (!identity) {
    if (r.maxReturned > 0) x.leaf("MaxReturned", std::to_string(r.maxReturned));
    if (r.activeStatus) x.leaf("ActiveStatus", activeStatusName(*r.activeStatus));
    if (r.fromModified) x.leaf("FromModifiedDate", formatQbDateTime(*r.fromModified));
    if (r.toModified) x.leaf("ToModifiedDate", formatQbDateTime(*r.toModified));
    if (kind.has(feature::NameFilters)) writeRange(x, "NameRangeFilter", "FromName", r.fromName, "ToName", r.toName);
  }
  if (r.customFields && kind.has(feature::OwnerID)) x.leaf("OwnerID", "0");
}

void writeTxnBody(XmlOut& x, const QueryKind& kind, const QueryRequest& r) {
  for (const std::string& id : r.txnIDs) x.leaf("TxnID", id);
  if (kind.has(feature::RefNumberFilters))
    for (const std::string& ref : r.refNumbers) x.leaf("RefNumber", ref);
  const bool identity = !r.txnIDs.empty() || !r.refNumbers.empty();
  if (!identity) {
    if (r.maxReturned > 0) x.leaf("MaxReturned", std::to_string(r.maxReturned));
    // A modified-date range wins: when both it and a transaction-date range are set, the
    // transaction dates are dropped.
    if (r.fromModified || r.toModified) {
      x.open("ModifiedDateRangeFilter");
      if (r.fromModified) x.leaf("FromModifiedDate", formatQbDateTime(*r.fromModified));
      if (r.toModified) x.leaf("ToModifiedDate", formatQbDateTime(*r.toModified));
      x.close("ModifiedDateRangeFilter");
    } else if (r.fromTxnDate || r.toTxnDate) {
      x.open("TxnDateRangeFilter");
      if (r.fromTxnDate) x.leaf("FromTxnDate", formatQbDate(*r.fromTxnDate));
      if (r.toTxnDate) x.leaf("ToTxnDate", formatQbDate(*r.toTxnDate));
      x.close("TxnDateRangeFilter");
    }
    if (kind.has(feature::RefNumberFilters))
      writeRange(x, "RefNumberRangeFilter", "FromRefNumber", r.fromRef, "ToRefNumber", r.toRef);
    // All is the default, so it writes nothing.
    if (kind.has(feature::PaidStatus) && r.paid != PaidStatus::All) x.leaf("PaidStatus", paidStatusName(r.paid));
  }
  // These parts are written even beside an identity lookup.
  if (r.includeLineItems && kind.has(feature::IncludeLineItems)) x.leaf("IncludeLineItems", "true");
  if (r.includeLinkedTxns && kind.has(feature::IncludeLinkedTxns)) x.leaf("IncludeLinkedTxns", "true");
  if (r.customFields && kind.has(feature::OwnerID)) x.leaf("OwnerID", "0");
}

}  // namespace

std::string writeQueryRequest(const QueryKind& kind, const QueryRequest& request, std::string_view qbxmlVersion) {
  const std::string_view element = kind.request;
  const std::string attributes = requestAttributes(request);
  XmlOut body(3);
  // A Stop needs nothing but the iterator's identity.
  if (request.iterate != Iterate::Stop) {
    if (kind.family == Family::List)
      writeListBody(body, kind, request);
    else
      writeTxnBody(body, kind, request);
  }
  std::string text;
  // A Stop, or a query with no parts set, has an empty body and becomes one self-closing element,
  // e.g. <InvoiceQueryRq requestID="1"/>.
  if (body.str().empty()) {
    text = XmlOut(2).empty(element, attributes).str();
  } else {
    // The closing writer starts at depth 3 because close steps down before indenting, which
    // matches the open at depth 2.
    text = XmlOut(2).open(element, attributes).str() + body.str() + XmlOut(3).close(element).str();
  }
  return writeRequestDocument(text, qbxmlVersion);
}

}  // namespace vxe::qb
