#pragma once
// A report the company snapshot stores, read from the snapshot a piece at a
// time: its head (title, basis, column descriptions: what its ReportRet
// holds before the rows) parsed whole, its rows handed out in order, read
// and parsed a few megabytes at a time (the next read on a thread of its
// own while the rows of this one are handed out). A stored report is as
// large as the records it sums up, so it is never held whole, parsed or not.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "qb/snapshot/SnapshotBytes.h"

namespace vxe::qb {

class CompanySnapshot;

class StoredReport {
 public:
  // Reads the head of the stored *ReportQueryRs written at span. Raises the
  // snapshot error, naming the line, where the text is no XML.
  StoredReport(const CompanySnapshot& snapshot, ByteSpan span);
  StoredReport(StoredReport&&) = default;

  // The container's first ReportRet, holding what precedes its rows (its
  // ReportData left empty); an empty node when the container holds none.
  pugi::xml_node ret() const { return head_.document_element().child("ReportRet"); }

  // Hands each element of the rows (the ReportData's children) to visit, in
  // order; a row node lives until visit returns. Then reads the rest of the
  // container. Raises the snapshot error where the rows or what follows
  // them are no XML: the rows end at the ReportData's end tag, and an end
  // tag of any other element among them is refused, not taken for their
  // end. Reads the rows once: a second call hands out none.
  void forEachRow(const std::function<void(pugi::xml_node row)>& visit);

 private:
  // Appends the next piece of the container to the buffer; false at its end.
  bool readMore();
  // The buffer no longer holds the text before pos.
  void dropBefore(std::size_t pos);
  [[noreturn]] void notXml(std::size_t pos, const std::string& what) const;
  // An end tag (its name, and where the name ends) closes the element open.
  void closeElement(const std::string& name, std::uint64_t nameEnd);

  const CompanySnapshot* snapshot_;
  ByteSpan span_;
  std::string buffer_;        // the container's text from bufferAt_ on
  std::uint64_t bufferAt_;    // where in the snapshot the buffer starts
  std::uint64_t readTo_;      // how far the container was read
  std::uint64_t rowsAt_ = 0;  // just past the ReportData start tag; 0: no rows
  // The elements open where the head stops (the container, its ReportRet,
  // its ReportData), outermost first.
  std::vector<std::string> open_;
  bool done_ = false;     // forEachRow read the rest
  std::string headText_;  // what head_ is parsed in place from
  pugi::xml_document head_;
};

}  // namespace vxe::qb
