#include "toolkit/RecordLoop.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <vector>

#include "platform/parallel/MachineThreads.h"
#include "platform/parallel/WorkerPool.h"
#include "qb/QueryCollection.h"

namespace vxe {

LoadingProgress::LoadingProgress(const WindowParts& window, int count, std::string suffix)
    : progress_(window, "Loading ", static_cast<std::size_t>(std::max(count, 0)), std::move(suffix)) {}

void forEachRecord(RetrievalContext& context, qb::QueryCollection& query,
                   const std::function<void(const qb::Record& record)>& body) {
  context.window.fg.setRedraw(false);
  const int count = query.Count();
  LoadingProgress progress(context.window, count);
  for (int i = 1; i <= count; ++i) {
    progress.at(i);
    body(query.Item(i));
  }
}

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Records fetched one after the other, and the rows built of them, chunk
// by chunk.
struct Stretch {
  std::size_t first = 0;  // the index of its first record, from 0
  std::vector<qb::Record> records;
  // What fetching the record after its last raised, if it failed.
  std::exception_ptr fetchFailure;
  std::vector<PendingRows> rows;
  // In each chunk, the record whose body failed (kNone when none did) and
  // its failure, and the line the body was at when the chunk ended.
  std::vector<std::size_t> failedAt;
  std::vector<std::exception_ptr> failures;
  std::vector<int> lines;
  // The next chunk to build, and the first that failed (kNone while none has).
  std::atomic<std::size_t> nextChunk{0}, firstFailed{kNone};

  void fetch(qb::QueryCollection& query, std::size_t from, std::size_t count) {
    first = from;
    records.clear();
    fetchFailure = nullptr;
    try {
      while (records.size() < count) records.push_back(query.Item(static_cast<int>(first + records.size() + 1)));
    } catch (...) {
      fetchFailure = std::current_exception();
    }
  }
};

// The walk of forEachRecordSideBySide, on `threads` threads, the rows
// each builds written in its arena.
void buildSideBySide(RetrievalContext& context, qb::QueryCollection& query, const RecordRowsBody& body, Procedure* proc,
                     std::size_t records, std::size_t threads, std::vector<RowArena>& arenas) {
  Grid& fg = context.window.fg;
  LoadingProgress progress(context.window, static_cast<int>(records));
  const std::size_t chunkSize = std::max<std::size_t>(context.recordsPerChunk, 1);
  // A few chunks a thread in each stretch: a thread that ends its chunk
  // early takes another rather than waiting for the slowest.
  const std::size_t stretchSize = threads * 4 * chunkSize;

  std::vector<RecordRowsBody> bodies(threads, body);
  std::vector<Procedure> procedures(threads, proc ? *proc : Procedure(std::string()));
  Stretch stretches[2];
  // Declared after what its threads read: they are joined first. With more
  // than one thread, the pool's threads build the rows of one stretch while
  // this one fetches the records of the next; with one, this thread builds
  // them (the pool has no thread) before it fetches.
  WorkerPool pool(threads - 1);
  const std::size_t builders = std::max<std::size_t>(pool.threads(), 1);

  stretches[0].fetch(query, 0, std::min(stretchSize, records));
  for (std::size_t current = 0;; current = 1 - current) {
    Stretch& stretch = stretches[current];
    Stretch& next = stretches[1 - current];
    if (stretch.records.empty() && !stretch.fetchFailure) break;

    const std::size_t chunks = (stretch.records.size() + chunkSize - 1) / chunkSize;
    stretch.rows.resize(std::max(stretch.rows.size(), chunks));
    stretch.failedAt.assign(chunks, kNone);
    stretch.failures.assign(chunks, nullptr);
    stretch.lines.assign(chunks, 0);
    stretch.nextChunk = 0;
    stretch.firstFailed = kNone;
    for (std::size_t builder = 0; builder < builders; ++builder) {
      // Nothing the job reads lives in this loop: should handing over a
      // job fail, the jobs handed over before are still running while the
      // walk unwinds, until the pool (declared after their data) goes.
      pool.submit([&stretch, &bodies, &procedures, &arenas, builder, chunks, chunkSize] {
        std::atomic<std::size_t>& firstFailed = stretch.firstFailed;
        for (std::size_t chunk = stretch.nextChunk++; chunk < chunks && chunk < firstFailed;
             chunk = stretch.nextChunk++) {
          stretch.rows[chunk].writeInto(&arenas[builder]);
          const std::size_t end = std::min(stretch.records.size(), (chunk + 1) * chunkSize);
          for (std::size_t r = chunk * chunkSize; r < end; ++r) {
            try {
              bodies[builder](stretch.records[r], stretch.rows[chunk], procedures[builder]);
            } catch (...) {
              stretch.failedAt[chunk] = r;
              stretch.failures[chunk] = std::current_exception();
              // The chunks after it need not be built.
              for (std::size_t seen = firstFailed; chunk < seen && !firstFailed.compare_exchange_weak(seen, chunk);) {
              }
              break;
            }
          }
          stretch.lines[chunk] = procedures[builder].line();
        }
      });
    }
    const std::size_t after = stretch.first + stretch.records.size();
    if (!stretch.fetchFailure && after < records)
      next.fetch(query, after, std::min(stretchSize, records - after));
    else
      next.fetch(query, after, 0);
    pool.wait();

    // To the grid in record order, up to the first record that failed.
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
      const std::size_t failed = stretch.failedAt[chunk];
      const std::size_t end = failed != kNone ? failed + 1 : std::min(stretch.records.size(), (chunk + 1) * chunkSize);
      for (std::size_t r = chunk * chunkSize; r < end; ++r) progress.at(static_cast<int>(stretch.first + r + 1));
      stretch.rows[chunk].moveTo(fg);
      if (proc) proc->at(stretch.lines[chunk]);
      if (failed != kNone) std::rethrow_exception(stretch.failures[chunk]);
    }
    if (stretch.fetchFailure) {
      progress.at(static_cast<int>(after + 1));
      std::rethrow_exception(stretch.fetchFailure);
    }
  }
}

}  // namespace

void forEachRecordSideBySide(RetrievalContext& context, qb::QueryCollection& query, const RecordRowsBody& body,
                             Procedure* proc) {
  Grid& fg = context.window.fg;
  fg.setRedraw(false);
  const std::size_t records = static_cast<std::size_t>(std::max(query.Count(), 0));
  const std::size_t chunkSize = std::max<std::size_t>(context.recordsPerChunk, 1);
  const std::size_t threads = threadsFor((records + chunkSize - 1) / chunkSize, 1);
  // Each thread writes the rows it builds in an arena of its own (see
  // PendingRows::writeInto). The grid takes them over once the walk's
  // threads are gone, however it ended: rows from each may be in the grid.
  std::vector<RowArena> arenas(threads);
  const auto handOver = [&] {
    for (RowArena& arena : arenas) fg.adoptRowMemory(std::move(arena));
  };
  try {
    buildSideBySide(context, query, body, proc, records, threads, arenas);
  } catch (...) {
    handOver();
    throw;
  }
  handOver();
}

void sortOnFirstColumn(Grid& fg) {
  // A generic sort before the string sort would change nothing: both sorts
  // keep equal cells in order, and cells equal byte for byte are equal in
  // the generic order too, so the string sort alone decides every pair --
  // and a million rows are sorted once instead of twice.
  fg.setCol(0);
  fg.Sort(sortset::StringAscending);
}

void fillEnd(RetrievalContext& context) {
  Grid& fg = context.window.fg;
  if (fg.Cols() > 0) fg.AutoSize(0, fg.Cols() - 1);
  fg.setRedraw(true);
}

}  // namespace vxe
