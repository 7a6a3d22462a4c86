/*
 * Writes one grid row per component of a group line, numbering the steps for the error box only
 * when the routine asks. The try encloses the whole loop, so one failing component ends the
 * expansion after a single report, and rows already added stay in the grid.
 */
#include "toolkit/GroupLineExpansion.h"

#include "toolkit/RoutineError.h"

namespace vxe {

void expandGroupLine(RetrievalContext& context, RowBuilder& row, const qb::Record& txn, const qb::Record& groupLine,
                     const CurrencyCells& currency, const GroupLineExpansion& expansion) {
  Procedure proc(routineErrorTitle(expansion.routineName));
  const auto at = [&](int statement) {
    if (expansion.numberedStatements) proc.at(statement);
  };
  try {
    at(1);
    const qb::LineList components = groupLine.itemLines();
    const int count = components.Count();
    // Components are indexed from 1 through Count().
    for (int k = 1; k <= count; ++k) {
      at(2);
      const qb::Record component = components.Item(k);
      row.beginLine();
      at(3);
      expansion.componentCells(row, component);
      at(4);
      currency.set(row, txn, context.locale);
      at(5);
      row.addTo(context.window.fg);
    }
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
