/*
 * Fills the optional transaction cells. Each helper looks up its column slots once when built and,
 * per record, writes only what the layout bound. ItemLineCells reads its five paths in one walk
 * through a field plan and picks serial or lot by the company's mode. CustomFieldCells binds one
 * owner's fields, CurrencyCells writes the name and rate, and nameTableCurrency falls back from
 * the vendor table to the customer table.
 */
#include "toolkit/OptionalCells.h"

#include "layout/ColumnLayout.h"
#include "platform/values/TextCase.h"
#include "qb/lookups/Lookups.h"
#include "toolkit/CellText.h"

namespace vxe {

namespace {

// The paths of ItemLineCells' plan, in its values' order.
constexpr std::string_view kItemLinePaths[] = {"UnitOfMeasure", "InventorySiteRef.FullName", "SerialNumber",
                                               "LotNumber", "InventorySiteLocationRef.FullName"};

}  // namespace

ItemLineCells::ItemLineCells(const RowBuilder& row)
    : unit_(row.slot("Unit of Measure")),
      site_(row.slot("Inventory Site")),
      serialLot_(row.slot("Serial/Lot Number")),
      bin_(row.slot("Inventory Bin")),
      plan_(kItemLinePaths),
      values_(std::size(kItemLinePaths)) {}

bool ItemLineCells::any() const {
  return unit_ != RowBuilder::kNoColumn || site_ != RowBuilder::kNoColumn || serialLot_ != RowBuilder::kNoColumn ||
         bin_ != RowBuilder::kNoColumn;
}

std::span<const std::string_view> ItemLineCells::paths() { return kItemLinePaths; }

void ItemLineCells::set(RowBuilder& row, const qb::Record& line, const RetrievalContext& context) const {
  // With no column bound, the walk over the line is skipped entirely.
  if (!any()) return;
  plan_.read(line, values_);
  setFrom(row, values_, context);
}

void ItemLineCells::setFrom(RowBuilder& row, std::span<const char* const> values,
                            const RetrievalContext& context) const {
  // A path the line does not carry comes back as nullptr and is written as an empty cell.
  const auto text = [values](std::size_t i) { return values[i] ? std::string_view(values[i]) : std::string_view(); };
  if (unit_ != RowBuilder::kNoColumn) row.set(unit_, text(0));
  if (site_ != RowBuilder::kNoColumn) row.set(site_, text(1));
  if (serialLot_ != RowBuilder::kNoColumn) {
    // The answer cached by askSerialLotMode wins. Without it the mode is asked at every line, and
    // a missing mode reader means lot numbers (index 3).
    const bool serial =
        serialNumbers_ ? *serialNumbers_ : context.serialLotMode && context.serialLotMode() == "SerialNumber";
    row.set(serialLot_, text(serial ? 2 : 3));
  }
  if (bin_ != RowBuilder::kNoColumn) row.set(bin_, text(4));
}

void ItemLineCells::askSerialLotMode(const RetrievalContext& context) {
  if (serialLot_ != RowBuilder::kNoColumn)
    serialNumbers_ = context.serialLotMode && context.serialLotMode() == "SerialNumber";
}

std::string nameTableCurrency(const std::string& name, RetrievalContext& context) {
  std::string currency = GetVendorCurrency(name, context.lookups, context.window.dialogs);
  // A vendor currency of blanks only counts as none, so "  " falls through to the customer table.
  if (trimBlanks(currency).empty()) currency = GetCustomerCurrency(name, context.lookups, context.window.dialogs);
  return currency;
}

CustomFieldCells::CustomFieldCells(const RowBuilder& row, const LayoutContext& layout, const std::string& owner) {
  if (!layout.customFieldsLoaded) return;
  for (const CustomFieldDef& def : layout.customFields) {
    // The table ends at its first entry without an owner; later entries are never bound, even for
    // this owner.
    if (def.owner.empty()) break;
    if (def.owner != owner) continue;
    slots_.push_back(row.slot(customFieldColumnId(def.owner, def.name)));
    names_.push_back(def.name);
  }
  values_.resize(names_.size());
}

void CustomFieldCells::set(RowBuilder& row, const qb::Record& recordOrLine) const {
  if (names_.empty()) return;
  recordOrLine.customFieldValues(names_, values_);
  // slots_, names_ and values_ line up by index; a field the record lacks gives an empty cell.
  for (std::size_t i = 0; i < slots_.size(); ++i) row.set(slots_[i], values_[i].value_or(std::string_view()));
}

CurrencyCells::CurrencyCells(const RowBuilder& row)
    : currency_(row.slot("Currency")), rate_(row.slot("Exchange Rate")) {}

void CurrencyCells::set(RowBuilder& row, const qb::Record& record, const Locale& locale) const {
  // With neither column bound, the CurrencyRef text is not even read.
  if (currency_ == RowBuilder::kNoColumn && rate_ == RowBuilder::kNoColumn) return;
  set(row, textCell(record.text("CurrencyRef.FullName")), record, locale);
}

void CurrencyCells::set(RowBuilder& row, const std::string& currencyName, const qb::Record& record,
                        const Locale& locale) const {
  row.set(currency_, currencyName);
  if (rate_ != RowBuilder::kNoColumn) row.set(rate_, numberCell(record.number("ExchangeRate"), locale));
}

}  // namespace vxe
