/*
 * Holds the writers a group expansion needs and hands them to expandGroupLine for each group line.
 */
#include "retrieve/sales/ItemGroupExpansion.h"

#include "toolkit/GroupLineExpansion.h"

namespace vxe {

// The line and currency writers bind their slots here, once per expansion, from the same row
// builder the caller uses.
ItemGroupExpansion::ItemGroupExpansion(std::string routineName, const RowBuilder& row, const LayoutContext& layout,
                                       ComponentCells ownCells)
    : routineName_(std::move(routineName)), lineCells_(row, layout), currency_(row), ownCells_(std::move(ownCells)) {}

void ItemGroupExpansion::expand(RetrievalContext& context, RowBuilder& row, const qb::Record& txn,
                                const qb::Record& groupLine, bool taxEdition) const {
  expandGroupLine(context, row, txn, groupLine, currency_,
                  GroupLineExpansion{.routineName = routineName_,
                                     .numberedStatements = true,
                                     .componentCells = [&](RowBuilder& r, const qb::Record& component) {
                                       lineCells_.set(r, component, context, taxEdition);
                                       if (ownCells_) ownCells_(r, txn, component);
                                     }});
}

}  // namespace vxe
