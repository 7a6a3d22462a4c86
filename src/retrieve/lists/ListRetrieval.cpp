/*
 * Runs one list routine. It builds the row under the type's layout, lets the caller bind its
 * slots, runs the query that the search option and wholeList pick, and walks the entries in order
 * through the caller's row writer before ending the fill. Each runQuery branch records
 * context.queryTime, and proc.at marks the step reached so the error report shows where the walk
 * stopped.
 */
#include "retrieve/lists/ListRetrieval.h"

#include <algorithm>

#include "platform/RuntimeError.h"
#include "platform/values/TextCase.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "retrieve/lists/ListCells.h"
#include "toolkit/LastExportTime.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"

namespace vxe {

namespace {

void runQuery(RetrievalContext& context, const ListRoutine& routine, qb::QueryCollection& query) {
  // Set before any Run call, so the entries come back carrying their custom-field values.
  if (routine.customFields) query.SetIncludeCustomFields(true);
  const SearchPanel& panel = context.search;
  // An incremental export must see every change, inactive entries' too: a
  // name range there would keep nothing and lose the changes for good.
  if (routine.wholeList && panel.option != 2) {
    // The moment is taken before the whole list is read.
    context.queryTime = queryMoment(context.clock);
    query.RunWholeList();
    return;
  }
  // Option 2 is the Since Last Export choice the branch above excludes.
  if (panel.option == 2) {
    // A single instant serves as both the last-export lookup time and the range's end, so nothing
    // falls between the two.
    const std::int64_t now = context.clock.instantNow();
    const qb::QbDateTime last = lastExportFrom(context, now);
    context.queryTime = qb::localQbDateTime(now);
    // wholeList is passed on so that the include-inactive routines also get inactive modified
    // entries.
    query.RunModifiedDateRange(last, *context.queryTime, routine.itemType, routine.wholeList);
    return;
  }
  context.queryTime = queryMoment(context.clock);
  query.RunNameRange(panel.refNoFrom, panel.refNoTo, routine.itemType);
}

}  // namespace

bool nameInRange(const std::string& name, const std::string& from, const std::string& to) {
  // Both comparisons ignore case. With From "B" and To "D", "beta" passes, while "Delta" fails
  // because "DELTA" sorts after "D".
  return compareNoCase(from, name) <= 0 && (to.empty() || compareNoCase(name, to) <= 0);
}

void retrieveList(RetrievalContext& context, const ListRoutine& routine,
                  const std::function<EntryRows(RowBuilder& row)>& prepare) {
  Procedure proc(routineErrorTitle(routine.name));
  try {
    proc.at(1);
    RowBuilder row(columnsFor(routine.exportType, LayoutMode::Line, context.layout));
    // prepare runs before the query, so a layout that lacks a required column stops the routine
    // before any library call.
    const EntryRows rows = prepare(row);

    proc.at(2);
    qb::QueryCollection& query = (context.library.*routine.collection)();
    runQuery(context, routine, query);

    proc.at(3);
    // Drawing stays off during the walk; fillEnd runs once the walk is over.
    context.window.fg.setRedraw(false);
    const int count = query.Count();
    LoadingProgress progress(context.window, count, routine.progressSuffix);
    for (int i = 1; i <= count; ++i) {
      proc.at(4);
      progress.at(i);
      const qb::Record entry = query.Item(i);
      // The name test applies under the same condition as runQuery's whole-list branch, since only
      // that branch returns entries outside the range.
      if (routine.wholeList && context.search.option != 2 &&
          !nameInRange(entryName(entry, routine.namePath), context.search.refNoFrom, context.search.refNoTo))
        continue;
      proc.at(5);
      rows(entry);
    }

    proc.at(6);
    // Reached only when the walk completes; an error skips it.
    fillEnd(context);
  } catch (...) {
    // catch (...) takes every failure, library ones included, and the report uses the last step
    // proc recorded.
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
