#include "toolkit/OptionalCells.h"

#include "layout/ColumnLayout.h"
#include "platform/values/TextCase.h"
#include "qb/lookups/Lookups.h"
#include "toolkit/CellText.h"

namespace vxe {

ItemLineCells::ItemLineCells(const RowBuilder& row)
    : unit_(row.slot("Unit of Measure")),
      site_(row.slot("Inventory Site")),
      serialLot_(row.slot("Serial/Lot Number")),
      bin_(row.slot("Inventory Bin")) {}

bool ItemLineCells::any() const {
  return unit_ != RowBuilder::kNoColumn || site_ != RowBuilder::kNoColumn || serialLot_ != RowBuilder::kNoColumn ||
         bin_ != RowBuilder::kNoColumn;
}

void ItemLineCells::set(RowBuilder& row, const qb::Record& line, const RetrievalContext& context) const {
  const auto text = [&line](std::string_view path) { return line.view(path).value_or(std::string_view()); };
  if (unit_ != RowBuilder::kNoColumn) row.set(unit_, text("UnitOfMeasure"));
  if (site_ != RowBuilder::kNoColumn) row.set(site_, text("InventorySiteRef.FullName"));
  if (serialLot_ != RowBuilder::kNoColumn) {
    const bool serial = context.serialLotMode && context.serialLotMode() == "SerialNumber";
    row.set(serialLot_, text(serial ? "SerialNumber" : "LotNumber"));
  }
  if (bin_ != RowBuilder::kNoColumn) row.set(bin_, text("InventorySiteLocationRef.FullName"));
}

std::string nameTableCurrency(const std::string& name, RetrievalContext& context) {
  std::string currency = GetVendorCurrency(name, context.lookups, context.window.dialogs);
  if (trimBlanks(currency).empty()) currency = GetCustomerCurrency(name, context.lookups, context.window.dialogs);
  return currency;
}

CustomFieldCells::CustomFieldCells(const RowBuilder& row, const LayoutContext& layout, const std::string& owner) {
  if (!layout.customFieldsLoaded) return;
  for (const CustomFieldDef& def : layout.customFields) {
    if (def.owner.empty()) break;
    if (def.owner != owner) continue;
    fields_.push_back({row.slot(customFieldColumnId(def.owner, def.name)), def.name});
  }
}

void CustomFieldCells::set(RowBuilder& row, const qb::Record& recordOrLine) const {
  if (fields_.empty()) return;
  const qb::CustomFieldSet values = recordOrLine.customFields();
  for (const Field& field : fields_) row.set(field.slot, values.Value(field.name).value_or(std::string()));
}

CurrencyCells::CurrencyCells(const RowBuilder& row)
    : currency_(row.slot("Currency")), rate_(row.slot("Exchange Rate")) {}

void CurrencyCells::set(RowBuilder& row, const qb::Record& record, const Locale& locale) const {
  if (currency_ == RowBuilder::kNoColumn && rate_ == RowBuilder::kNoColumn) return;
  set(row, textCell(record.text("CurrencyRef.FullName")), record, locale);
}

void CurrencyCells::set(RowBuilder& row, const std::string& currencyName, const qb::Record& record,
                        const Locale& locale) const {
  row.set(currency_, currencyName);
  if (rate_ != RowBuilder::kNoColumn) row.set(rate_, numberCell(record.number("ExchangeRate"), locale));
}

}  // namespace vxe
