#include "retrieve/sales/ItemGroupExpansion.h"

#include "toolkit/RoutineError.h"

namespace vxe {

ItemGroupExpansion::ItemGroupExpansion(std::string routineName, const RowBuilder& row,
                                       const LayoutContext& layout, ComponentCells ownCells)
    : title_(routineErrorTitle(routineName)),
      lineCells_(row, layout),
      currency_(row),
      ownCells_(std::move(ownCells)) {}

void ItemGroupExpansion::expand(RetrievalContext& context, RowBuilder& row, const qb::Record& txn,
                                const qb::Record& groupLine, bool taxEdition) const {
  Procedure proc(title_);
  try {
    proc.at(1);
    const qb::LineList components = groupLine.itemLines();
    const int count = components.Count();
    for (int k = 1; k <= count; ++k) {
      proc.at(2);
      const qb::Record component = components.Item(k);
      row.beginLine();
      proc.at(3);
      lineCells_.set(row, component, context, taxEdition);
      if (ownCells_) ownCells_(row, txn, component);
      proc.at(4);
      currency_.set(row, txn, context.locale);
      proc.at(5);
      row.addTo(context.window.fg);
    }
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
