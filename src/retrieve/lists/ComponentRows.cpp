#include "retrieve/lists/ComponentRows.h"

namespace vxe {

void addComponentRows(RowBuilder& row, const qb::Record& item, std::string_view lineElement,
                      const RecordCells& lineCells, RetrievalContext& context) {
  const qb::LineList lines = item.lines({lineElement});
  for (int j = 1; j <= lines.Count(); ++j) {
    row.beginLine();
    lineCells.set(row, lines.Item(j), context);
    row.addTo(context.window.fg);
  }
}

}  // namespace vxe
