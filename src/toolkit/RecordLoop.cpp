#include "toolkit/RecordLoop.h"

#include <algorithm>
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

void forEachRecordSideBySide(RetrievalContext& context, qb::QueryCollection& query, const RecordRowsBody& body) {
  Grid& fg = context.window.fg;
  fg.setRedraw(false);
  const int count = query.Count();
  LoadingProgress progress(context.window, count);
  const std::size_t records = static_cast<std::size_t>(std::max(count, 0));
  const std::size_t chunkSize = std::max<std::size_t>(context.recordsPerChunk, 1);
  const std::size_t threads = threadsFor((records + chunkSize - 1) / chunkSize, 1);
  // A few chunks a thread in each stretch: a thread that ends its chunk
  // early takes another rather than waiting for the slowest.
  const std::size_t stretchSize = threads * 4 * chunkSize;

  std::vector<RecordRowsBody> bodies(threads, body);
  std::vector<qb::Record> stretch;
  std::vector<PendingRows> rows;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> failedAt;  // in each chunk, the record whose body failed
  // Declared after what its threads read: they are joined first.
  WorkerPool pool(threads - 1);

  for (std::size_t first = 0; first < records; first += stretch.size()) {
    // The records are fetched here, in order: a query's result reads its
    // pages one after the other.
    stretch.clear();
    std::exception_ptr fetchFailure;
    try {
      while (stretch.size() < std::min(stretchSize, records - first))
        stretch.push_back(query.Item(static_cast<int>(first + stretch.size() + 1)));
    } catch (...) {
      fetchFailure = std::current_exception();
    }

    const std::size_t chunks = (stretch.size() + chunkSize - 1) / chunkSize;
    rows.resize(std::max(rows.size(), chunks));
    failedAt.assign(chunks, kNone);
    std::exception_ptr bodyFailure;
    try {
      pool.forEach(chunks, [&](std::size_t chunk, std::size_t worker) {
        const std::size_t end = std::min(stretch.size(), (chunk + 1) * chunkSize);
        for (std::size_t r = chunk * chunkSize; r < end; ++r) {
          try {
            bodies[worker](stretch[r], rows[chunk]);
          } catch (...) {
            failedAt[chunk] = r;
            throw;
          }
        }
      });
    } catch (...) {
      // The failure of the first chunk that failed; the chunks before it
      // have all been built.
      bodyFailure = std::current_exception();
    }

    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
      const std::size_t end =
          failedAt[chunk] != kNone ? failedAt[chunk] + 1 : std::min(stretch.size(), (chunk + 1) * chunkSize);
      for (std::size_t r = chunk * chunkSize; r < end; ++r) progress.at(static_cast<int>(first + r + 1));
      rows[chunk].moveTo(fg);
      if (failedAt[chunk] != kNone) std::rethrow_exception(bodyFailure);
    }
    if (bodyFailure) std::rethrow_exception(bodyFailure);
    if (fetchFailure) {
      progress.at(static_cast<int>(first + stretch.size() + 1));
      std::rethrow_exception(fetchFailure);
    }
  }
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
