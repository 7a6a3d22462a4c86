#include "toolkit/RecordLoop.h"

#include <algorithm>
#include <string>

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
