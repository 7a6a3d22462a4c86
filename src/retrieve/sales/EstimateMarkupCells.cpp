/*
 * Resolves the two markup slots once, then writes them for each estimate line from the line's
 * markup fields.
 */
#include "retrieve/sales/EstimateMarkupCells.h"

#include "toolkit/CellText.h"

namespace vxe {

EstimateMarkupCells::EstimateMarkupCells(const RowBuilder& row)
    : markup_(row.slot("Markup")), isPercent_(row.slot("Markup Is Percent")) {}

void EstimateMarkupCells::set(RowBuilder& row, const qb::Record& line, const Locale& locale) const {
  // With neither column in the layout there is nothing to write.
  if (markup_ == RowBuilder::kNoColumn && isPercent_ == RowBuilder::kNoColumn) return;
  // The percentage field wins: a line with MarkupRatePercent writes that value and True, and any
  // other line writes MarkupRate and False.
  const bool percent = line.has("MarkupRatePercent");
  row.set(markup_, numberCell(percent ? line.percent("MarkupRatePercent") : line.price("MarkupRate"), locale));
  row.set(isPercent_, booleanCell(percent, locale));
}

}  // namespace vxe
