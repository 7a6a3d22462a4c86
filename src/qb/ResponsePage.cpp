/*
 * Turns a qbXML response text into a shared page that later readers only read. read stores the
 * text in the page and parses it in place, finds the one response element under QBXML/QBXMLMsgsRs,
 * checks its name and status, and keeps the iterator state. parse then collects the records from
 * that element's children; fromParsed takes records parsed elsewhere. A malformed answer raises
 * qberr::BadResponse naming the expected element, and an error status raises QuickBooks' own code
 * and message.
 */
#include "qb/ResponsePage.h"

#include <atomic>

#include "platform/RuntimeError.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/qbxml/XmlRead.h"

namespace vxe::qb {

namespace {

// Every malformed-answer path ends here, so callers see one error code whatever went wrong in the
// text.
[[noreturn]] void badResponse(std::string_view expected, const std::string& detail) {
  throw RuntimeError(qberr::BadResponse,
                     "QuickBooks returned an unexpected answer to " + std::string(expected) + ": " + detail);
}

}  // namespace

std::shared_ptr<const ResponsePage> ResponsePage::parse(std::string text, std::string_view expectedResponse,
                                                        const QueryKind* kind, std::weak_ptr<QuerySession> session) {
  std::shared_ptr<ResponsePage> page = read(std::move(text), expectedResponse, kind, std::move(session));
  // Status 1 means nothing matched, so the page is returned with no records even if the element
  // has children.
  if (page->statusCode_ == 1) return page;
  for (pugi::xml_node child = page->rs_.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    // Without a kind every element child counts as a record; with one, other children such as
    // iterator details are skipped.
    if (kind && !kind->isRecordElement(child.name())) continue;
    page->records_.push_back(child);
  }
  return page;
}

std::shared_ptr<const ResponsePage> ResponsePage::fromParsed(ParsedAnswer answer, std::string_view expectedResponse,
                                                             const QueryKind* kind,
                                                             std::weak_ptr<QuerySession> session) {
  std::shared_ptr<ResponsePage> page = read(std::move(answer.envelope), expectedResponse, kind, std::move(session));
  // Records handed over for a status-1 answer are dropped, as parse does with the element's
  // children.
  if (page->statusCode_ != 1) {
    page->records_.reserve(answer.records.size());
    for (pugi::xml_node record : answer.records)
      if (!kind || kind->isRecordElement(record.name())) page->records_.push_back(record);
  }
  // The handed-over records point into storage the page does not parse itself, so keepAlive_ holds
  // it for the page's lifetime.
  page->keepAlive_ = std::move(answer.keepAlive);
  return page;
}

std::shared_ptr<ResponsePage> ResponsePage::read(std::string text, std::string_view expectedResponse,
                                                 const QueryKind* kind, std::weak_ptr<QuerySession> session) {
  // Shared by all threads; the first page gets serial 1, and the atomic increment keeps serials
  // distinct.
  static std::atomic<std::uint64_t> pages{0};
  std::shared_ptr<ResponsePage> page(new ResponsePage());
  page->serial_ = ++pages;
  // The text is moved into the page before parsing because the document points into this buffer,
  // which must live as long as the page.
  page->text_ = std::move(text);
  page->kind_ = kind;
  page->session_ = std::move(session);
  if (const auto fault = readXmlInPlace(page->doc_, page->text_.data(), page->text_.size()))
    badResponse(expectedResponse, "the response is not XML (" + fault->what + ")");

  const pugi::xml_node msgs = page->doc_.child("QBXML").child("QBXMLMsgsRs");
  if (!msgs) badResponse(expectedResponse, "the response has no QBXML/QBXMLMsgsRs");
  page->rs_ = msgs.first_child();
  while (page->rs_ && page->rs_.type() != pugi::node_element) page->rs_ = page->rs_.next_sibling();
  if (!page->rs_) badResponse(expectedResponse, "the response holds no " + std::string(expectedResponse));
  if (page->rs_.name() != expectedResponse)
    badResponse(expectedResponse, std::string("the response holds ") + page->rs_.name());

  const auto code = parseQbInteger(page->rs_.attribute("statusCode").value());
  if (!code) badResponse(expectedResponse, "the response carries no status code");
  page->statusCode_ = static_cast<int>(*code);
  page->statusSeverity_ = page->rs_.attribute("statusSeverity").value();
  page->statusMessage_ = page->rs_.attribute("statusMessage").value();
  // Either test raises, so a page that is returned has a status below 1000 and a severity other
  // than Error.
  if (page->statusSeverity_ == "Error" || page->statusCode_ >= 1000)
    throw RuntimeError(page->statusCode_, page->statusMessage_);

  page->iteratorID_ = page->rs_.attribute("iteratorID").value();
  // A missing or non-numeric count becomes 0, the same as no further pages.
  page->remaining_ = parseQbInteger(page->rs_.attribute("iteratorRemainingCount").value()).value_or(0);
  return page;
}

}  // namespace vxe::qb
