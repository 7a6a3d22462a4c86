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
  pugi::xml_node ret() const { return head_.child("ReportRet"); }

  // Hands each element of the rows (the ReportData's children) to visit, in
  // order; a row node lives until visit returns. Raises the snapshot error
  // where the rows are no XML. Reads the rows once: a second call hands out
  // none.
  void forEachRow(const std::function<void(pugi::xml_node row)>& visit);

 private:
  // Appends the next piece of the container to the buffer; false at its end.
  bool readMore();
  // The buffer no longer holds the text before pos.
  void dropBefore(std::size_t pos);
  [[noreturn]] void notXml(std::size_t pos, const std::string& what) const;

  const CompanySnapshot* snapshot_;
  ByteSpan span_;
  std::string buffer_;        // the container's text from bufferAt_ on
  std::uint64_t bufferAt_;    // where in the snapshot the buffer starts
  std::uint64_t readTo_;      // how far the container was read
  std::uint64_t rowsAt_ = 0;  // just past the ReportData start tag; 0: no rows
  std::string headText_;      // what head_ is parsed in place from
  pugi::xml_document head_;
};

}  // namespace vxe::qb
