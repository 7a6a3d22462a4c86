#include "retrieve/banking/GetTimeTracking.h"

#include <string>

#include "platform/files/FileHelpers.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// A time entry carries no rate of its own; the cell reads 0 unless a
// company's entries hold one.
constexpr CellSpec kTimeCells[] = {
    {"TxnID", "TxnID"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"Entity", "EntityRef.FullName"},
    {"Customer", "CustomerRef.FullName"},
    {"Item Service", "ItemServiceRef.FullName"},
    {"Payroll Item Wage", "PayrollItemWageRef.FullName"},
    {"Rate", "Rate", CellKind::Amount},
    {"Class", "ClassRef.FullName"},
    {"Notes", "Notes"},
};

}  // namespace

void GetTimeTracking(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetTimeTracking"));
  try {
    RowBuilder row(columnsFor("Time Tracking", LayoutMode::Suppressed, context.layout));
    const RecordCells cells(row, kTimeCells);
    const int duration = row.requireSlot("Duration"), hours = row.requireSlot("Hours"),
              minutes = row.requireSlot("Minutes"), isBillable = row.requireSlot("IsBillable"),
              isBilled = row.requireSlot("IsBilled");

    qb::QueryCollection& entries = context.library.TimeTrackingQuery();
    runTxnSearch(context, entries, selectDateSearch(context), false);

    Dialogs& dialogs = context.window.dialogs;
    forEachRecord(context, entries, [&](const qb::Record& entry) {
      row.beginRecord();
      cells.set(row, entry, context);
      const qb::QbDuration worked = entry.duration("Duration").value_or(qb::QbDuration{});
      const std::string h = std::to_string(worked.hours), m = std::to_string(worked.minutes);
      row.set(duration, h + ":" + FormatMinutes(m, dialogs));
      row.set(hours, h);
      row.set(minutes, m);
      // The entry's billable status says both whether it may be billed and
      // whether it has been; billed time was billable, so summing billable
      // hours keeps the invoiced entries. An entry written before the status
      // existed carries the two flags themselves.
      const std::string status = textCell(entry.text("BillableStatus"));
      const bool billed = entry.boolean("IsBilled").value_or(status == "HasBeenBilled");
      row.set(isBillable,
              booleanCell(entry.boolean("IsBillable").value_or(status == "Billable" || billed), context.locale));
      row.set(isBilled, booleanCell(billed, context.locale));
      row.addTo(context.window.fg);
    });

    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
