/*
 * Writes the component rows of a purchase-order group line through the shared group-line
 * expansion. It passes this routine's name for its error report, asks for unnumbered statements,
 * and supplies a callback that fills each component's cells with the same purchase-order line
 * cells an ordinary line gets.
 */
#include "retrieve/purchases/PurchaseOrderItemGroup.h"

#include "toolkit/GroupLineExpansion.h"

namespace vxe {

void PurchaseOrderItemGroup(RetrievalContext& context, RowBuilder& row, const qb::Record& order,
                            const qb::Record& groupLine, const PurchaseOrderLineCells& lineCells,
                            const CurrencyCells& currency) {
  expandGroupLine(context, row, order, groupLine, currency,
                  GroupLineExpansion{.routineName = "PurchaseOrderItemGroup",
                                     .numberedStatements = false,
                                     .componentCells = [&](RowBuilder& r, const qb::Record& component) {
                                       lineCells.set(r, component, context);
                                     }});
}

}  // namespace vxe
