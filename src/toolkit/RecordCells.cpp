#include "toolkit/RecordCells.h"

#include "toolkit/CellText.h"

namespace vxe {

RecordCells::RecordCells(const RowBuilder& row, std::span<const CellSpec> table) { bind(row, table); }

RecordCells::RecordCells(const RowBuilder& row, std::span<const CellSpec> shared, std::span<const CellSpec> own) {
  bind(row, shared);
  bind(row, own);
}

void RecordCells::bind(const RowBuilder& row, std::span<const CellSpec> table) {
  cells_.reserve(cells_.size() + table.size());
  for (const CellSpec& spec : table) {
    const int slot = spec.column == Column::Required ? row.requireSlot(spec.caption) : row.slot(spec.caption);
    if (slot != RowBuilder::kNoColumn) cells_.push_back({slot, spec.path, spec.kind});
  }
}

void RecordCells::set(RowBuilder& row, const qb::Record& record, RetrievalContext& context) const {
  for (const Bound& cell : cells_) {
    // Most cells are text as the company holds it: copied straight into
    // the row, which keeps its cells' room from row to row.
    if (cell.kind == CellKind::Text)
      row.set(cell.slot, record.view(cell.path).value_or(std::string_view()));
    else
      row.set(cell.slot, cellText(record, cell.path, cell.kind, context));
  }
}

std::string cellText(const qb::Record& record, std::string_view path, CellKind kind, RetrievalContext& context) {
  const Locale& locale = context.locale;
  switch (kind) {
    case CellKind::Text:
      return textCell(record.text(path));
    case CellKind::Date:
      return dateCell(record.date(path), locale);
    case CellKind::BlankDate:
      return listDateCell(record.date(path), locale);
    case CellKind::DateTime:
      return dateTimeCell(record.dateTime(path), locale);
    case CellKind::Amount:
      return numberCell(record.amount(path), locale);
    case CellKind::Quantity:
      return numberCell(record.quantity(path), locale);
    case CellKind::Price:
      return numberCell(record.price(path), locale);
    case CellKind::Percent:
      return numberCell(record.percent(path), locale);
    case CellKind::Number:
      return numberCell(record.number(path), locale);
    case CellKind::Boolean:
      return booleanCell(record.boolean(path), locale);
    case CellKind::Integer:
      return integerCell(record.integer(path));
    case CellKind::Account:
      return accountCell(context, textCell(record.text(path)));
    case CellKind::Flag:
      return flagCell(record.boolean(path));
    case CellKind::ActiveFlag:
      return flagCell(record.boolean(path).value_or(true));
    case CellKind::ListAmount:
      return amountCell(record.amount(path), locale);
    case CellKind::Limit:
      return limitCell(record.amount(path), locale);
    case CellKind::BillableStatus:
      return billableStatusCell(record.text(path));
  }
  return std::string();
}

}  // namespace vxe
