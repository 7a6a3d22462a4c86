/*
 * Binds a table of cell specs to row slots once and builds one field plan over their paths plus
 * any extra paths. On each record it reads every value in a single walk, then formats each by its
 * kind. Text cells, and accounts shown by name, are copied unchanged. Number kinds try the
 * locale's plain-decimal form first, and everything else goes through cellTextOf, which also
 * serves the single-value helpers.
 */
#include "toolkit/RecordCells.h"

#include "toolkit/CellText.h"

namespace vxe {

RecordCells::RecordCells(const RowBuilder& row, std::span<const CellSpec> table) {
  bind(row, table);
  plan();
}

RecordCells::RecordCells(const RowBuilder& row, std::span<const CellSpec> shared, std::span<const CellSpec> own) {
  bind(row, shared);
  bind(row, own);
  plan();
}

RecordCells::RecordCells(const RowBuilder& row, std::span<const CellSpec> table,
                         std::span<const std::string_view> extra) {
  bind(row, table);
  plan(extra);
}

void RecordCells::bind(const RowBuilder& row, std::span<const CellSpec> table) {
  cells_.reserve(cells_.size() + table.size());
  for (const CellSpec& spec : table) {
    const int slot = spec.column == Column::Required ? row.requireSlot(spec.caption) : row.slot(spec.caption);
    // Optional columns missing from the layout are dropped here with their paths, so set never
    // writes kNoColumn and the indices stay aligned.
    if (slot != RowBuilder::kNoColumn) cells_.push_back({slot, spec.path, spec.kind});
  }
}

// Plan paths are the bound cells' paths in binding order, then the extra paths. So values_[i]
// belongs to cells_[i], and extra(i) reads values_[cells_.size() + i], which is why plan runs once
// after every bind.
void RecordCells::plan(std::span<const std::string_view> extra) {
  std::vector<std::string_view> paths;
  paths.reserve(cells_.size() + extra.size());
  for (const Bound& cell : cells_) paths.push_back(cell.path);
  paths.insert(paths.end(), extra.begin(), extra.end());
  plan_ = qb::FieldPlan(paths);
  values_.assign(paths.size(), nullptr);
}

namespace {

bool isNumberKind(CellKind kind) {
  return kind == CellKind::Amount || kind == CellKind::Quantity || kind == CellKind::Price ||
         kind == CellKind::Percent || kind == CellKind::Number;
}

}  // namespace

void RecordCells::set(RowBuilder& row, const qb::Record& record, RetrievalContext& context) const {
  plan_.read(record, values_);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Bound& cell = cells_[i];
    const char* value = values_[i];
    // Most cells are text as the company holds it: copied straight into
    // the row, which keeps its cells' room from row to row. So is an account
    // shown by its name, and an amount as the company writes it with the
    // needless decimals dropped.
    if (cell.kind == CellKind::Text || (cell.kind == CellKind::Account && !context.gUseAccountNumbers)) {
      row.set(cell.slot, value ? std::string_view(value) : std::string_view());
      continue;
    }
    // A number the locale can write as a plain decimal skips parsing to a double. An absent value,
    // or one the locale declines, falls through to cellTextOf.
    if (value && isNumberKind(cell.kind)) {
      if (std::optional<std::string> text = context.locale.plainDecimalText(value)) {
        row.set(cell.slot, std::move(*text));
        continue;
      }
    }
    row.set(cell.slot, cellTextOf(record, value, cell.path, cell.kind, context));
  }
}

std::string numberCellAt(const qb::Record& record, std::string_view path, const char* what, const Locale& locale) {
  const std::optional<std::string_view> value = record.view(path);
  // The same plain-decimal shortcut as in set. Otherwise the value, or nullptr when absent, is
  // parsed with `what` naming the kind.
  if (value) {
    if (std::optional<std::string> text = locale.plainDecimalText(*value)) return std::move(*text);
  }
  return numberCell(record.numberOf(value ? value->data() : nullptr, path, what), locale);
}

std::string cellText(const qb::Record& record, std::string_view path, CellKind kind, RetrievalContext& context) {
  const std::optional<std::string_view> value = record.view(path);
  return cellTextOf(record, value ? value->data() : nullptr, path, kind, context);
}

std::string cellTextOf(const qb::Record& record, const char* value, std::string_view path, CellKind kind,
                       RetrievalContext& context) {
  const Locale& locale = context.locale;
  // Only Text, Account and BillableStatus need the raw text; an absent value gives an empty
  // optional.
  const auto text = [value]() { return value ? std::optional<std::string>(value) : std::nullopt; };
  switch (kind) {
    case CellKind::Text: return textCell(text());
    case CellKind::Date: return dateCell(record.dateOf(value, path), locale);
    case CellKind::BlankDate: return listDateCell(record.dateOf(value, path), locale);
    case CellKind::DateTime: return dateTimeCell(record.dateTimeOf(value, path), locale);
    case CellKind::Amount: return numberCell(record.numberOf(value, path, "an amount"), locale);
    case CellKind::Quantity: return numberCell(record.numberOf(value, path, "a quantity"), locale);
    case CellKind::Price: return numberCell(record.numberOf(value, path, "a price"), locale);
    case CellKind::Percent: return numberCell(record.numberOf(value, path, "a percentage"), locale);
    case CellKind::Number: return numberCell(record.numberOf(value, path, "a number"), locale);
    case CellKind::Boolean: return booleanCell(record.booleanOf(value, path), locale);
    case CellKind::Integer: return integerCell(record.integerOf(value, path));
    case CellKind::Account: return accountCell(context, textCell(text()));
    case CellKind::Flag: return flagCell(record.booleanOf(value, path));
    // value_or(true) turns a missing IsActive into an active entry.
    case CellKind::ActiveFlag: return flagCell(record.booleanOf(value, path).value_or(true));
    case CellKind::ListAmount: return amountCell(record.numberOf(value, path, "an amount"), locale);
    case CellKind::Limit: return limitCell(record.numberOf(value, path, "an amount"), locale);
    case CellKind::BillableStatus: return billableStatusCell(text());
  }
  // Reached only for a value outside the enumerators, giving an empty cell.
  return std::string();
}

}  // namespace vxe
