#pragma once
// The walk over a query's records that every transaction retrieval makes,
// with its progress text, and the fill end after the last record.

#include <functional>
#include <string>

#include "platform/ErrorBox.h"
#include "qb/Record.h"
#include "toolkit/PendingRows.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/StatusProgress.h"

namespace vxe {

namespace qb {
class QueryCollection;
}

// "Loading i of n transactions.." on the status bar, painted at once, about
// 200 times over the walk (see StatusProgress). The list retrievals name
// their entries in place of "transactions..".
class LoadingProgress {
 public:
  LoadingProgress(const WindowParts& window, int count, std::string suffix = " transactions..");
  // The progress keeps the window parts it was given: a temporary would be
  // gone before the first record.
  LoadingProgress(WindowParts&& window, int count, std::string suffix = " transactions..") = delete;
  void at(int i) { progress_.at(static_cast<std::size_t>(i)); }

 private:
  StatusProgress progress_;
};

// Turns drawing off, then hands each record of the last run, 1 to Count, to
// the body, with the progress text. Count is read once as the bound.
void forEachRecord(RetrievalContext& context, qb::QueryCollection& query,
                   const std::function<void(const qb::Record& record)>& body);

// The rows of one record, made by a body of forEachRecordSideBySide. The
// body notes where it is in its thread's own copy of the routine's
// procedure.
using RecordRowsBody = std::function<void(const qb::Record& record, PendingRows& rows, Procedure& proc)>;

// The walk of forEachRecord for a body that only makes the record's rows,
// with the rows built on several threads: a million records took seconds
// on one. The records are fetched here in order, a stretch of chunks
// (context.recordsPerChunk records each) at a time; threads borrowed for
// the walk build the rows of one stretch, chunk after chunk, while this
// thread fetches the next; then the stretch's rows go to the grid here in
// record order, with the progress text forEachRecord gives. The grid gets
// the same rows.
//
// The body is copied for each thread: what it holds by value (its
// RowBuilder, its RecordCells) is that thread's own; what it reaches by
// reference (the context, the lookups) is read by several threads at once,
// so it must only read, and must neither query the company nor report.
// Each thread has its own copy of the routine's procedure (when it reports
// its own errors; a blank one otherwise); as the rows of a record go to
// the grid, proc takes the line the body was at when it ended that record,
// so an error report names the line a walk on one thread would have named.
//
// A failure ends the walk as it ends forEachRecord: the rows of the records
// before the first record that failed, and those it added before it
// failed, are in the grid, the progress text has come to it, and its
// failure is raised here. (The records of the stretch after it may have
// been fetched by then.)
void forEachRecordSideBySide(RetrievalContext& context, qb::QueryCollection& query, const RecordRowsBody& body,
                             Procedure* proc = nullptr);

// The data rows in ascending byte order of column 0, rows with equal cells
// in the order they were added: the order the grid's generic sort followed
// by its string sort leaves, in one sort.
void sortOnFirstColumn(Grid& fg);

// After the last record: every column fitted, drawing on.
void fillEnd(RetrievalContext& context);

}  // namespace vxe
